/*
 * Plays one script in two ways. SceneLoads has a hook after every frame that books the time to the
 * scene it belongs to, while DriverSpeed runs without a window on a virtual clock and compares the
 * time played with the time spent.
 */
#include <algorithm>

#include <fmt/core.h>

#include "bench/benches.h"
#include "bench/measure.h"
#include "bench/player.h"
#include "foundation/constant.h"

namespace corvallen::bench {
namespace {

constexpr std::string_view kRoad = "new_player.road";

/// Times the first visit of each scene: the frame that builds it and the next, which runs its first-frame hooks.
class LoadTimer {
public:
    void AfterFrame() {
        // This lap holds the game's own work since the last call. The lap at the end is thrown
        // away, so that drawing and bookkeeping here do not count towards the next frame.
        const double frame = m_Watch.Lap();
        if (std::ranges::count(m_Loads, Scenes::CurrentName(), &Load::scene) == 0) {
            m_Loads.push_back({Scenes::CurrentName()});
        }
        if (Load& load = m_Loads.back(); load.frames++ < 2) {
            load.building += frame;
            load.drawing += MillisecondsOf([this] { m_Screen->Show(); });
        }
        m_Watch.Lap();
    }

    void Print() const {
        for (const Load& load : m_Loads) {
            // The first lap began when the timer was made, before the player was, so it includes
            // starting the game and has no target.
            if (&load == &m_Loads.front()) {
                Report(load.scene + ", with the start of the game and its server", load.building, "ms");
            } else {
                Report(load.scene, load.building, "ms", AtMost(100));
            }
            Report("  drawn for the first time", load.drawing, "ms");
        }
    }

private:
    struct Load {
        std::string scene;
        int frames = 0;
        double building = 0;
        double drawing = 0;
    };

    // Declared before the stopwatch, so that opening the window is not timed.
    std::unique_ptr<Screen> m_Screen = OpenScreen();
    std::vector<Load> m_Loads;
    Stopwatch m_Watch;
};

}  // namespace

void SceneLoads() {
    // Made before the player, whose hook refers to it until the player is gone.
    LoadTimer timer;
    Player player({.afterFrame = [&] { timer.AfterFrame(); }});
    player.Follow(kRoad);
    Scenes::Load(Constant::SCENE_Explain);
    player->Await(Constant::SCENE_Explain);
    timer.Print();
}

void DriverSpeed() {
    const auto clock = std::make_shared<VirtualClock>();
    // Making the player and taking it down are timed too. The clock is shared, so it can still be
    // read afterwards: 300 s played in 5 s would be 60 times.
    const double seconds = MillisecondsOf([&] { Player({.clock = clock}).Follow(kRoad); }) / 1000;
    const double played = clock->Now() - VirtualClock::kStart;
    Report(fmt::format("a new player's first {:.0f} s, against real time", played), played / seconds, "times",
           AtLeast(50));
}

}  // namespace corvallen::bench
