/*
 * Builds the options from defaults and lets the arguments overwrite them. Parse does not end the
 * program on a bad argument or a call for help: it sets exitCode, which the caller has to look at
 * before using the rest. The environment supplies the default language and the default data
 * folder.
 */
#include "app/command_line.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace corvallen {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is unset and one that is empty look the same to the callers.
    return value ? value : "";
}

/// "ko" for "ko_KR.UTF-8".
std::string LocaleLanguage() {
    // The first of these that is set decides, in the order of precedence that POSIX gives them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Environment(variable);
        if (locale.empty()) continue;
        const std::string language = locale.substr(0, locale.find_first_of("_.@"));
        // "C.UTF-8" has been cut to "C" by now, so it gives English too.
        return language == "C" || language == "POSIX" ? "en" : language;
    }
    return "en";
}

glm::ivec2 ParseSize(const std::string& text) {
    const auto sides = Split(text, 'x');
    const glm::ivec2 size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
    // A side that is not a number became 0 and so falls below the smallest. The count is tested as
    // well, because "480" alone would be read as both the first and the last side and pass as
    // 480x480.
    if (sides.size() != 2 || size != glm::clamp(size, kSmallestSide, kLargestSide)) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 480x854");
    }
    return size;
}

}  // namespace

CommandLine CommandLine::Parse(Program program, int argc, char** argv) {
    CommandLine line{.game = {.language = LocaleLanguage()}};
    GameOptions& game = line.game;

    CLI::App app(program == Program::Game ? "Corvallen, a naval battle game."
                                          : "Plays Corvallen from a script, without a window: see docs/driver.md.");
    // The options write straight into the result, so what a field holds before parsing is what it
    // keeps when its option is absent.
    app.add_option("--data-dir", game.dataDir, "The profile's folder")->type_name("DIR");
    app.add_option("--server", game.server, "Use this server instead of hosting one")->type_name("HOST:PORT");
    app.add_option("--language", game.language, "Default: the locale's")->check(CLI::IsMember({"ko", "en"}));
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { game.size = ParseSize(text); }, "The picture's size in pixels")
        ->type_name("WxH");
    app.add_option("--settings", game.settingsFile, "Another settings file")->type_name("FILE");
    // The game itself does not know these two and rejects them like any other unknown argument.
    if (program == Program::Driver) {
        app.add_option("--seed", line.seed, "The same seed and script give the same run");
        app.add_option("script", line.script, "Default: standard input")->check(CLI::ExistingFile);
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports --help by throwing. exit() prints the help or the error and returns
        // the matching code, which is 0 for help.
        line.exitCode = app.exit(error);
    }
    return line;
}

std::filesystem::path DefaultDataDir() {
    const std::filesystem::path data = Environment("XDG_DATA_HOME");
    // With XDG_DATA_HOME set to /data this is /data/corvallen; without it, .local/share/corvallen
    // in the home folder.
    return (data.empty() ? std::filesystem::path(Environment("HOME")) / ".local/share" : data) / "corvallen";
}

}  // namespace corvallen
