#include <fmt/core.h>

#include "bench/bare_frame.h"
#include "bench/benches.h"
#include "bench/crowd.h"
#include "bench/empty_window.h"
#include "bench/measure.h"
#include "engine/render/renderer.h"

namespace corvallen::bench {
namespace {

constexpr int kSteps = 1000;
constexpr int kFrames = 300;
constexpr int kFramesInTurn = 10;
static_assert(kFrames % kFramesInTurn == 0);

double StepMilliseconds(int patches) {
    Crowd crowd(patches);
    std::vector<double> steps(kSteps);
    for (double& step : steps) step = MillisecondsOf([&] { crowd.Run(Time::kFixedStep); });
    return Median(steps);
}

}  // namespace

void BattleStep() {
    const double single = StepMilliseconds(1);
    Report(fmt::format("{} enemies and {} bullets, undrawn", Crowd::kEnemies, Crowd::kBullets), single, "ms",
           AtMost(0.2));
    const double tenfold = StepMilliseconds(10);
    Report("ten times as many", tenfold, "ms");
    // Linear would be 10: what lies beyond it is the nearer caches overflowing.
    Report("the one against the other", tenfold / single, "times", AtMost(11));
}

void BattleFrame() {
    const EmptyWindow window(kWindowSize.x, kWindowSize.y);
    SDL_Renderer& device = window.Device();
    Crowd crowd(1);
    Renderer renderer(device);
    BareFrame bare(device, renderer);
    const auto own = [&] {
        crowd.Run(Time::kFrame);
        renderer.DrawScene();
        SDL_RenderPresent(&device);
    };
    const auto plain = [&] {
        bare.Draw();
        SDL_RenderPresent(&device);
    };

    // In turns, so that both meet the same picture and the same load on the machine. Each turn opens with a frame that
    // is not counted, so that each of the turn's counted frames follows one of its own kind, as in a program that draws
    // only the one way: a frame of the other kind in between would leave the caches full of its own work.
    std::vector<double> ownTimes, bareTimes;
    for (int turn = 0; turn < kFrames / kFramesInTurn; ++turn) {
        own();
        for (int frame = 0; frame < kFramesInTurn; ++frame) ownTimes.push_back(MillisecondsOf(own));
        bare.Prepare();
        plain();
        for (int frame = 0; frame < kFramesInTurn; ++frame) bareTimes.push_back(MillisecondsOf(plain));
    }
    std::vector<double> ratios;
    for (std::size_t frame = 0; frame < ownTimes.size(); ++frame) ratios.push_back(ownTimes[frame] / bareTimes[frame]);
    Report(fmt::format("that battle, stepped, drawn and shown at {} x {}", kWindowSize.x, kWindowSize.y),
           Median(ownTimes), "ms");
    Report(fmt::format("bare SDL for its {} quads in {} calls", renderer.LastList().Quads().size(), bare.CallCount()),
           Median(bareTimes), "ms");
    Report("the one against the other", Median(ratios), "times", AtMost(1.1));
    Report("frame rate that 95 % of the frames reach", 1000 / Quantile(ownTimes, 0.95), "/s", AtLeast(60));
}

}  // namespace corvallen::bench
