/*
 * Builds the services in one fixed order and drives them through each frame. Time advances first,
 * then finished web work is polled, then fixed steps run as often as the clock grants, and only
 * then input, interface events and the per-frame hooks. Scene changes and saving come at the end,
 * after the hooks have run.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/contacts/contacts.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/atlas.h"
#include "engine/scene/hook_lists.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui_events.h"

namespace corvallen {

// The scenes come last, so that components can use every other service until they are destroyed.
struct Engine::Services {
    explicit Services(EngineSetup setup)
        : device(std::move(setup.device)),
          prefs(Device::Info().dataDir / "prefs.json"),
          http(setup.transport ? std::move(setup.transport) : MakeHttpTransport(HttpPacing::Background)),
          audio(setup.openSoundDevice),
          random(setup.seed),
          scenes(std::move(setup.scenes)) {}

    Device device;
    // Must stay below the device: its path is read through Device::Info(), which needs a current
    // device.
    Prefs prefs;
    Http http;
    Audio audio;
    Time time;
    Random random;
    Input input;
    Atlases atlases;
    Contacts contacts;
    UiEvents uiEvents;
    Scenes scenes;
};

Engine::Engine(EngineSetup setup) : m_Services(std::make_unique<Services>(std::move(setup))) {}

Engine::~Engine() {
    // Runs while all services still exist, so quit hooks can use them; the members are destroyed
    // after this body.
    m_Services->scenes.Broadcast(&Component::OnQuit);
}

void Engine::RunFrame(float realSeconds) {
    Services& services = *m_Services;
    HookLists& hooks = services.scenes.Hooks();
    RoutineScheduler& routines = services.scenes.Routines();

    services.time.BeginFrame(realSeconds);
    services.http.Poll();
    hooks.RunFirstFrames();
    // May run zero or several times in a frame.
    while (services.time.NextFixedStep()) {
        hooks.Run(Hook::FixedStep);
        services.contacts.Step();
        routines.ResumeDue(true);
    }

    services.input.BeginFrame();
    services.uiEvents.Dispatch();
    hooks.Run(Hook::Frame);
    routines.ResumeDue(false);
    hooks.Run(Hook::Animate);
    hooks.Run(Hook::LateFrame);
    services.scenes.EndFrame();
    Prefs::Save();
}

void Engine::SetPaused(bool paused) {
    // Repeating the present state does nothing, so hooks see only real changes.
    if (std::exchange(m_Paused, paused) == paused) return;
    m_Services->scenes.Broadcast(paused ? &Component::OnPause : &Component::OnResume);
    m_Services->audio.SetSuspended(paused);
    Prefs::Save();
}

}  // namespace corvallen
