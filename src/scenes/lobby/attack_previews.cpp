/*
 * Builds one small animated ship per armament, with its shots and smoke, for showing how each ship
 * attacks. Armaments is the data table; BuildAttackPreviews walks it in order, and BuildPreview
 * turns each entry into a hidden node with a wake, a hull and guns. The displayer component on
 * that node collects the bullets and smoke puffs that AddGun makes. The returned pointers refer to
 * components in the node tree, so they last no longer than their nodes.
 */
#include <fmt/format.h>

#include "engine/anim/sprite_animator.h"
#include "lobby/select/ship_attack_preview.h"
#include "scenes/lobby/select_parts.h"

namespace corvallen {
namespace {

/// UI units to a unit of the battle, in which a preview is laid out.
constexpr float kPreviewScale = 25;

struct Shot {
    std::string_view sprite;
    float speed;
};
constexpr Shot kBall{"bullet_player", 2.4f};
constexpr Shot kArrow{"bullet_arrow", 3};
constexpr Shot kMine{"bomb_red", 0.6f};
constexpr Shot kFlame{"bullet_fire", 2};

struct Gun {
    Vec2 at;
    // In degrees from straight ahead: -90 fires to starboard and 180 astern.
    float angle = 0;
    Shot shot = kBall;
};

struct Armament {
    // For guns on the centre line. In `pairs` such a gun would be doubled on the same spot.
    std::vector<Gun> guns;
    /// Each of these stands to starboard, and has a twin to port.
    std::vector<Gun> pairs;
    bool breathesFire = false;
};

std::vector<Armament> Armaments() {
    const Gun bow{{0, 1.2f}};
    const Gun mine{{0, -1.15f}, 180, kMine};
    const std::vector<Gun> broadside{{{0.7f, 0.3f}, -90}, {{0.7f, -0.3f}, -90}};
    std::vector<Gun> arrows;
    for (const float y : {0.42f, 0.14f, -0.14f, -0.42f}) arrows.push_back({{0.62f, y}, -90, kArrow});
    // The position in this list is the ship's number, counted from 1, and it picks the hull's
    // sprites. Reordering entries would give ships each other's guns.
    return {
        {.pairs = {{{0.2f, 1.16f}}}},
        {.pairs = broadside},
        {.guns = {bow}, .pairs = broadside},
        {.guns = {bow, mine}, .pairs = broadside},
        {.guns = {bow}, .pairs = {{{0.21f, 1.07f}, -16}, {{0.41f, 0.98f}, -32}}},
        {.guns = {bow}, .pairs = arrows},
        {.pairs = {{{0.27f, 1.04f}}}},
        {.guns = {mine}, .pairs = broadside, .breathesFire = true},
    };
}

Sprite& AddSprite(Node& parent, std::string name, Vec2 at, std::string_view sprite) {
    return parent.AddChild(std::move(name), at).Add<Sprite>(Atlases::World(), sprite);
}

SpriteAnimator& AddFrames(Node& parent, std::string name, Vec2 at, std::string_view stem, int count, bool loop) {
    const SpriteClip clip{.name = "Play", .frames = NumberedFrames(stem, count), .framesPerSecond = 9, .loop = loop};
    // The first frame serves as the sprite's picture until the animator runs, so a clip needs at
    // least one frame.
    Sprite& sprite = AddSprite(parent, std::move(name), at, clip.frames.front());
    auto& animator = sprite.GetNode().Add<SpriteAnimator>(sprite, std::vector{clip});
    animator.m_PlayOnShow = true;
    return animator;
}

void AddGun(ShipSelectShipAttackDisplayer& preview, const Gun& gun) {
    Node& shot = kit::Hide(AddSprite(preview.GetNode(), "Shot", gun.at, gun.shot.sprite));
    shot.SetLocalAngle(gun.angle);
    auto& bullet = shot.Add<ShipSelectShipBullet>();
    bullet.m_Speed = gun.shot.speed;
    // Each gun adds one entry to this list and one to the smoke list below, so the same index in
    // both means the same gun. Keep the two in step.
    preview.m_ShipBulletList.push_back(&bullet);

    SpriteAnimator& smoke = AddFrames(preview.GetNode(), "Smoke", gun.at, "fx_smoke", 6, false);
    // The smoke has PlayOnShow set and does not loop, so showing the node is what plays the puff,
    // once each time.
    kit::Hide(smoke);
    preview.m_SmokeAnimationList.push_back(&smoke);
}

void AddBreath(Node& preview) {
    // The flames share one starting point; delays 0.15 apart turn them into a stream. They are not
    // hidden singly and do not enter the bullet list.
    for (const float delay : {0.1f, 0.25f, 0.4f, 0.55f, 0.7f}) {
        Sprite& flame = AddSprite(preview, "Flame", {0, 1.4f}, kFlame.sprite);
        auto& fire = flame.GetNode().Add<ShipSelectShipBulletFire>();
        fire.m_Sprite = &flame;
        fire.m_DelayTime = delay;
        fire.m_Speed = kFlame.speed;
    }
}

ShipSelectShipAttackDisplayer& BuildPreview(kit::Parent parent, int ship, const Armament& armament) {
    Node& node = kit::Hide(kit::Group(parent, fmt::format("Preview{}", ship)));
    // Everything below is placed in battle units and enlarged here: a gun at 0.7 ends up 17.5 UI
    // units from the middle.
    node.SetLocalScale(kPreviewScale);
    ShipSelectShipAttackDisplayer& preview = node.Add<ShipSelectShipAttackDisplayer_Type1>();
    // The wake comes before the hull, and the guns after both, so that the hull covers the wake
    // and the shots lie on top.
    AddFrames(node, "Wake", {0, -0.85f}, "wake", 4, true);
    AddFrames(node, "Hull", {0, 0}, fmt::format("player_ship_{}", ship), 4, true);

    for (const Gun& gun : armament.guns) AddGun(preview, gun);
    for (const Gun& gun : armament.pairs) {
        AddGun(preview, gun);
        // The twin mirrors both the place and the angle: a gun at 0.21 turned by -16 gets a
        // partner at -0.21 turned by 16.
        AddGun(preview, {{-gun.at.x, gun.at.y}, -gun.angle, gun.shot});
    }
    if (armament.breathesFire) AddBreath(node);
    return preview;
}

}  // namespace

std::vector<ShipSelectShipAttackDisplayer*> BuildAttackPreviews(kit::Parent parent) {
    std::vector<ShipSelectShipAttackDisplayer*> previews;
    int ship = 1;
    for (const Armament& armament : Armaments()) previews.push_back(&BuildPreview(parent, ship++, armament));
    return previews;
}

}  // namespace corvallen
