/*
 * Sets up a small battle that the stage tests share: service managers, camera, effects, bullets,
 * items, markers, the stage and a moored flagship. A test adds escorts and enemies through the
 * helpers, then advances time with `Play`, which runs a physics step before the stage's own tick.
 * It reads the outcome straight from the ships' fields or from the children shown below a manager.
 * The managers have to exist before the world is built, and the stage needs the camera, the
 * markers and the flagship in turn.
 */
#pragma once

#include "battle/effects/game_play_fx_manager.h"
#include "battle/ships/bullets/game_bullet_manager.h"
#include "battle/ships/escort/player_sub_ship.h"
#include "battle/ships/flagship/player_ship.h"
#include "battle/ships/fleet/team.h"
#include "battle/stage/enemy_notifiers.h"
#include "battle/stage/game_stage_manager.h"
#include "battle/stage/stage_item_manager.h"
#include "data/game_balance_data_manager.h"
#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"
#include "scenes/battle/bullet_templates.h"
#include "scenes/battle/enemy_templates.h"
#include "scenes/battle/ship_templates.h"
#include "scenes/battle/stage_layout.h"
#include "support/engine_test.h"

namespace corvallen {

// Compares x and y only, so a Vec3 may be matched against a Vec2 and its layer depth does not
// matter.
MATCHER_P(IsAt, expected, fmt::format("is at ({}, {})", expected.x, expected.y)) {
    *result_listener << fmt::format("({}, {})", arg.x, arg.y);
    return glm::distance(Vec2(arg), Vec2(expected)) < 0.01f;
}

/// The battle's world on an open sea and an empty balance, with the test in place of the controller. The flagship lies
/// still at the origin; it can be hit, but does nothing itself.
class ArenaTest : public EngineTest {
protected:
    static constexpr float kFleetHealth = 1000;
    static constexpr float kStep = Time::kFixedStep;

    ArenaTest() {
        Node& hub = SceneRoot().AddChild("Hub");
        // The node sleeps until its components are all in place, so none of them wakes while
        // another is still absent.
        hub.SetActive(false);
        hub.Add<Managers>();
        hub.Add<GameBalanceDataManager>();
        hub.Add<UserDataManager>();
        hub.Add<AudioManager>();
        hub.SetActive(true);

        Node& world = SceneRoot().AddChild("World");
        world.SetActive(false);
        m_View.emplace(BuildBattleCamera(world));
        m_Effects = &BuildEffects(world);
        m_Bullets = &BuildBulletManager(world);
        m_Items = &BuildStageItems(world);
        Node& canvas = world.AddChild("Canvas");
        canvas.Add<Canvas>();
        m_Markers = &BuildStageMarkers(canvas, m_View->camera);
        m_Stage = &BuildStage(world, m_View->camera, *m_Markers);
        world.SetActive(true);

        ShipStatInfo stats;
        m_Flagship = &Instantiate(FlagshipTemplates().at(GamePlayerShipType::PANOKSEON));
        m_Flagship->Init(stats, kTeamPlayer);
        // Comes after `Init`, because it replaces the health that the stats gave.
        Moor(*m_Flagship, {0, 0});
        // Later escorts are only pushed into `m_Escorts`; `SetFleet` is not called again for them.
        m_Stage->SetFleet(*m_Flagship, m_Escorts);
    }

    static GameBalanceDataManager& Balance() { return *Managers::GameBalanceData(); }

    /// Builds a piece of the scene as a layout does: asleep until it is complete.
    template <class Build, class... Args>
    static auto& Lay(Build build, Args&... args) {
        // Any further arguments are taken by reference, so a camera is handed on and not copied.
        Node& root = SceneRoot().AddChild("Piece");
        root.SetActive(false);
        auto& piece = build(root, args...);
        root.SetActive(true);
        return piece;
    }

    static void Moor(FleetShip& ship, Vec2 place) {
        // Switches off the ship component alone, not its node, which is why bullets and rams still
        // reach it.
        ship.SetEnabled(false);
        ship.SetMaxHealth(kFleetHealth);
        ship.m_CurHealth = kFleetHealth;
        ship.SetPosition({place, Constant::VX730_ObjectLayer_PlayerShip});
    }

    PlayerSubShip& AddEscort(Vec2 place) {
        auto& escort = Instantiate(EscortTemplates().at(GamePlayerSubShipType::ATTACK_FRONT));
        escort.Init({}, 1, kTeamPlayer, *m_Flagship);
        Moor(escort, place);
        m_Escorts.push_back(&escort);
        return escort;
    }

    /// An enemy that neither moves nor turns. Its charge is full in its 3rd step.
    static StageEnemyData Record(EnemyKind kind) {
        StageEnemyData record;
        record.Index(static_cast<int>(kind));
        record.EnemyType(static_cast<int>(kind));
        record.Health(100);
        record.Weight(2);
        // One unit of charge per step: 1, 2, then 3, which is the first value above 2.3.
        record.SpecialGaugeSpeed(1 / kStep);
        record.SpecialGaugeMax(2.3f);
        // The three values differ from each other and from the crash damages, so an expected
        // number tells which field it came from.
        record.SpecialEffectValue(12);
        record.SpecialEffectValue2(6);
        record.SpecialEffectValue3(2);
        record.PlayerCrashDamage(7);
        record.SelfCrashDamage(3);
        return record;
    }

    /// Its bow points towards -y.
    GameStageEnemyObject& AddEnemy(const StageEnemyData& record, Vec2 place, bool marked = false) {
        GameStageEnemyObject& enemy = *m_Stage->SpawnEnemy(record, marked);
        // `SpawnEnemy` leaves the counting to its caller. A marked ship counts as a wave target,
        // the others as random ships.
        ++(marked ? m_Stage->CurStageRemainTarget : m_Stage->CurSpawnShipNumb);
        // Replaces the random place that spawning chose.
        enemy.SetPosition({place, 0});
        return enemy;
    }
    GameStageEnemyObject& AddEnemy(EnemyKind kind, Vec2 place) { return AddEnemy(Record(kind), place); }

    /// Steps with a play tick; `RunSteps` gives steps without one. Bullets stay where they were fired.
    void Play(int steps = 1) {
        while (steps-- > 0) {
            RunSteps();
            m_Stage->Process(kStep);
        }
    }

    template <class T>
    static std::vector<T*> ShownBelow(const Component& parent) {
        std::vector<T*> shown;
        for (const auto& child : parent.GetNode().Children()) {
            // Looks at direct children only and at their own active flag, in child order, which
            // tests rely on when they index the result.
            if (T* match = child->Get<T>(); match && child->IsActiveSelf()) shown.push_back(match);
        }
        return shown;
    }

    std::vector<std::string> FloatingTexts() const {
        std::vector<std::string> texts;
        for (const auto* effect : ShownBelow<GamePlayFontFX>(*m_Effects)) texts.push_back(effect->m_TextMesh->Text());
        return texts;
    }

    // Optional because the camera can only be built inside the constructor, once the world node
    // exists.
    std::optional<BattleCamera> m_View;
    GamePlayFXManager* m_Effects;
    GameBulletManager* m_Bullets;
    StageItemManager* m_Items;
    GameStageEnemyNotifierManager* m_Markers;
    GameStageManager* m_Stage;
    PlayerShip* m_Flagship;
    std::vector<PlayerSubShip*> m_Escorts;
};

}  // namespace corvallen
