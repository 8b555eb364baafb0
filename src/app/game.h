#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/engine.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/settings.h"
#include "platform/platform_services.h"
#include "server/game_server.h"

namespace corvallen {

/// What a user chooses on the command line.
struct GameOptions {
    std::filesystem::path dataDir;
    /// HOST:PORT. When it is empty the game hosts a server of its own on loopback.
    std::string server;
    std::string language = "en";
    /// Empty for the installed settings.
    std::filesystem::path settingsFile;
    /// Zero for the screen's own choice.
    glm::ivec2 size{0};
};

/// The outside world, as the program that runs the game supplies it.
struct Surroundings {
    std::uint32_t seed = 0;
    /// Unix seconds, for the game and the hosted server's threads alike; empty for the system's clock.
    std::function<double()> clock;
    std::unique_ptr<HttpTransport> transport;
    std::function<void(const std::string& url)> openUrl;
    bool openSoundDevice = false;
};

/// The folder of the profile is held by another run of the game, which this one leaves alone.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(const std::filesystem::path& folder);

    /// What the window says, in the language of the code "ko" or "en".
    static std::string Notice(std::string_view language);
};

/// One run of the whole game, from the splash on: settings, hosted server, the phone's stand-ins and the engine. The
/// constructor throws `std::runtime_error`, with a line for the user, when the run cannot start; `FolderInUse` before
/// it touches anything in a folder that another run holds.
class Game {
public:
    Game(const GameOptions& options, Surroundings surroundings);
    ~Game();

    Engine& GetEngine() { return *m_Engine; }
    /// Null when the game uses another server.
    server::GameServer* HostedServer() { return m_Server.get(); }

private:
    FolderLock m_FolderLock;
    Settings m_Settings;
    PlatformServices m_Platform{m_Settings};
    std::unique_ptr<server::GameServer> m_Server;
    std::unique_ptr<Engine> m_Engine;
};

}  // namespace corvallen
