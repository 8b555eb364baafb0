#pragma once

#include <vector>

#include "battle/stage/game_stage_enemy_object.h"
#include "bench/player.h"
#include "engine/core/random.h"

namespace corvallen::bench {

/// A real battle that is held at a constant size. The sea is divided into patches as large as the screen, each with
/// 60 enemies in the campaign's mix and 300 bullets; the fleet lies in the first, which is the one in view. Everything
/// steers, fires, crashes and splashes as it would, but the wounded are healed, the sunk and the spent are replaced,
/// and enemies that stray are put back, since they would all gather round the fleet.
class Crowd {
public:
    static constexpr int kEnemies = 60;
    static constexpr int kBullets = 300;

    /// Returns once the pools have grown and the effects are in full swing.
    explicit Crowd(int patches);

    /// One frame of that length.
    void Run(float seconds);

private:
    struct Berth {
        Vec3 place;
        StageEnemyData record;
        GameStageEnemyObject* enemy = nullptr;
    };

    Vec3 PlaceIn(int patch, Vec2 share) const;
    void KeepEnemies();
    void KeepBullets();

    Player m_Player;
    int m_Patches;
    Vec3 m_Anchorage;
    std::vector<Berth> m_Berths;
    RandomStream m_Random{1};
};

}  // namespace corvallen::bench
