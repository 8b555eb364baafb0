/*
 * Builds one run of the game in a fixed order: the lock on the profile folder, the settings, a
 * hosted server if no address was given, the constants, the engine, and last the first scene. Each
 * step uses what earlier ones produced, so the order matters. A failure leaves the constructor as
 * an exception, and the members built so far are destroyed in reverse.
 */
#include "app/game.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/device/install.h"
#include "foundation/constant.h"
#include "scenes/layouts.h"

namespace corvallen {
namespace {

Settings LoadSettings(std::filesystem::path file) {
    if (file.empty()) file = InstallDir() / "config/settings.json";
    auto settings = Settings::Load(file);
    if (!settings) throw std::runtime_error(fmt::format("the settings file {} is missing or damaged", file.string()));
    // The optional's content is an lvalue, so without the move this return would ask for a copy.
    return std::move(*settings);
}

server::ServerOptions HostingOptions(const GameOptions& options, const Settings& settings,
                                     const Surroundings& surroundings) {
    server::ServerOptions hosting{.dataDir = options.dataDir / "server",
                                  .contentDir = InstallDir() / "content",
                                  .checksumKey = settings.Text("checksum_key"),
                                  .allowMakeBalanceData = settings.Flag("allow_make_balance_data"),
                                  .seed = surroundings.seed};
    // The cast drops the fraction: 1000.9 becomes 1000. The lambda holds its own copy of the
    // clock, so it outlives the Surroundings. Without a clock, the server's default stays.
    if (surroundings.clock) hosting.now = [clock = surroundings.clock] { return static_cast<std::int64_t>(clock()); };
    return hosting;
}

FolderLock HoldFolder(const std::filesystem::path& folder) {
    std::optional<FolderLock> lock = FolderLock::Take(folder);
    if (!lock) throw FolderInUse(folder);
    return std::move(*lock);
}

}  // namespace

FolderInUse::FolderInUse(const std::filesystem::path& folder)
    : std::runtime_error(
          fmt::format("the folder {} is in use by another game: close that one first", folder.string())) {}

std::string FolderInUse::Notice(std::string_view language) {
    if (language == "ko") return "이 폴더는 다른 게임이 사용하고 있습니다.\n그 게임을 먼저 닫아 주세요.";
    return "This folder is in use by another game.\nClose that one first.";
}

Game::Game(const GameOptions& options, Surroundings surroundings)
    : m_FolderLock(HoldFolder(options.dataDir)), m_Settings(LoadSettings(options.settingsFile)) {
    if (options.server.empty()) {
        m_Server = std::make_unique<server::GameServer>(HostingOptions(options, m_Settings, surroundings));
    }
    Constant::Load(m_Settings, m_Server ? fmt::format("127.0.0.1:{}", m_Server->Port()) : options.server);

    m_Engine = std::make_unique<Engine>(EngineSetup{.device = {.dataDir = options.dataDir,
                                                               .contentDir = InstallDir() / "content",
                                                               .language = options.language,
                                                               .clock = surroundings.clock,
                                                               .openUrl = surroundings.openUrl},
                                                    .scenes = GameScenes(),
                                                    .seed = surroundings.seed,
                                                    .transport = std::move(surroundings.transport),
                                                    .openSoundDevice = surroundings.openSoundDevice});
    Scenes::Load(0);
}

// Members go in reverse order of declaration: the engine before the server it may be using, and
// the folder lock last.
Game::~Game() = default;

}  // namespace corvallen
