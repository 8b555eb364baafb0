#pragma once

#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/device/install.h"
#include "engine/engine.h"
#include "engine/storage/temp_dir.h"

namespace corvallen {

/// A running engine with an empty scene, an empty profile and the real content. Its calendar clock follows its frames.
class EngineTest : public testing::Test {
protected:
    static constexpr double kStartTime = 1'800'000'000;

    EngineTest() { Restart(); }

    /// A new engine on the same profile.
    void Restart(std::vector<SceneLayout> scenes = {}, std::unique_ptr<HttpTransport> transport = nullptr) {
        m_Engine.reset();
        m_Engine.emplace(EngineSetup{
            .device = {.dataDir = m_Profile.Path(),
                       .contentDir = InstallDir() / "content",
                       .clock = [] { return kStartTime + Time::UnscaledNow(); }},
            .scenes = std::move(scenes),
            .transport = transport ? std::move(transport) : MakeHttpTransport(HttpPacing::FinishEachFrame)});
    }

    /// A component on a new live node of its own.
    template <class T, class... Args>
    T& Spawn(Args&&... args) {
        return SceneRoot().AddChild("Spawned").Add<T>(std::forward<Args>(args)...);
    }

    void RunFrames(int count = 1) {
        while (count-- > 0) m_Engine->RunFrame();
    }
    void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / Time::kFrame)); }
    /// Frames of exactly one fixed step each.
    void RunSteps(int count = 1) {
        while (count-- > 0) m_Engine->RunFrame(Time::kFixedStep);
    }

    TempDir m_Profile;
    std::optional<Engine> m_Engine;
};

}  // namespace corvallen
