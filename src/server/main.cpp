/*
 * Starts the server from the command line and a settings file, and keeps it up until SIGINT or
 * SIGTERM. Defaults are filled in first, then the options override them, and the settings file is
 * read last because `--settings` may name another one. A standard exception from the settings or
 * the server's constructor reaches main's handler, which prints it and returns a failure code.
 */
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/game_server.h"

namespace {

namespace fs = std::filesystem;
using corvallen::server::GameServer;
using corvallen::server::ServerOptions;

constexpr int kDefaultPort = 7730;

fs::path DefaultDataDir() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. With HOME=/home/a the result is then
    // /home/a/.local/share/corvallen-server; without HOME it starts at the working directory.
    return (data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share") / "corvallen-server";
}

void ReadSettings(const fs::path& file, ServerOptions& options) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    // The parser's own error would quote the text around the fault, which may be the key.
    const auto settings = nlohmann::json::parse(stream, nullptr, false);
    // Malformed text ends here too: with exceptions off the parser returns a discarded value,
    // which is not an object.
    if (!settings.is_object()) throw std::runtime_error(fmt::format("{} is not a JSON object", file.string()));
    // `at` throws when the key is missing, whereas the flag below falls back to false.
    options.checksumKey = settings.at("checksum_key").get<std::string>();
    options.allowMakeBalanceData = settings.value("allow_make_balance_data", false);
}

void ServeUntilInterrupted(const ServerOptions& options) {
    // Blocked before the server's threads start, so that they inherit the mask and only `sigwait` takes the signal.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const GameServer server(options);
    fmt::print("Serving on {}:{}, with the saves in {}, for up to {} connections at once (descriptor limit {})\n",
               options.bind, server.Port(), options.dataDir.string(), server.ConnectionLimit(),
               server.DescriptorLimit());
    // Without this, a pipe or a file would not get the line while sigwait blocks.
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    // Two levels above the executable, whatever the working directory: /opt/game/bin/server gives
    // /opt/game.
    const fs::path root = fs::canonical("/proc/self/exe").parent_path().parent_path();
    fs::path settings = root / "config/settings.json";
    ServerOptions options{.dataDir = DefaultDataDir(),
                          .contentDir = root / "content",
                          .port = kDefaultPort,
                          .seed = std::random_device()()};

    CLI::App app("The Corvallen game server, for several players on a trusted network.");
    app.option_defaults()->always_capture_default();
    app.add_option("--port", options.port, "The port; 0 lets the system choose")->check(CLI::Range(0, 65535));
    app.add_option("--bind", options.bind, "The address to listen on; 0.0.0.0 opens it to the network");
    app.add_option("--data-dir", options.dataDir, "Where the saves live");
    app.add_option("--settings", settings, "The settings file, with the key that the games share");
    // The macro returns from main by itself after `--help` or a bad option, so neither needs a
    // settings file.
    CLI11_PARSE(app, argc, argv);

    ReadSettings(settings, options);
    ServeUntilInterrupted(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "corvallen-server: {}\n", error.what());
    return EXIT_FAILURE;
}
