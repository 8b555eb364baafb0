#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace corvallen::content {

using Path = std::filesystem::path;

/// A fault that stops the content build. The message begins with the place to mend, as a compiler's does.
class BuildError : public std::runtime_error {
public:
    template <class... Args>
    BuildError(std::string_view place, fmt::format_string<Args...> format, Args&&... args)
        : runtime_error(fmt::format("{}: {}", place, fmt::format(format, std::forward<Args>(args)...))) {}
};

/// A line of a source file that is neither blank nor a `#` comment.
struct SourceLine {
    /// "file:number".
    std::string place;
    std::string text;
};

std::string ReadFile(const Path& path);
std::vector<SourceLine> ReadLines(const Path& path);
/// Makes the folder if need be. An interrupted build never leaves half a file behind.
void WriteFile(const Path& path, std::string_view bytes);

}  // namespace corvallen::content
