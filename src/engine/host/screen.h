#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace corvallen {

class Engine;

struct ScreenOptions {
    std::string title;
    /// In pixels; zero fits the desktop, or gives one pixel to a UI unit off screen.
    glm::ivec2 size{0};
    std::filesystem::path icon;
    /// Draws the same pixels without a display.
    bool offscreen = false;
};

/// What the running engine's scene is drawn on: a window, or a surface that only `SaveShot` shows. It may outlive one
/// engine and draw the next.
class Screen {
public:
    /// Null, with one line for the user in `error`, when there is no display or no font.
    static std::unique_ptr<Screen> Open(const ScreenOptions& options, std::string& error);
    virtual ~Screen() = default;

    /// Draws the scene as it stands and shows it.
    virtual void Show() = 0;
    /// Draws the scene as it stands and writes it as a PNG file.
    [[nodiscard]] virtual bool SaveShot(const std::filesystem::path& file) = 0;
    /// Feeds the engine input, runs its frames at 60 Hz and shows them, until the game quits or the window is closed.
    virtual void Run(Engine& engine) = 0;
    /// Shows the lines of text, with no engine, until the window is closed or a key, button or touch is pressed.
    virtual void ShowNotice(std::string_view text) = 0;
};

}  // namespace corvallen
