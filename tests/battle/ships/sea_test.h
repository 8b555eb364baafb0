/*
 * Sets up a quiet battle in which tests place ships, enemies, rocks and bare targets by hand. The
 * fixture enters a real stage, then stops its routines and hides the background and the flagship.
 * Ships and enemies are cloned from the game's own templates but get round figures, so that
 * expected values can be worked out by eye. Time passes only when a test processes a ship itself
 * or runs the engine by fixed steps.
 */
#pragma once

#include "battle/effects/background_manager.h"
#include "battle/layers.h"
#include "battle/ships/bullets/game_bullet_manager.h"
#include "battle/stage/game_stage_enemy_object.h"
#include "engine/contacts/collider.h"
#include "engine/render/label.h"
#include "foundation/constant_codes.h"
#include "scenes/battle/enemy_templates.h"
#include "scenes/battle/ship_templates.h"
#include "support/battle_test.h"

namespace corvallen {

// Compares in the plane with a tolerance of 0.001 and prints the actual place when it fails.
MATCHER_P2(IsAt, x, y, fmt::format("is at ({}, {})", x, y)) {
    *result_listener << fmt::format("which is ({}, {})", arg.x, arg.y);
    return PlaneDistance(arg, Vec3(x, y, 0)) < 1e-3f;
}

/// The battle scene as an empty sea on which nothing moves but what the test steps. Ships get round figures.
class SeaTest : public BattleTest {
protected:
    static constexpr float kStep = Time::kFixedStep;
    static constexpr float kDepth = Constant::VX730_ObjectLayer_PlayerShip;
    static constexpr float kHealth = 100, kSpeed = 4, kTurn = 150, kDamage = 40, kPush = 6, kRange = 10;
    static constexpr float kRamDamage = 10, kRamPush = 5;

    // The stage has to be entered first, since the battle and the flagship used below belong to
    // it. The flagship is only deactivated, not destroyed, because LaunchEnemy still passes it to
    // Init.
    SeaTest() {
        EnterStage(2);
        Battle().StopAllRoutines();
        Battle().m_BackgroundManager->SetActive(false);
        Flagship().SetActive(false);
        AddEnemyTemplates(m_EnemyTemplates);
    }

    /// Bow up, reloading in one second.
    static PlayerShip& Launch(int index = 1, Vec2 place = {0, 0}, int team = kTeamPlayer) {
        ShipStatInfo stats;
        SetHull(stats);
        // A gauge of 1 that fills at 1 per second is what makes the reload last one second.
        stats.AttackGaugeSpeed = stats.AttackMaxGauge = 1.0f;
        stats.BulletDamage = kDamage;
        stats.BulletPushForce = kPush;
        // This figure acts as the reach of the guns: flagship kind 1 fires at a target 5 away but
        // not at one 10 away.
        stats.BulletSpeed = kRange;
        PlayerShip& ship = Instantiate(FlagshipTemplates().at(GamePlayerShipType{index}));
        ship.Init(stats, team);
        // Placing comes after Init, so that the position and heading asked for are the last ones
        // set.
        Place(ship, place);
        return ship;
    }

    // The escort takes its side from its owner and is entered in the fleet list of that side, as
    // code that walks these lists must be able to find it.
    static PlayerSubShip& LaunchEscort(int index, PlayerShip& owner, Vec2 place) {
        SubShipStatInfo stats;
        SetHull(stats);
        stats.SpecialGaugeSpeed = stats.SpecialGaugeMax = 1.0f;
        // The three special values serve here as damage, reach and push, in that order.
        stats.SpecialEffectValue = kDamage;
        stats.SpecialEffectValue2 = kRange;
        stats.SpecialEffectValue3 = kPush;
        PlayerSubShip& escort = Instantiate(EscortTemplates().at(GamePlayerSubShipType{index}));
        escort.Init(stats, 1, owner.TeamIndex, owner);
        Place(escort, place);
        (owner.TeamIndex == kTeamPlayer ? Fleets().m_SubShipList : Fleets().m_OppSubShipList).push_back(&escort);
        return escort;
    }

    /// A skiff that does no harm.
    GameStageEnemyObject& LaunchEnemy(Vec2 place) {
        StageEnemyData data;
        data.Health(static_cast<int>(kHealth));
        GameStageEnemyObject& enemy =
            *TakeOrClone(m_EnemyTemplates, m_FreeEnemies, static_cast<int>(EnemyKind::Normal), SceneRoot());
        enemy.SetActive(true);
        enemy.Init(Flagship(), data, false);
        enemy.SetPosition({place, kDepth});
        return enemy;
    }

    static Node& AddRock(Vec2 place) {
        Node& rock = SceneRoot().AddChild("Rock", place);
        rock.SetLayer(Layers::kObstacle);
        rock.Add<CircleCollider>(1.0f);
        return rock;
    }

    /// A mere point to shoot at, so many degrees to port of the bow.
    static Node& AddTarget(FleetShip& ship, float bearing, float distance) {
        // The bearing is measured from straight up, not from the ship's current heading, so it
        // matches the bow only while the ship still points up as Place left it. For a ship at (0,
        // 0), bearing 90 and distance 5 give (-5, 0).
        Node& target = SceneRoot().AddChild("Target", ship.Position() + Rotated(kUp, bearing) * distance);
        ship.AddTarget(target);
        return target;
    }

    static GameBulletManager& Bullets() { return *GameBulletManager::Instance(); }
    static void ClearBullets() {
        for (GameBulletObject* bullet : Bullets().ActiveBullets()) Bullets().BulletGoneEvent(*bullet);
    }

    /// Runs the engine through that many fixed steps, calling `tick` after each as the battle does.
    void RunSteps(int count, const std::function<void()>& tick = {}) {
        while (count-- > 0) {
            // A frame need not contain a fixed step, so frames are run until the step counter
            // moves.
            for (const auto before = Time::StepCount(); Time::StepCount() == before;) m_Driver->RunFrame();
            if (tick) tick();
        }
    }

    /// A floating number with that text is shown.
    static bool Floats(std::string_view text, const Node& node = SceneRoot()) {
        // An inactive node hides its whole branch, so a label that is switched off or sits below a
        // node that is does not count. The text must match in full.
        if (!node.IsActiveInHierarchy()) return false;
        if (const auto* label = node.Get<Label>(); label && label->Text() == text) return true;
        return std::ranges::any_of(node.Children(), [&](const auto& child) { return Floats(text, *child); });
    }

private:
    // A template, because flagship and escort figures are separate types that share these field
    // names.
    static void SetHull(auto& stats) {
        stats.Health = kHealth;
        stats.MaxMoveSpeed = kSpeed;
        stats.MoveForce = 5.0f;
        stats.MaxRotationSpeed = kTurn;
        stats.PushDamage = kRamDamage;
        stats.PushForce = kRamPush;
    }
    static void Place(FleetShip& ship, Vec2 place) {
        ship.SetPosition({place, kDepth});
        ship.m_LookingVector = kUp;
    }

    PoolTemplates<GameStageEnemyObject> m_EnemyTemplates;
    FreeObjects<GameStageEnemyObject> m_FreeEnemies;
};

}  // namespace corvallen
