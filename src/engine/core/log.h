#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace corvallen::Log {

enum class Level {
    Debug,
    Warning,
    Error,
    /// A sprite, clip, sound or text that the content lacks. The play driver fails a run that meets one.
    Missing,
};

void Write(Level level, std::string_view message);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}
/// `kind` is "sprite", "clip", "sound" or "text".
void Missing(std::string_view kind, std::string_view name);

/// Receives the log while it lives. Without one, all but debug lines go to standard error.
class Capture {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Capture(Sink sink);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

private:
    Sink m_Previous;
};

}  // namespace corvallen::Log
