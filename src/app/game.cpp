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
    return std::move(*settings);
}

server::ServerOptions HostingOptions(const GameOptions& options, const Settings& settings,
                                     const Surroundings& surroundings) {
    server::ServerOptions hosting{.dataDir = options.dataDir / "server",
                                  .contentDir = InstallDir() / "content",
                                  .checksumKey = settings.Text("checksum_key"),
                                  .allowMakeBalanceData = settings.Flag("allow_make_balance_data"),
                                  .seed = surroundings.seed};
    if (surroundings.clock) hosting.now = [clock = surroundings.clock] { return static_cast<std::int64_t>(clock()); };
    return hosting;
}

}  // namespace

Game::Game(const GameOptions& options, Surroundings surroundings) : m_Settings(LoadSettings(options.settingsFile)) {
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

Game::~Game() = default;

}  // namespace corvallen
