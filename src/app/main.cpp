/*
 * Runs the game in a window: it reads the arguments, opens the screen, builds the Game and lets
 * the screen run its engine. Failures are printed and become a failing exit code.
 */
#include <cstdlib>
#include <random>
#include <stdexcept>

#include <fmt/core.h>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/device/install.h"
#include "engine/host/screen.h"

using namespace corvallen;

int main(int argc, char** argv) try {
    CommandLine line = CommandLine::Parse(CommandLine::Program::Game, argc, argv);
    if (line.exitCode) return *line.exitCode;
    if (line.game.dataDir.empty()) line.game.dataDir = DefaultDataDir();

    std::string error;
    const auto screen = Screen::Open(
        {.title = "Corvallen", .size = line.game.size, .icon = InstallDir() / "content/packaged/icon.png"}, error);
    if (!screen) throw std::runtime_error(error);

    // This handler sits inside the screen's lifetime, so a held folder can be announced in the
    // window; the outer handler would merely print it.
    try {
        Game game(line.game, {.seed = std::random_device()(), .openUrl = OpenOnDesktop, .openSoundDevice = true});
        screen->Run(game.GetEngine());
    } catch (const FolderInUse& inUse) {
        fmt::print(stderr, "corvallen: {}\n", inUse.what());
        screen->ShowNotice(FolderInUse::Notice(line.game.language));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "corvallen: {}\n", error.what());
    return EXIT_FAILURE;
}
