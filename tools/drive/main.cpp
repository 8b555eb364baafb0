/*
 * Runs a script against the driven game, from a file or from standard input, and turns the outcome
 * into an exit code. Drive reports a failed command along with what the screen showed; main
 * catches all other exceptions.
 */
#include <cstdlib>
#include <iostream>

#include "app/command_line.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "engine/storage/temp_dir.h"

using namespace corvallen;

namespace {

int Drive(const CommandLine& line) {
    DriverOptions options{.game = line.game, .seed = line.seed};
    if (!line.game.server.empty()) options.clock = nullptr;
    Driver driver(std::move(options));
    // The driver is built outside the try so that it still lives in the handler, where Dump reads
    // the game's scene.
    try {
        if (line.script.empty()) {
            RunScript(driver, std::cin, "input");
        } else {
            RunScript(driver, line.script);
        }
        // Missing content reported since the script's last frame is thrown here and still fails
        // the run.
        driver.RunFrame();
    } catch (const DriveError& error) {
        fmt::print(stderr, "{}\n{}\n", error.what(), Driver::Dump());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
    CommandLine line = CommandLine::Parse(CommandLine::Program::Driver, argc, argv);
    if (line.exitCode) return *line.exitCode;
    // Never the user's own profile unless asked: the virtual clock would leave it in the future.
    const TempDir emptyProfile;
    if (line.game.dataDir.empty()) line.game.dataDir = emptyProfile.Path();
    return Drive(line);
} catch (const std::exception& error) {
    fmt::print(stderr, "corvallen-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
