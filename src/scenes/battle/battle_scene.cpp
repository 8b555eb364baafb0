/*
 * Assembles the battle under one root and wires its parts together by pointer. The camera is built
 * early because the arena, stage, markers and rocket effect take it as an argument. GameManager is
 * then created and given each part as it is built. The HUD comes last, since it needs the game,
 * the steering and the arena, and two of its parts go back to the game.
 */
#include "battle/effects/camera_follower.h"
#include "battle/effects/game_play_fx_manager.h"
#include "battle/effects/scenery.h"
#include "battle/game_manager.h"
#include "battle/game_player_manager.h"
#include "battle/ships/flagship/player_ship.h"
#include "battle/ships/input/player_controller.h"
#include "scenes/battle/bullet_templates.h"
#include "scenes/battle/hud_layout.h"
#include "scenes/battle/ship_templates.h"
#include "scenes/battle/stage_layout.h"
#include "scenes/common/scene_services.h"
#include "scenes/kit/basics.h"
#include "scenes/layouts.h"

namespace corvallen {
namespace {

// Enemies come from the upper half of the arena, and the opponent starts there too.
constexpr Vec2 kPlayerStart{0, -5};
constexpr Vec2 kOpponentStart{0, 14};

/// How far a hit on the flagship jolts the whole picture.
constexpr float kHitJolt = 0.09f;

// Wraps a flagship template in one that builds the same ship and then subscribes to its damage.
// The original is moved into the closure, but the picture is held by reference and must outlive
// the template and its ships.
Template<PlayerShip> JoltingWhenHit(Template<PlayerShip> build, Jolt& picture) {
    return [build = std::move(build), &picture](Node& root) -> PlayerShip& {
        PlayerShip& flagship = build(root);
        flagship.DamagedEvent.Add(picture, [&picture](PlayerShip& ship, float) {
            // The team is read at the moment of the hit, not at building, so it may be assigned
            // after the template has run.
            if (ship.TeamIndex == kTeamPlayer) picture.Strike(kHitJolt);
        });
        return flagship;
    };
}

GamePlayerManager& BuildFleets(Node& root, CameraFollower& follower, Jolt& picture) {
    Node& node = root.AddChild("Fleets");
    auto& fleets = node.Add<GamePlayerManager>();
    fleets.SpawnTransformList = {&node.AddChild("PlayerStart", kPlayerStart)};
    fleets.OppSpawnTransformList = {&node.AddChild("OpponentStart", kOpponentStart)};
    fleets.m_PlayerShipObjectList = FlagshipTemplates();
    // The entry is bound by reference, so the wrapped template replaces it in the list. It is
    // passed on by value, which keeps the plain template alive inside the new one.
    for (auto& [type, build] : fleets.m_PlayerShipObjectList) build = JoltingWhenHit(build, picture);
    fleets.m_PlayerSubShipObjectList = EscortTemplates();
    fleets.m_GamePlayCamera = &follower;
    // Puts the camera over the player's start at once, at (0, -5), so that it need not travel
    // there from the origin.
    follower.GetNode().SetLocalPosition({kPlayerStart, 0});
    return fleets;
}

}  // namespace

void BuildBattleScene(Node& root) {
    AddSceneServices(root);
    auto& picture = root.Add<Jolt>();
    BuildPathManager(root);
    // The bundle is a local, but its members refer to components in the scene, so the addresses
    // taken from it below stay valid after this function returns.
    const BattleCamera view = BuildBattleCamera(root);
    BackgroundManager& arena = BuildArena(root, view.camera);
    // The effects are drawn by the battle camera itself, so each pair is that camera twice.
    GamePlayFXManager& effects = BuildEffects(root);
    effects.m_ExplosionGamePlayCamera = effects.m_ExplosionFXCamera = &view.camera;
    effects.m_GamePlayCamera = effects.m_FXCamera = &view.camera;
    BuildStageItems(root);

    Node& controller = root.AddChild("GameManager");
    auto& game = controller.Add<GameManager>();
    auto& steering = controller.Add<PlayerController_Touch2>();
    game.m_PlayerController = &steering;
    game.m_GamePlayCamera = &view.camera;
    game._cameraShakeScript = &view.shake;
    game.m_BackgroundManager = &arena;
    game.m_Fleets = &BuildFleets(root, view.follower, picture);
    game.m_GameBulletObjectManager = &BuildBulletManager(root);
    game.m_ShoutEffect = &BuildShout(root);
    game.m_SingijeonEffect = &BuildSingijeon(root, view.camera);
    game.m_FeverEffect = &BuildWhirlpool(root);
    game.m_FeverEffect2 = &BuildWhirlpool(root);
    // Handed over as a function and not called here, unlike the effects above, which are built
    // now.
    game._readyGoAlertObjectGameObject = BuildReadyGoAlert;
    game.boosterBgSprite = &controller.AddChild("BoosterBackground");
    game._objBoosterTime_Effect = &controller.AddChild("BoosterTimeEffect");

    Node& canvas = kit::Screen(root);
    // The markers are an argument of BuildStage, so they are built on the canvas before the stage
    // itself, and before the rival marker and the HUD.
    game._GameStageManager = &BuildStage(root, view.camera, BuildStageMarkers(canvas, view.camera));
    game.m_EnemyNotifier = &BuildRivalMarker(canvas, view.camera);
    // While the HUD is being built, the game's tutorial and return warning are not yet assigned;
    // the two lines below do that.
    const BattleHud hud = BuildBattleHud(canvas, game, steering, arena);
    game.m_TutorialManager = &hud.tutorial;
    game.m_ReturnToBattleWarningAnimation = &hud.returnWarning;
}

}  // namespace corvallen
