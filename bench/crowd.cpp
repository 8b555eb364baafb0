/*
 * The constructor enters a stage as a veteran, empties it of its own waves, gives every enemy a
 * berth and lets the battle warm up. Run then puts the flagship back, heals the fleet and tops up
 * enemies and bullets before it lets the engine run one frame, so each frame starts from the same
 * load. The battle is reached through the managers' singletons, and the berths only point to ships
 * that the stage's pool owns.
 */
#include "bench/crowd.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/ships/bullets/game_bullet_manager.h"
#include "battle/ships/flagship/player_ship.h"
#include "battle/stage/game_stage_manager.h"
#include "data/game_balance_data_manager.h"
#include "foundation/managers.h"

namespace corvallen::bench {
namespace {

constexpr int kStage = 12;
constexpr Vec2 kPatchSize{11.25f, 20};
constexpr int kPatchColumns = 4;
constexpr int kBerthColumns = 6;
// 60 berths in 6 columns make 10 rows, so a berth has 1.875 by 2 of its patch.
constexpr int kBerthRows = Crowd::kEnemies / kBerthColumns;
constexpr float kLeash = 1;
constexpr float kBulletSpeed = 7;
/// One bullet in so many is the player's, and bursts on the first enemy in its way.
constexpr int kPlayerBulletOdds = 10;
constexpr int kWarmUpSteps = 200;

/// The ships of all the campaign's waves, in the order of their coming.
std::vector<int> CampaignEnemies() {
    GameBalanceDataManager& balance = *Managers::GameBalanceData();
    std::vector<int> keys;
    // The first stage without waves ends the campaign, so the number of stages is written nowhere
    // here.
    for (int stage = 1; !balance.GetStageData(stage).WaveIndexList.empty(); ++stage) {
        for (const StageData data = balance.GetStageData(stage); const int wave : data.WaveIndexList) {
            std::ranges::copy(balance.GetStageWaveData(wave).EnemyIndexList, std::back_inserter(keys));
        }
    }
    return keys;
}

}  // namespace

Crowd::Crowd(int patches) : m_Patches(patches) {
    m_Player.BecomeVeteran();
    m_Player.EnterStage(kStage);
    // Taken once, when the stage has begun. All berths and bullets are placed from this point, and
    // Run returns the flagship to it.
    m_Anchorage = Flat(GameManager::Instance()->m_Player->Position());
    // A stage whose one wave never comes, and which has no other ships.
    StageData& stage = GameStageManager::Instance()->m_StageData = StageData();
    stage.WaveIndexList = {0};
    stage.WaveRestTime(1e9f);

    const std::vector<int> keys = CampaignEnemies();
    for (int index = 0; index < patches * kEnemies; ++index) {
        // Index 67 is berth 7 of patch 1. Berth 7 lies in column 1 and row 1, so its centre is at
        // the shares 0.25 and 0.15 of the patch.
        const int berth = index % kEnemies;
        const Vec2 cell(berth % kBerthColumns, berth / kBerthColumns);
        const Vec3 place = PlaceIn(index / kEnemies, (cell + 0.5f) / Vec2(kBerthColumns, kBerthRows));
        // The berths take their ships at even steps from the whole campaign: with 600 keys, berth
        // 7 gets key 70. The patch plays no part in it, so each patch has the same mix.
        m_Berths.push_back(
            {place, Managers::GameBalanceData()->GetStageEnemyData(keys[berth * keys.size() / kEnemies])});
    }
    for (int step = 0; step < kWarmUpSteps; ++step) Run(Time::kFixedStep);
}

void Crowd::Run(float seconds) {
    GameManager& battle = *GameManager::Instance();
    // A battle that is over or paused would still run frames, and their times would look far too
    // good.
    if (!battle.IsPlayTicking()) throw DriveError("the battle has stopped");
    battle.m_Player->SetPosition({m_Anchorage.x, m_Anchorage.y, battle.m_Player->Position().z});
    Player::Repair();
    KeepEnemies();
    KeepBullets();
    m_Player->GetGame().GetEngine().RunFrame(seconds);
}

Vec3 Crowd::PlaceIn(int patch, Vec2 share) const {
    // Patches fill rows of four, so patch 5 lies in column 1 and row 1. Half is taken off so that
    // the middle of patch 0 is the anchorage itself.
    const Vec2 cell(patch % kPatchColumns, patch / kPatchColumns);
    return m_Anchorage + Vec3((cell + share - 0.5f) * kPatchSize, 0);
}

void Crowd::KeepEnemies() {
    GameStageManager& stage = *GameStageManager::Instance();
    // Forget the sunk first: the pool hands them out again.
    for (Berth& berth : m_Berths) {
        if (berth.enemy && berth.enemy->IsFree()) berth.enemy = nullptr;
    }
    // This needs a loop of its own. If berth 1 were refilled with the ship that berth 3 had just
    // lost, berth 3 would find that ship in use and keep it, and the two would share one enemy.
    for (auto& [place, record, enemy] : m_Berths) {
        if (!enemy) {
            enemy = stage.SpawnEnemy(record, false);
            ++stage.CurSpawnShipNumb;
        }
        // A ship that is already sinking is left to go down; its berth is filled again once the
        // ship is free.
        if (!enemy->IsSinking()) enemy->m_Health = 1e6f;
        if (PlaneDistance(enemy->Position(), place) > kLeash) enemy->SetPosition(place);
    }
}

void Crowd::KeepBullets() {
    GameBulletManager& bullets = *GameBulletManager::Instance();
    const auto anywhere = [this](int patch) {
        return PlaceIn(patch, {m_Random.Range(0.0f, 1.0f), m_Random.Range(0.0f, 1.0f)});
    };
    // Bullets fired by the ships count too, so only the shortfall is shot. The total is held and
    // not the number in each patch, which varies because the patch is drawn at random.
    for (auto count = std::ssize(bullets.ActiveBullets()); count < m_Patches * kBullets; ++count) {
        const int patch = m_Random.Range(0, m_Patches);
        const Vec3 from = anywhere(patch);
        const Vec3 path = anywhere(patch) - from;
        const bool own = m_Random.Range(0, kPlayerBulletOdds) == 0;
        // The last argument is the time that the path takes: 14 units at a speed of 7 give 2.
        bullets.ShootBullet(own ? GamePlayBulletType::PLAYER_BULLET : GamePlayBulletType::ENEMY_BULLET, 1, from,
                            Normalized(path) * kBulletSpeed, 1, 1, own ? kTeamPlayer : kTeamEnemy,
                            glm::length(path) / kBulletSpeed);
    }
}

}  // namespace corvallen::bench
