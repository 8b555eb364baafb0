/*
 * Builds the camera, the stage, the items and the off-screen markers of the battle, each on a
 * named child of the node it is given. The builders take what they depend on by reference, which
 * fixes the order of calls: the camera comes first, then the stage markers, then the stage that
 * points to both. Items and markers are not placed here; their managers receive templates,
 * functions that furnish a node when one is needed.
 */
#include "scenes/battle/stage_layout.h"

#include "battle/effects/camera_follower.h"
#include "battle/effects/qx_camera_shake.h"
#include "battle/layers.h"
#include "battle/stage/enemy_notifiers.h"
#include "battle/stage/game_stage_manager.h"
#include "battle/stage/stage_item_manager.h"
#include "engine/contacts/collider.h"
#include "engine/render/camera.h"
#include "foundation/constant_codes.h"
#include "scenes/battle/enemy_templates.h"
#include "scenes/battle/world_parts.h"

namespace corvallen {
namespace {

constexpr float kViewHalfHeight = 10;
constexpr float kItemRadius = 0.45f;
// Afloat, but never hidden by a hull.
constexpr float kItemDepth = Constant::VX730_ObjectLayer_PlayerShip - 1;

constexpr std::pair<StageItemImageType, const char*> kItemSprites[] = {
    {StageItemImageType::HEAL, "item_heal"},
    {StageItemImageType::ATTACK_POWER, "item_attack_power"},
    {StageItemImageType::COIN, "item_coin"},
    {StageItemImageType::GOLD_BAR, "item_gold_bar"},
    // The balance gives this picture code to the shield.
    {StageItemImageType::HEALTH_INCREASE, "item_invincible"},
    {StageItemImageType::ATTACK_RATE, "item_attack_rate"},
};

// The lambda keeps the sprite name as a bare pointer, which works because the names in
// kItemSprites are string literals and last as long as the program. Pass no pointer to a temporary
// string.
Template<StageItem> ItemTemplate(StageItemImageType type, const char* sprite) {
    return [type, sprite](Node& root) -> StageItem& {
        root.SetName(sprite);
        root.SetLayer(Layers::kStageItem);
        root.Add<CircleCollider>(kItemRadius);
        root.Add<SmoothMotion>();
        auto& item = root.Add<StageItem>();
        item.m_ItemImageType = type;

        Node& ripple =
            AddWorldSprite(root, "Ripple", "ripple", {0, 0, Constant::VX730_ObjectLayer_BackgroundFX}).GetNode();
        // Both tweens last 1.4 seconds and so stay in step: the ripple has faded to nothing when
        // it reaches its widest, which hides the jump back to the small size. Change the two
        // durations together.
        ripple.Add<TweenScale>(Vec2{0.6f}, Vec2{1.6f}, RoundAndRound(1.4f));
        ripple.Add<TweenAlpha>(0.9f, 0.0f, RoundAndRound(1.4f));

        Node& badge = AddWorldSprite(root, "Badge", sprite, {0, 0, kItemDepth}).GetNode();
        // Scale and angle are tweened on the badge and not on the root, so the collider's node and
        // the ripple neither pop nor sway with it.
        badge.Add<TweenScale>(Vec2{0}, Vec2{1}, Popping(0.35f));
        badge.Add<TweenAngle>(-8.0f, 8.0f, ToAndFro(0.7f));
        return item;
    };
}

Template<> EdgeMarker(const char* sprite) {
    return [sprite](Node& root) -> Node& {
        root.SetName(sprite);
        // The nudge runs on a child, so it never overwrites the position of the root, which stays
        // free to be placed at the screen's edge. The 8 units are along the root's own x axis and
        // turn with it.
        Node& arrow = root.AddChild("Arrow");
        arrow.Add<Sprite>(Atlases::Ui(), sprite);
        arrow.Add<TweenPosition>(Vec2{0}, Vec2{8, 0}, ToAndFro(0.4f));
        return root;
    };
}

}  // namespace

// The follower moves a rig, and the shake moves the camera on it: neither undoes the other's work.
BattleCamera BuildBattleCamera(Node& root) {
    Node& rig = root.AddChild("CameraRig");
    auto& follower = rig.Add<CameraFollower>();
    auto& camera = rig.AddChild("Camera").Add<Camera>(kViewHalfHeight);
    auto& shake = rig.AddChild("Shake").Add<QXCameraShake>();
    shake.isShaking = false;
    return {camera, follower, shake};
}

StageItemManager& BuildStageItems(Node& root) {
    auto& items = root.AddChild("StageItems").Add<StageItemManager>();
    // Each picture type gets its own template, so a new item type needs only a new row in
    // kItemSprites.
    for (const auto& [type, sprite] : kItemSprites)
        items.m_StageItemObjectList.AddTemplate(type, ItemTemplate(type, sprite));
    return items;
}

GameStageManager& BuildStage(Node& root, Camera& camera, GameStageEnemyNotifierManager& markers) {
    auto& stage = root.AddChild("Stage").Add<GameStageManager>();
    stage.m_GameCamera = &camera;
    stage.m_GameStageEnemyNotifier = &markers;
    AddEnemyTemplates(stage.m_EnemyObjectList);
    return stage;
}

GameStageEnemyNotifierManager& BuildStageMarkers(Node& canvas, Camera& camera) {
    auto& markers = canvas.AddChild("StageMarkers").Add<GameStageEnemyNotifierManager>();
    markers.m_GameCamera = &camera;
    markers.m_MarkUIObject = EdgeMarker("offscreen_enemy");
    markers.m_ItemShipMarkUIObject = EdgeMarker("offscreen_item");
    return markers;
}

GameEnemyNotifier& BuildRivalMarker(Node& canvas, Camera& camera) {
    auto& marker = canvas.AddChild("RivalMarker").Add<GameEnemyNotifier>();
    marker.m_GameCamera = &camera;
    // The rival shares the arrow picture of ordinary enemies, but has a notifier of its own.
    marker.m_MarkUIObject = EdgeMarker("offscreen_enemy");
    return marker;
}

}  // namespace corvallen
