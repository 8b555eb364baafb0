#pragma once

#include <concepts>
#include <memory>

namespace corvallen {

/// The base of everything that a `Handle` can watch.
class Watched {
public:
    Watched() = default;
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched&) = delete;

    bool IsDestroyed() const { return !m_Life; }
    std::weak_ptr<void> Life() const { return m_Life; }

protected:
    ~Watched() = default;
    /// Empties every handle now, ahead of the memory being freed.
    void EndLife() { m_Life.reset(); }

private:
    std::shared_ptr<void> m_Life = std::make_shared<char>();
};

/// A weak reference to a node or component: it reads as null once the target has been destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : m_Target(&target), m_Life(target.Life()) {}
    Handle(T* target) {
        if (target) *this = Handle(*target);
    }

    T* Get() const { return m_Life.expired() ? nullptr : m_Target; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    T* m_Target = nullptr;
    std::weak_ptr<void> m_Life;
};

}  // namespace corvallen
