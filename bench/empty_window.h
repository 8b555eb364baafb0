#pragma once

#include <fstream>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "engine/host/processors.h"

namespace corvallen::bench {

/// An SDL window and its renderer, set up as the game's are, with nothing of the game in it.
class EmptyWindow {
public:
    EmptyWindow(int width, int height) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        LeaveAProcessorForTheGame();
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        if (SDL_CreateWindowAndRenderer(width, height, SDL_WINDOW_OPENGL, &m_Window, &m_Device) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
    }
    EmptyWindow(const EmptyWindow&) = delete;
    EmptyWindow& operator=(const EmptyWindow&) = delete;
    ~EmptyWindow() {
        SDL_DestroyRenderer(m_Device);
        SDL_DestroyWindow(m_Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Renderer& Device() const { return *m_Device; }

private:
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Device = nullptr;
};

/// Of this process: "VmRSS:" is what it holds in memory now, and "VmHWM:" the most that it has held.
inline double Megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    if (!(status >> kilobytes)) throw std::runtime_error("the kernel does not report " + field);
    return kilobytes / 1024;
}

}  // namespace corvallen::bench
