#pragma once

#include <vector>

#include "battle/ships/ai/dijkstra_graph_manager.h"
#include "battle/ships/ai/game_path_manager.h"
#include "devtests/key_trial.h"
#include "run/effects/one_shot_effect.h"

// Scratch behaviours that drive one part of the game on its own.
namespace corvallen {

class Camera;
class GamePlayRangeDisplayer;
class GameStageEnemyObject;
class ShipSelectShipAttackDisplayer;
class SubmarineStartBoosterReadyEffectObject;

/// Strews the scene's path grid with obstacles, at its first frame and on R.
class PathTest : public KeyTrial {
public:
    /// The radius of the sphere that marks each node of `Path`.
    static constexpr float kPathMarkRadius = 0.2f;
    const GamePathManager::PathNode* Path = nullptr;

    PathTest() : KeyTrial(Key::R) {}

    /// Where a viewer should mark the nodes of `Path`, from its end to its start.
    std::vector<Vec3> PathMarks() const;

    void OnFirstFrame() override { Try(); }

private:
    void Try() override;
};

/// Logs the shortest way through a small graph.
class dijkstra_test_code : public KeyTrial {
public:
    int StartIndex = 1;
    int EndIndex = 2;

    void OnCreate() override;

private:
    void Try() override;

    DijkstraGraphManager m_Graph;
};

/// Starts a gathering effect.
class efefefefefef : public KeyTrial {
public:
    SubmarineStartBoosterReadyEffectObject* asdasd = nullptr;

private:
    void Try() override;
};

/// Pushes an enemy away from each click.
class enemyforcecreator : public Component {
public:
    Camera* m_Camera = nullptr;
    GameStageEnemyObject* m_Enemy = nullptr;

    void OnFrame() override;
};

/// Steps the enemy on its node without a stage.
class testmover : public Component {
public:
    void OnFirstFrame() override;
    void OnFixedStep() override;

private:
    GameStageEnemyObject* m_Enemy = nullptr;
};

/// Keeps a range circle at a radius.
class rangedisplayertest : public Component {
public:
    GamePlayRangeDisplayer* Range = nullptr;
    float m_TargetRange = 0;

    void OnFrame() override;
};

/// Fires a ship's attack preview at an interval.
class shipattackdisplaytester : public Component {
public:
    ShipSelectShipAttackDisplayer* m_Displayer = nullptr;
    float displaytime = 2;

    void OnFrame() override;

private:
    float displaytimer = 0;
};

/// An enemy's death made of particles instead of cells. When its time is up the particles stop and it goes back to
/// the pool.
class EnemyDeadEffectObjectTest : public OneShotEffect {
public:
    ParticleSystem* m_Particle = nullptr;

    void ResetEffectObject(Vec3 createPosition) override;
    void StartAction() override;

protected:
    void TimeUp() override;
};

}  // namespace corvallen
