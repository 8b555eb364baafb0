// Prints the megabytes that an empty window of WIDTH HEIGHT takes. It is a program of its own so that the game's code
// and libraries count as the game's.
#include "empty_window.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) return EXIT_FAILURE;
    const corvallen::bench::EmptyWindow window(std::atoi(argv[1]), std::atoi(argv[2]));
    for (int frame = 0; frame < 10; ++frame) {
        SDL_RenderClear(&window.Device());
        SDL_RenderPresent(&window.Device());
    }
    std::cout << corvallen::bench::Megabytes("VmRSS:") << '\n';
}
