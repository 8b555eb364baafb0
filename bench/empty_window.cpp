// Prints the megabytes that an empty window of WIDTH HEIGHT takes, and then those of one that shows a single sprite,
// for which the graphics driver sets up its shader compiler. It is a program of its own so that the game's code and
// libraries count as the game's.
#include "empty_window.h"

#include <cstdlib>
#include <iostream>

namespace {

void ShowAndPrint(SDL_Renderer* device, SDL_Texture* sprite) {
    for (int frame = 0; frame < 10; ++frame) {
        SDL_RenderClear(device);
        if (sprite) SDL_RenderCopyEx(device, sprite, nullptr, nullptr, frame, nullptr, SDL_FLIP_NONE);
        SDL_RenderPresent(device);
    }
    std::cout << corvallen::bench::Megabytes("VmRSS:") << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return EXIT_FAILURE;
    const corvallen::bench::EmptyWindow window(std::atoi(argv[1]), std::atoi(argv[2]));
    ShowAndPrint(&window.Device(), nullptr);
    SDL_Texture* sprite = SDL_CreateTexture(&window.Device(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 16, 16);
    SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);
    ShowAndPrint(&window.Device(), sprite);
}
