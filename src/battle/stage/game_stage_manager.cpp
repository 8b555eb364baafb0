/*
 * Runs a stage: it decides when enemies appear, steps them and keeps the counts that tell when the
 * stage is over. Random ships, waves and item ships have their own conditions but share one
 * spawning path, which reuses dead enemies before it clones new ones. An enemy's death comes back
 * through its event, which lowers the counts raised at its spawning and so lets the next ship or
 * wave come. The fleet must be set before the first step, because each spawn uses it.
 */
#include "battle/stage/game_stage_manager.h"

#include <algorithm>

#include "battle/ships/flagship/player_ship.h"
#include "battle/stage/enemy_notifiers.h"
#include "battle/stage/weighted_pick.h"
#include "data/game_balance_data_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "foundation/managers.h"

namespace corvallen {
namespace {

constexpr float kSpawnAreaSize = 20;
constexpr float kSpawnMargin = 4;
constexpr int kMostSpawnDraws = 64;
constexpr float kItemShipTryPeriod = 1;

std::vector<int> WaveKeys(int wave) {
    return Managers::GameBalanceData()->GetStageWaveData(wave).EnemyIndexList;
}

/// Advances the timer; true, and back to 0, once it has passed the period.
bool Elapses(float& timer, float dt, float period) {
    timer += dt;
    if (timer <= period) return false;
    timer = 0;
    return true;
}

}  // namespace

void GameStageManager::InitStageData(const StageData& stagedata) {
    m_StageData = stagedata;
    for (const int wave : m_StageData.WaveIndexList) {
        // Keys without a template are left out, just as ProcessWaves does not count a failed
        // spawn, so the total matches the targets that can really appear. It adds to the present
        // total and does not reset it.
        for (const int key : WaveKeys(wave)) TotalTarget += CanSpawn(key);
    }
}

void GameStageManager::SetFleet(PlayerShip& flagship, const std::vector<PlayerSubShip*>& escorts) {
    m_Flagship = &flagship;
    // Only the address is kept and handed on to each enemy, so the list must outlive them; changes
    // to it are seen at once.
    m_Escorts = &escorts;
}

void GameStageManager::Process(float dt) {
    ProcessRandomShips(dt);
    ProcessWaves(dt);
    ProcessItemShips(dt);
    // Ships spawned above take their first step here. Nothing that Process runs may call Dead
    // directly: the death handler erases from this very list, which would break the loop.
    for (GameStageEnemyObject* enemy : m_ActiveEnemyList) enemy->Process(dt);
    m_GameStageEnemyNotifier->UpdateTargetUI(m_ActiveEnemyList);
    m_GameStageEnemyNotifier->UpdateItemShipTargetUI(m_ActiveEnemyList);
}

// `CurStageNumb` counts the waves already started, so this holds once the last one has started and
// its targets are gone.
bool GameStageManager::StageIsDone() const {
    return CurStageNumb == std::ssize(m_StageData.WaveIndexList) && CurStageRemainTarget == 0;
}

void GameStageManager::ProcessRandomShips(float dt) {
    // The timer runs only between the two limits. With a minimum of 3 and a maximum of 5, a count
    // of 2 spawns a ship in this step, 4 waits for the timer, and at 5 the timer stands still. A
    // failed spawn is not counted.
    const bool due =
        CurSpawnShipNumb < m_StageData.SpawnShipMinNumb ||
        (CurSpawnShipNumb < m_StageData.SpawnShipMaxNumb && Elapses(SpawnShipTimer, dt, m_StageData.SpawnTimer));
    if (due && SpawnByKey(GetRandomSpawnShipIndex(), false)) ++CurSpawnShipNumb;
}

void GameStageManager::ProcessWaves(float dt) {
    // The rest time runs only while no target is left, as the checks before it stop the timer.
    // StageIsDone also guards the index below: with no targets left, false means that a wave
    // remains. A wave in which nothing could spawn leaves the count at 0, and the next follows
    // after another rest.
    if (CurStageRemainTarget != 0 || StageIsDone() || !Elapses(WaveTimer, dt, m_StageData.WaveRestTime)) return;
    for (const int key : WaveKeys(m_StageData.WaveIndexList[CurStageNumb++])) {
        if (SpawnByKey(key, true)) ++CurStageRemainTarget;
    }
    WaveIncomingEvent();
}

void GameStageManager::ProcessItemShips(float dt) {
    if (!Elapses(ItemShipSpawnPeriodTimer, dt, kItemShipTryPeriod)) return;
    const std::vector<int>& keys = m_StageData.m_ItemShipIndexList;
    // One item ship at a time, and no more than the stage's limit in total: the first count falls
    // when the ship dies, the second does not.
    if (keys.empty() || CurItemShipCount != 0 || ItemShipSpawnCount >= m_StageData.ItemShipMaxSpawnNumb) return;
    // The ratio is a percentage for each try, about one a second; a ratio of 0 never spawns one.
    if (Random::Range(0.0f, 100.0f) >= m_StageData.ItemShipSpawnRatio) return;

    const std::vector<float>& weights = m_StageData.m_ItemShipRatioList;
    if (!SpawnByKey(PickShip(keys, weights, DrawWeight(weights)), false)) return;
    ++CurItemShipCount;
    ++ItemShipSpawnCount;
    // An item ship is unmarked, so its death lowers this count like a random ship's; without the
    // increment the count would drift below the true number. It also takes up one of the random
    // ships' places.
    ++CurSpawnShipNumb;
    ItemShipIncomingEvent();
}

StageEnemyData GameStageManager::GetStageEnemyData(int index) const {
    return Managers::GameBalanceData()->GetStageEnemyData(index);
}

int GameStageManager::GetRandomSpawnShipIndex() const {
    const std::vector<float>& weights = m_StageData.SpawnShipRatioList;
    return PickShip(m_StageData.SpawnShipIndexList, weights, DrawWeight(weights));
}

// A missing record has the kind code 0, which no template has.
bool GameStageManager::CanSpawn(int index) const {
    return m_EnemyObjectList.HasTemplate(GetStageEnemyData(index).EnemyType);
}

bool GameStageManager::SpawnByKey(int index, bool marked) {
    if (SpawnEnemy(GetStageEnemyData(index), marked)) return true;
    // A random ship is tried again in every step.
    if (m_SkippedKeys.insert(index).second) Log::Warning("Enemy {} has no record or no template", index);
    return false;
}

GameStageEnemyObject* GameStageManager::SpawnEnemy(const StageEnemyData& stageenemydata, bool marked) {
    const int kind = stageenemydata.EnemyType;
    if (!m_EnemyObjectList.HasTemplate(kind)) return nullptr;
    // Raised with the record alone, before the enemy exists; EnemySpawnEvent follows once it is
    // placed, initialised and listed. Both come before the callers raise their counts.
    SpawnEnemyEvent(stageenemydata);

    GameStageEnemyObject& enemy = *TakeOrClone(m_EnemyObjectList, m_InActiveEnemyList, kind, GetNode(),
                                               [this](auto& clone) { Subscribe(clone); });
    enemy.SetActive(true);
    enemy.SetPosition(DrawSpawnPosition());
    enemy.Init(*m_Flagship, stageenemydata, marked);
    enemy.SetSubShipList(*m_Escorts);
    m_ActiveEnemyList.push_back(&enemy);
    EnemySpawnEvent(enemy);
    return &enemy;
}

// In the northern half of the arena and out of sight; failing that, the farthest place drawn.
Vec3 GameStageManager::DrawSpawnPosition() const {
    // With a half height of 10 a place must lie more than 14 from the flagship.
    const float clearance = m_GameCamera->m_HalfHeight + kSpawnMargin;
    const auto distance = [this](Vec3 place) { return glm::distance(place, m_Flagship->Position()); };
    Vec3 farthest = kZero;
    for (int draw = 0; draw < kMostSpawnDraws; ++draw) {
        const Vec3 place = Vec3{Random::Range(-1.0f, 1.0f), Random::Range(0.0f, 1.0f), 0} * kSpawnAreaSize;
        if (distance(place) > clearance) return place;
        // The first draw is taken whatever its distance, so that the origin, which was never
        // drawn, cannot win. The limit of 64 draws keeps an unlucky step from looping on.
        if (draw == 0 || distance(place) > distance(farthest)) farthest = place;
    }
    return farthest;
}

void GameStageManager::Subscribe(GameStageEnemyObject& enemy) {
    enemy.DamageEvent.Add(*this, &GameStageManager::F_EnemyDamagedEvent);
    enemy.DeadEvent.Add(*this, &GameStageManager::F_EnemyDeadEvent);
    enemy.DefendLinePassEvent.Add(*this, &GameStageManager::F_EnemyDefendLinePassEvent);
    enemy.ShootEvent.Add(*this, &GameStageManager::F_EnemyShootEvent);
}

// The mark must still be the one given at the spawn, since it chooses which count goes down. The
// event is passed on last, so listeners already find this death in StageIsDone; by then the enemy
// lies ready for reuse, and a spawn may give it a new record.
void GameStageManager::F_EnemyDeadEvent(GameStageEnemyObject& enemy) {
    if (enemy.m_Marked) {
        --CurStageRemainTarget;
        ++CurTargetDestroyed;
    } else {
        --CurSpawnShipNumb;
    }
    // One that came with a wave or as a random ship was never counted here.
    if (enemy.IsItemShip() && CurItemShipCount > 0) --CurItemShipCount;
    enemy.SetActive(false);
    std::erase(m_ActiveEnemyList, &enemy);
    m_InActiveEnemyList.Return(enemy);
    EnemyDeadEvent(enemy);
}

}  // namespace corvallen
