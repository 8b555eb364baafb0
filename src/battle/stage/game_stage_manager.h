#pragma once

#include <set>
#include <vector>

#include "battle/stage/game_stage_enemy_object.h"
#include "engine/scene/scenes.h"

namespace corvallen {

class Camera;
class GameStageEnemyNotifierManager;

/// A spawn time and an enemy key; nothing uses it.
struct GameStageTimeTableInfo {
    float m_SpawnTime = 0;
    int EnemyIndex = 0;
};

/// Runs the enemies of one stage: the waves whose ships are its targets, the random ships that keep the sea busy, and
/// the item ships. It knows the battle only through `SetFleet` and its events. An enemy without a record or a template
/// is logged, skipped and counted nowhere.
class GameStageManager : public Component, public SceneSingleton<GameStageManager> {
public:
    /// Once, when the battle starts.
    void InitStageData(const StageData& stagedata);
    /// What the enemies attack; before the first `Process`. The escort list is shared, not copied.
    void SetFleet(PlayerShip& flagship, const std::vector<PlayerSubShip*>& escorts);
    /// One play step.
    void Process(float dt);
    bool StageIsDone() const;

    /// Null when it is skipped. The caller keeps the count.
    GameStageEnemyObject* SpawnEnemy(const StageEnemyData& stageenemydata, bool marked);
    StageEnemyData GetStageEnemyData(int index) const;
    /// 0 for a stage without random ships.
    int GetRandomSpawnShipIndex() const;
    /// A stage has nothing of its own to stop, start again or speed up.
    void PauseStage(bool /*flag*/, int /*value*/) {}
    void ResumeStage(float /*delay*/) {}
    void ChangeGameSpeed(float /*speed*/) {}

    using SpawnEnemyDelegate = Listener<const StageEnemyData&>;
    using GameStageEnemyObjectDelegate = Listener<GameStageEnemyObject&>;
    /// Before each spawn, with the record; and after it, when the enemy is afloat and can be taken as a target.
    Signal<const StageEnemyData&> SpawnEnemyEvent;
    Signal<GameStageEnemyObject&> EnemySpawnEvent;
    /// A wave or an item ship has come: time for its cut-in.
    Signal<> WaveIncomingEvent;
    Signal<> ItemShipIncomingEvent;
    /// After the death has been counted. The enemy is hidden, but still has its place, record and health.
    Signal<GameStageEnemyObject&> EnemyDeadEvent;
    Signal<GameStageEnemyObject&> DefendLinePassEvent;
    Signal<GameStageEnemyObject&> EnemyShootEvent;

    Camera* m_GameCamera = nullptr;
    GameStageEnemyNotifierManager* m_GameStageEnemyNotifier = nullptr;
    /// The enemy templates by kind code.
    PoolTemplates<GameStageEnemyObject> m_EnemyObjectList;
    /// The dead enemies free for reuse, each kind's oldest first.
    FreeObjects<GameStageEnemyObject> m_InActiveEnemyList;

    StageData m_StageData;
    /// Living and sinking enemies, in the order of their coming.
    std::vector<GameStageEnemyObject*> m_ActiveEnemyList;
    /// Waves started so far.
    int CurStageNumb = 0;
    int CurStageRemainTarget = 0;
    /// Random ships and item ships afloat.
    int CurSpawnShipNumb = 0;
    int CurTargetDestroyed = 0;
    int TotalTarget = 0;

private:
    void ProcessRandomShips(float dt);
    void ProcessWaves(float dt);
    void ProcessItemShips(float dt);
    bool CanSpawn(int index) const;
    bool SpawnByKey(int index, bool marked);
    Vec3 DrawSpawnPosition() const;
    void Subscribe(GameStageEnemyObject& enemy);
    void F_EnemyDamagedEvent(GameStageEnemyObject& /*enemy*/, float /*value*/) {}
    void F_EnemyDeadEvent(GameStageEnemyObject& enemy);
    void F_EnemyDefendLinePassEvent(GameStageEnemyObject& enemy) { DefendLinePassEvent(enemy); }
    void F_EnemyShootEvent(GameStageEnemyObject& enemy) { EnemyShootEvent(enemy); }

    PlayerShip* m_Flagship = nullptr;
    const std::vector<PlayerSubShip*>* m_Escorts = nullptr;
    /// Keys that have been logged as unusable.
    std::set<int> m_SkippedKeys;
    float SpawnShipTimer = 0;
    float WaveTimer = 0;
    float ItemShipSpawnPeriodTimer = 0;
    int ItemShipSpawnCount = 0;
    int CurItemShipCount = 0;
};

}  // namespace corvallen
