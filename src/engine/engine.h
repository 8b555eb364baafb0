#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/device/device.h"
#include "engine/http/http.h"
#include "engine/scene/scenes.h"

namespace corvallen {

/// All that differs between the game in a window, the play driver and a test.
struct EngineSetup {
    DeviceInfo device;
    std::vector<SceneLayout> scenes;
    std::uint64_t seed = 1;
    /// Null for the real transport, working in the background.
    std::unique_ptr<HttpTransport> transport;
    bool openSoundDevice = false;
};

/// Owns the services that game code reaches statically (`Time`, `Scenes`, `Input`, `Prefs`, `Http`, ...) and runs the
/// frame. One exists at a time. It neither draws nor waits: a host feeds it input, calls `RunFrame`, and draws.
class Engine {
public:
    explicit Engine(EngineSetup setup);
    /// Runs the quit hooks, then destroys the scene.
    ~Engine();

    /// Fixed steps (hooks, contacts, routines); input; frame hooks; routines; clips and tweens; late hooks; a scene
    /// load.
    void RunFrame(float realSeconds = Time::kFrame);
    /// The program went to the background, or came back.
    void SetPaused(bool paused);

private:
    struct Services;
    std::unique_ptr<Services> m_Services;
    bool m_Paused = false;
};

}  // namespace corvallen
