// Turns a sound recipe into a WAV file. It is a program of its own so that work on it does not redraw the art.

#include "content/synth/render.h"

int main(int argc, char** argv) try {
    using namespace corvallen::content;
    if (argc < 3) {
        fmt::print(stderr, "usage: corvallen-synth OUTPUT.wav RECIPE...\n");
        return 2;
    }
    const std::vector<Path> recipes(argv + 2, argv + argc);
    WriteFile(argv[1], EncodeWav(Render(ReadRecipe(recipes))));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
