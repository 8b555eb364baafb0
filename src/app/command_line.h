#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/game.h"

namespace corvallen {

/// The arguments of the game and of the play driver.
struct CommandLine {
    enum class Program { Game, Driver };

    /// `dataDir` is empty when none was given.
    GameOptions game;
    std::uint32_t seed = 1;
    std::string script;
    /// Set when help or an error has been printed and the program is to end.
    std::optional<int> exitCode;

    static CommandLine Parse(Program program, int argc, char** argv);
};

/// Where a user's profile lives: corvallen/ in the XDG data folder.
std::filesystem::path DefaultDataDir();

}  // namespace corvallen
