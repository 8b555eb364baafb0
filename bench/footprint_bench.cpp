#include <cstdio>
#include <ctime>
#include <map>
#include <thread>

#include <fmt/core.h>

#include "battle/game_manager.h"
#include "battle/ships/flagship/player_ship.h"
#include "battle/stage/game_stage_manager.h"
#include "bench/benches.h"
#include "bench/empty_window.h"
#include "bench/measure.h"
#include "bench/player.h"
#include "foundation/constant.h"

namespace corvallen::bench {
namespace {

using namespace std::chrono_literals;

constexpr Target kBudget = AtMost(64);
/// A boss on each of the four seas, and a plain stage.
constexpr int kStages[] = {10, 20, 30, 40, 5};
constexpr int kBattles = 50;
/// By then every pool and cache has seen each stage twice.
constexpr int kSettledAfter = 10;
constexpr int kPilotSeconds = 6;
/// Drawing every frame would take an hour, and would load no more.
constexpr int kFramesPerDraw = 60;

/// Of an empty window, and of one that shows a sprite.
std::pair<double, double> BareWindowMegabytes() {
    const std::string command = fmt::format("'{}' {} {}", CORVALLEN_EMPTY_WINDOW, kWindowSize.x, kWindowSize.y);
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    double empty = 0, withSprite = 0;
    if (!output || std::fscanf(output.get(), "%lf %lf", &empty, &withSprite) != 2)
        throw std::runtime_error("the empty window did not open");
    return {empty, withSprite};
}

/// Fights for a while, then sinks the other waves as they come, and leaves by the result screen.
void WinStage(Player& player, int stage) {
    player.EnterStage(stage);
    player->Pilot(kPilotSeconds);
    for (GameStageManager& enemies = *GameStageManager::Instance(); !enemies.StageIsDone(); player->Pilot(1)) {
        if (!GameManager::Instance()->m_Player->IsAlive()) throw DriveError("the flagship has sunk");
        for (GameStageEnemyObject* enemy : enemies.m_ActiveEnemyList) enemy->DoDamage(enemy->m_Health);
    }
    player->Await("Result/Frame/Ok");
    player->Wait(2);
    player->Tap("Result/Frame/Ok");
    player->Await(Constant::SCENE_Ranking);
    player->Wait(1);
}

void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

}  // namespace

void Memory() {
    double empty = 0, withSprite = 0;
    std::tie(empty, withSprite) = BareWindowMegabytes();
    const auto screen = OpenScreen();
    std::map<std::string, double> mostByScene;
    double latest = 0;
    const auto afterFrame = [&] {
        Player::Repair();
        if (Time::FrameCount() % kFramesPerDraw != 0) return;
        screen->Show();
        latest = Megabytes("VmRSS:") - empty;
        double& most = mostByScene[Scenes::CurrentName()];
        most = std::max(most, latest);
    };
    Player player({.openSoundDevice = true, .afterFrame = afterFrame});
    player.BecomeVeteran();

    double settled = 0;
    for (int battle = 1; battle <= kBattles; ++battle) {
        WinStage(player, kStages[battle % std::size(kStages)]);
        if (battle == kSettledAfter) settled = latest;
    }
    Report("an empty SDL window", empty, "MB");
    Report("above that: bare SDL with one small sprite", withSprite - empty, "MB");
    Report("above that: the title", mostByScene.at(Constant::SCENE_Main), "MB", kBudget);
    Report("above that: the lobby", mostByScene.at(Constant::SCENE_Ranking), "MB", kBudget);
    Report("above that: a battle", mostByScene.at(Constant::SCENE_GameMain), "MB", kBudget);
    Report("above that: the peak, while a picture is decoded", Megabytes("VmHWM:") - empty, "MB", kBudget);
    Report(fmt::format("growth from battle {} to battle {}", kSettledAfter, kBattles), latest - settled, "MB",
           AtMost(2));
}

void Minimised() {
    constexpr auto kWatched = 2s;
    const auto screen = OpenScreen();
    Player player({.openSoundDevice = true});
    player.BecomeVeteran();
    player.EnterStage(kStages[0]);

    // The first draw is slow, and must not reach into the time that is watched.
    screen->Show();

    std::clock_t spent = 0;
    std::thread user([&] {
        std::this_thread::sleep_for(500ms);
        Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
        std::this_thread::sleep_for(500ms);
        const std::clock_t start = std::clock();
        std::this_thread::sleep_for(kWatched);
        spent = std::clock() - start;
        Push({.type = SDL_QUIT});
    });
    screen->Run(player->GetGame().GetEngine());
    user.join();
    Report("a minimised battle, with its server, of one core", 100.0 * spent / CLOCKS_PER_SEC / kWatched.count(), "%",
           AtMost(1));
}

}  // namespace corvallen::bench
