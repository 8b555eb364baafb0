/*
 * Dresses ships with their sprites and effects: the hull's clips, the water round it, the sinking
 * wreck, fire, damage flashes, muzzles and range circle. Dress does the part common to DressHull
 * and DressFlagship and returns the water frame, to which each adds its own waves. What belongs to
 * a floating ship hangs under m_Afloat, apart from the wreck. AddDamageLooks puts its fire there,
 * so it must come after DressHull or DressFlagship.
 */
#include "scenes/battle/hull_parts.h"

#include <fmt/core.h>

#include "battle/effects/scenery.h"
#include "battle/ships/animation/game_play_range_displayer.h"
#include "battle/ships/animation/ship_animation.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/sprite_animator.h"
#include "scenes/battle/world_parts.h"

namespace corvallen {
namespace {

/// The hull that the water sprites are drawn for.
constexpr Vec2 kModelHull{0.92f, 2};
/// Deep enough for a fleet ship's wake to pass under an enemy's hull.
constexpr float kWaterDepth = 1.2f;
// Deeper than the water at 1.2, so the circle passes beneath the wakes.
constexpr float kRangeDepth = 1.4f;

constexpr int kLoopFrames = 4;
constexpr float kLoopRate = 8;
constexpr float kHardRowingRate = 14;
constexpr int kSinkFrames = 8;
// Its alpha is 0, so tinting the wreck towards it also fades the wreck out.
constexpr Color kDrowned = Color::Hex(0x1d4a63, 0);

constexpr float kFireDepth = -0.1f;
constexpr Color kSoot = Color::Hex(0x3a3440, 0.9f);
// A whirlpool grinds off less than this in a step, and would keep the hull lit.
constexpr float kLeastFeltDamage = 1;
constexpr float kHullJolt = 0.11f;

constexpr float kSideWaveX = 0.55f;
constexpr float kOarSplashX = 0.74f;
constexpr Vec2 kBow{0, 1};
constexpr Vec2 kStern{0, -0.85f};

SpriteClip Loop(std::string name, std::string_view frames, float rate = kLoopRate) {
    return {std::move(name), NumberedFrames(frames, kLoopFrames), rate, true};
}

SpriteAnimator& AddAnimated(Node& node, SpriteClip clip) {
    auto& animator = node.Add<SpriteAnimator>(node.Add<Sprite>(Atlases::World()), std::vector{std::move(clip)});
    animator.m_PlayOnShow = true;
    return animator;
}

/// What lies to port is mirrored.
SpriteAnimator& AddWater(Node& water, const std::string& frames, Vec2 position, float rate = kLoopRate) {
    Node& node = water.AddChild(frames, position);
    if (position.x < 0) node.SetLocalScale({-1, 1});
    return AddAnimated(node, Loop(frames, frames, rate));
}

/// The frame in which the model hull lies with its bow up.
Node& AddWaterFrame(Node& afloat, const HullLook& look) {
    Node& water = afloat.AddChild("Water", Vec3(0, 0, kWaterDepth));
    // Stretches width and length apart, so children can be placed by the model hull. A ship 1.84
    // by 4 gets a scale of {2, 2}, which puts kBow, at y 1, at y 2, half the ship's length ahead.
    water.SetLocalScale(look.size / kModelHull);
    // Half a turn brings the bow wave and the wake to the right ends of a hull drawn bow down.
    if (look.bowDown) water.SetLocalAngle(180);
    return water;
}

Node& AddWreck(Node& parent, const HullLook& look) {
    Node& wreck = parent.AddChild("Wreck");
    Node& foam = wreck.AddChild("Foam", Vec3(0, 0, kWaterDepth));
    // Scaled by length alone, so the foam keeps its proportions: a ship 4 long gives 2.4.
    foam.SetLocalScale(look.size.y / kModelHull.y * 1.2f);
    // Eight frames at eight a second last one second, just as long as the clip below.
    AddAnimated(foam, {"Sink", NumberedFrames("sink", kSinkFrames), kSinkFrames});
    Node& hull = wreck.AddChild("Hull");
    hull.Add<Sprite>(Atlases::World(), look.frames + "_0");

    auto& player = wreck.Add<ClipPlayer>();
    player.m_PlayOnShow = true;
    // The hull shrinks, turns and fades in 0.9 seconds, while the foam holds until 0.8 and is gone
    // at 1, after the hull.
    player.AddClip("Sink")
        .Scale(hull, {{0, 1}, {0.9f, 0.55f}})
        .Turn(hull, {{0, 0}, {0.9f, 20}})
        .Colour(hull, {{0, kWhite}, {0.3f, kGrey}, {0.9f, kDrowned}})
        .Fade(foam, {{0, 1}, {0.8f, 1}, {1, 0}});
    // Hidden until the ship sinks; showing the node is what starts the clip and the foam.
    wreck.SetActive(false);
    return wreck;
}

/// The part that every ship has; it gives the frame for further water.
Node& Dress(ShipAnimation& animation, const HullLook& look, std::vector<SpriteClip> clips) {
    Node& node = animation.GetNode();
    clips.insert(clips.begin(), Loop(animation.IdleClip(), look.frames));
    // The wreck takes the hull's place.
    clips.push_back({ShipAnimation::kDeadClip, {""}});
    animation.m_ShipAnimation = &node.Add<SpriteAnimator>(node.Add<Sprite>(Atlases::World()), std::move(clips));
    animation.m_Wreck = &AddWreck(node, look);
    animation.m_Afloat = &node.AddChild("Afloat");

    Node& water = AddWaterFrame(*animation.m_Afloat, look);
    AddWater(water, "wake", kStern);
    return water;
}

/// A flame that stays upright, and smoke that the ship leaves behind.
Node& AddFire(Node& afloat, Vec2 hull) {
    Node& fire = afloat.AddChild("Fire", Vec3(0.15f * hull.x, 0.1f * hull.y, kFireDepth));
    // The square root tempers the growth: a hull four times as wide burns only twice as large.
    const float size = std::sqrt(hull.x);
    AddParticles(fire, "Smoke",
                 {.sprites = {"particle_smoke"},
                  .rate = 14,
                  .loop = true,
                  .playOnShow = true,
                  .speed = {0.1f, 0.3f},
                  .life = {0.7f, 0.9f},
                  .size = {0.6f * size, 0.8f * size},
                  .endSizeFactor = 2,
                  .angle = {-180, 180},
                  .gravity = {0.6f, 1.6f},
                  .startColor = kSoot,
                  .endColor = kSoot.WithAlpha(0)});
    Node& upright = fire.AddChild("Upright");
    upright.Add<DrawnUpright>();
    AddLoop(upright, "Flame", "fire", kLoopFrames, kHardRowingRate, {0, 0.2f, 0}).SetScale(Vec2(size));
    // Starts unlit; DeckFire is given this node and the ship's health share.
    fire.SetActive(false);
    return fire;
}

}  // namespace

void DressHull(ShipAnimation& animation, const HullLook& look) {
    Node& water = Dress(animation, look, {});
    AddWater(water, "bow_wave", kBow);
    animation.m_WaveLAnimation = &AddWater(water, "side_wave", {-kSideWaveX, 0});
    animation.m_WaveRAnimation = &AddWater(water, "side_wave", {kSideWaveX, 0});
}

void DressFlagship(ShipAnimation_PlayerShip_Index& animation, const HullLook& look) {
    // Left and right use the idle frames too, at 14 a second instead of 8, for hard rowing.
    Node& water = Dress(animation, look,
                        {Loop(animation.LeftClip(), look.frames, kHardRowingRate),
                         Loop(animation.RightClip(), look.frames, kHardRowingRate)});
    animation.m_WaveAnimationList = {&AddWater(water, "side_wave", {-kSideWaveX, 0}),
                                     &AddWater(water, "bow_wave", kBow),
                                     &AddWater(water, "side_wave", {kSideWaveX, 0})};
    // In the same order as the wave list: port, bow, starboard.
    animation.m_RowAnimationList = {&AddWater(water, "oar_splash", {-kOarSplashX, 0}, kHardRowingRate).GetNode(),
                                    &AddWater(water, "bow_wave", kBow, kHardRowingRate).GetNode(),
                                    &AddWater(water, "oar_splash", {kOarSplashX, 0}, kHardRowingRate).GetNode()};
    // This is the bow wave. Its scale can be overwritten since it is not mirrored; on index 0 this
    // would undo the flip to port.
    animation.m_RowAnimationList[1]->SetLocalScale(1.3f);

    animation.m_tempshadow = &animation.m_Afloat->AddChild("Shadow");
    animation.m_tempshadow->Add<Sprite>(Atlases::World(), "ship_shadow");
}

std::function<void(float)> AddDamageLooks(ShipAnimation& animation, Vec2 hull, std::function<float()> healthShare) {
    animation.m_Afloat->Add<DeckFire>(AddFire(*animation.m_Afloat, hull), std::move(healthShare));
    auto& flash = animation.GetNode().Add<HitFlash>();
    auto& jolt = animation.GetNode().Add<Jolt>();
    // Holds references to both components, so the function must not be called once the ship's node
    // is gone.
    return [&flash, &jolt](float damage) {
        if (damage < kLeastFeltDamage) return;
        flash.Flash();
        jolt.Strike(kHullJolt);
    };
}

// The result keeps the order of the muzzles given, and the names count from Muzzle_0; no muzzles
// give an empty list.
std::vector<Node*> AddMuzzles(Node& ship, std::span<const Muzzle> muzzles) {
    std::vector<Node*> nodes;
    for (const Muzzle& muzzle : muzzles) {
        Node& node = ship.AddChild(fmt::format("Muzzle_{}", nodes.size()), muzzle.position);
        node.SetLocalAngle(muzzle.angle);
        nodes.push_back(&node);
    }
    return nodes;
}

GamePlayRangeDisplayer& AddRangeCircle(Node& ship, Color color) {
    Node& node = ship.AddChild("Range", Vec3(0, 0, kRangeDepth));
    auto& displayer = node.Add<GamePlayRangeDisplayer>();
    displayer.m_CircleSprite = &node.Add<Sprite>(Atlases::World(), "range_circle");
    displayer.m_CircleSprite->SetColor(color);
    return displayer;
}

}  // namespace corvallen
