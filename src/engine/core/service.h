#pragma once

#include <cassert>

namespace corvallen {

/// The base of a service that game code reaches through static functions. Its owner, usually the `Engine`, makes one
/// at a time; while that one lives it is the current one.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return s_Current != nullptr; }
    static T& Current() {
        assert(s_Current && "no engine is running");
        return static_cast<T&>(*s_Current);
    }

protected:
    Service() {
        assert(!s_Current && "only one engine runs at a time");
        s_Current = this;
    }
    ~Service() { s_Current = nullptr; }

private:
    static inline Service* s_Current = nullptr;
};

}  // namespace corvallen
