#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace corvallen::fuzz {

/// One kind of outside input. It has failed when it throws, hangs or trips a sanitizer.
class Target {
public:
    virtual ~Target() = default;

    virtual std::vector<std::string> Seeds() = 0;
    virtual void Run(const std::string& input) = 0;
};

inline void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
}

std::unique_ptr<Target> Answers();
std::unique_ptr<Target> Balance();
std::unique_ptr<Target> Bundle();
std::unique_ptr<Target> Configuration();
std::unique_ptr<Target> Markup();
std::unique_ptr<Target> Requests();
std::unique_ptr<Target> Save();
std::unique_ptr<Target> Texts();

}  // namespace corvallen::fuzz
