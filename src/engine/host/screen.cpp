#include "engine/host/screen.h"

#include <algorithm>
#include <cstdlib>

#include <SDL_image.h>
#include <malloc.h>

#include "engine/engine.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/processors.h"
#include "engine/host/window_input.h"
#include "engine/render/fonts.h"
#include "engine/render/renderer.h"
#include "engine/text/strings.h"

namespace corvallen {
namespace {

using WindowPointer = SdlPointer<SDL_Window, SDL_DestroyWindow>;
using RendererPointer = SdlPointer<SDL_Renderer, SDL_DestroyRenderer>;

/// Of the desktop's usable size; the rest leaves room for the title bar.
constexpr float kDesktopShare = 0.9f;
constexpr glm::ivec2 kSmallestWindow{180, 320};
constexpr int kFramesPerSecond = 60;
constexpr int kLargeBlockBytes = 1 << 20;

class Video {
public:
    explicit Video(bool offscreen) {
        // Left to itself, SDL falls back on drivers that show nothing; and Wayland complains aloud without its folder.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without a window nobody reads the quit event that SDL makes of Ctrl+C.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        LeaveAProcessorForTheGame();
        m_Started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    ~Video() {
        if (m_Started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    bool IsUsable() const { return m_Started; }

private:
    bool m_Started;
};

glm::ivec2 WindowSize(const ScreenOptions& options) {
    if (options.size.x > 0 && options.size.y > 0) return options.size;
    SDL_Rect desktop;
    if (options.offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kScreenSize;
    return Letterbox(Vec2(desktop.w, desktop.h) * kDesktopShare, kScreenSize.x / kScreenSize.y).Size();
}

WindowPointer OpenWindow(const ScreenOptions& options) {
    const glm::ivec2 size = WindowSize(options);
    const auto open = [&](Uint32 flags) {
        return WindowPointer(
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    };
    // The quads come sorted, so a depth buffer would be wasted memory.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    WindowPointer window = open(SDL_WINDOW_OPENGL);
    return window ? std::move(window) : open(0);
}

RendererPointer OpenRenderer(SDL_Window& window) {
    RendererPointer renderer(SDL_CreateRenderer(&window, -1, 0));
    return renderer ? std::move(renderer) : RendererPointer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
}

/// A picture of a few lines of text, centred and wrapped to its width, white on the colour of the sea at night.
class NoticePicture {
public:
    NoticePicture(glm::ivec2 size, std::string_view text)
        : m_Size(size),
          m_Pixels(static_cast<std::size_t>(size.x) * size.y, kBackground),
          m_LetterSize(std::max(12.0f, size.y * kLetterShare)) {
        std::vector<std::u32string> lines;
        for (const std::string& paragraph : Split(text, '\n')) Wrap(DecodeUtf8(paragraph), lines);
        const float lineHeight = m_LetterSize * kLineSpacing;
        float baseline = (size.y - lineHeight * std::ssize(lines)) / 2 + m_LetterSize;
        for (const std::u32string& line : lines) {
            DrawLine(line, baseline);
            baseline += lineHeight;
        }
    }

    const std::vector<Uint32>& Pixels() const { return m_Pixels; }

private:
    static constexpr Uint32 kBackground = 0xFF0B1E33;
    static constexpr float kLetterShare = 1 / 28.0f;
    static constexpr float kLineSpacing = 1.5f;
    static constexpr float kTextWidthShare = 0.85f;

    float Width(std::u32string_view line) const {
        float width = 0;
        for (const char32_t code : line) width += Fonts::Advance(Font::Bold, code) * m_LetterSize;
        return width;
    }

    /// Breaks at spaces where there are any, else between letters, as Korean allows.
    void Wrap(std::u32string paragraph, std::vector<std::u32string>& lines) const {
        const float room = m_Size.x * kTextWidthShare;
        while (Width(paragraph) > room && paragraph.size() > 1) {
            std::size_t cut = paragraph.size() - 1;
            while (cut > 1 && Width(std::u32string_view(paragraph).substr(0, cut)) > room) --cut;
            if (const std::size_t space = paragraph.rfind(U' ', cut); space != std::u32string::npos && space > 0) {
                cut = space;
            }
            lines.push_back(paragraph.substr(0, cut));
            paragraph.erase(0, paragraph[cut] == U' ' ? cut + 1 : cut);
        }
        lines.push_back(std::move(paragraph));
    }

    void DrawLine(std::u32string_view line, float baseline) {
        float pen = (m_Size.x - Width(line)) / 2;
        for (const char32_t code : line) {
            const Fonts::Bitmap letter = Fonts::Rasterize(Font::Bold, code, m_LetterSize, 0);
            Blend(letter, glm::ivec2(static_cast<int>(pen), static_cast<int>(baseline)) + letter.offset);
            pen += Fonts::Advance(Font::Bold, code) * m_LetterSize;
        }
    }

    void Blend(const Fonts::Bitmap& letter, glm::ivec2 corner) {
        for (int y = 0; y < letter.size.y; ++y) {
            for (int x = 0; x < letter.size.x; ++x) {
                const glm::ivec2 at = corner + glm::ivec2(x, y);
                if (at.x < 0 || at.y < 0 || at.x >= m_Size.x || at.y >= m_Size.y) continue;
                const unsigned cover = letter.coverage[static_cast<std::size_t>(y) * letter.size.x + x];
                Uint32& pixel = m_Pixels[static_cast<std::size_t>(at.y) * m_Size.x + at.x];
                Uint32 mixed = 0xFF000000;
                for (const int shift : {0, 8, 16}) {
                    const unsigned under = pixel >> shift & 0xFF;
                    mixed |= (under + (0xFF - under) * cover / 0xFF) << shift;
                }
                pixel = mixed;
            }
        }
    }

    glm::ivec2 m_Size;
    std::vector<Uint32> m_Pixels;
    float m_LetterSize;
};

class SdlScreen final : public Screen {
public:
    SdlScreen(std::unique_ptr<Video> video, WindowPointer window, RendererPointer device)
        : m_Video(std::move(video)), m_Window(std::move(window)), m_Device(std::move(device)), m_Renderer(*m_Device) {}

    void Show() override {
        m_Renderer.DrawScene();
        SDL_RenderPresent(m_Device.get());
    }

    bool SaveShot(const std::filesystem::path& file) override {
        m_Renderer.DrawScene();
        glm::ivec2 size;
        SDL_GetRendererOutputSize(m_Device.get(), &size.x, &size.y);
        constexpr auto kFormat = SDL_PIXELFORMAT_RGB24;
        const SurfacePointer shot(
            SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, SDL_BITSPERPIXEL(kFormat), kFormat));
        return shot && SDL_RenderReadPixels(m_Device.get(), nullptr, kFormat, shot->pixels, shot->pitch) == 0 &&
               IMG_SavePNG(shot.get(), file.c_str()) == 0;
    }

    void Run(Engine& engine) override {
        WindowInput input(*m_Window);
        RestartPacing();
        while (!Device::IsQuitRequested()) {
            const float seconds = m_Pacer.NextFrame();
            if (!PumpEvents(engine, input)) return;
            engine.RunFrame(seconds);
            input.FollowTextFocus();
            if (Device::KeepsScreenAwake()) SDL_DisableScreenSaver();
            Show();
        }
    }

    void ShowNotice(std::string_view text) override {
        for (SDL_Event event{};;) {
            DrawNotice(text);
            if (!SDL_WaitEvent(&event) || event.type == SDL_QUIT || event.type == SDL_KEYDOWN ||
                event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
                return;
            }
        }
    }

private:
    void DrawNotice(std::string_view text) {
        glm::ivec2 size;
        SDL_GetRendererOutputSize(m_Device.get(), &size.x, &size.y);
        const NoticePicture picture(size, text);
        const TexturePointer texture(
            SDL_CreateTexture(m_Device.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
        if (!texture) return;
        SDL_UpdateTexture(texture.get(), nullptr, picture.Pixels().data(), size.x * static_cast<int>(sizeof(Uint32)));
        SDL_RenderCopy(m_Device.get(), texture.get(), nullptr, nullptr);
        SDL_RenderPresent(m_Device.get());
    }

    /// Blocks while the window is minimised. False once it is closed.
    bool PumpEvents(Engine& engine, WindowInput& input) {
        SDL_Event event;
        while (m_Minimised ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) return false;
            if (event.type == SDL_RENDER_DEVICE_RESET) m_Renderer.Reset();
            if (event.type == SDL_WINDOWEVENT) FollowWindow(engine, event.window.event);
            input.Handle(event);
        }
        return true;
    }

    void FollowWindow(Engine& engine, int change) {
        if (change == SDL_WINDOWEVENT_DISPLAY_CHANGED) RestartPacing();
        const bool minimised = change == SDL_WINDOWEVENT_MINIMIZED;
        if (!minimised && change != SDL_WINDOWEVENT_RESTORED && change != SDL_WINDOWEVENT_MAXIMIZED) return;
        if (std::exchange(m_Minimised, minimised) == minimised) return;
        engine.SetPaused(minimised);
        SDL_EnableScreenSaver();
        RestartPacing();
    }

    void RestartPacing() {
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_Window.get()), &mode);
        const bool matches = std::abs(mode.refresh_rate - kFramesPerSecond) <= 1;
        m_Pacer.Restart(SDL_RenderSetVSync(m_Device.get(), matches) == 0 && matches);
    }

    std::unique_ptr<Video> m_Video;
    WindowPointer m_Window;
    RendererPointer m_Device;
    Renderer m_Renderer;
    FramePacer m_Pacer;
    bool m_Minimised = false;
};

}  // namespace

std::unique_ptr<Screen> Screen::Open(const ScreenOptions& options, std::string& error) {
    const auto fail = [&](std::string message) {
        error = std::move(message);
        return nullptr;
    };
    if (const std::string font = Fonts::FindMissing(); !font.empty()) {
        return fail("cannot read the font " + font + ": install the package fonts-nanum");
    }
    // Otherwise the allocator learns to keep blocks as large as a decoded page, and never gives them back.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    auto video = std::make_unique<Video>(options.offscreen);
    if (!video->IsUsable()) return fail("there is no display to open a window on: is DISPLAY or WAYLAND_DISPLAY set?");
    WindowPointer window = OpenWindow(options);
    RendererPointer device = window ? OpenRenderer(*window) : nullptr;
    if (!device) return fail(std::string("cannot open a window: ") + SDL_GetError());

    if (!options.offscreen) {
        if (const SurfacePointer icon{IMG_Load(options.icon.c_str())}) SDL_SetWindowIcon(window.get(), icon.get());
        SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
    }
    SDL_ShowWindow(window.get());
    return std::make_unique<SdlScreen>(std::move(video), std::move(window), std::move(device));
}

}  // namespace corvallen
