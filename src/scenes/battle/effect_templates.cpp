/*
 * Builds the battle's effects and its special attacks out of nodes, sprites, clips, particles and
 * sounds. BuildEffects hands the manager builder functions instead of finished effects; a builder
 * fills one root node with its component and stores pointers to the parts that the component
 * drives. The keyed templates for particles and gains hold their settings by value, since they can
 * run after the function that registered them has returned. BuildShout, BuildSingijeon and
 * BuildWhirlpool create their nodes at once under the given root. The small functions at the top
 * make clips and particle styles, which carry the timing the effects depend on.
 */
#include "battle/effects/collider_notifier.h"
#include "battle/effects/game_play_fx_manager.h"
#include "battle/effects/special_attack_effects.h"
#include "battle/layers.h"
#include "battle/ships/bullets/singijeon_bullet.h"
#include "engine/anim/sprite_animator.h"
#include "engine/render/label.h"
#include "foundation/audio/sound_cue.h"
#include "scenes/battle/bullet_templates.h"
#include "scenes/battle/stage_layout.h"
#include "scenes/battle/world_parts.h"

namespace corvallen {
namespace {

using Explosion = GamePlayExplosionFX_Type;
using Attack = GamePlayAttackFX_Type;
using Particle = GamePlayParticleFX_Type;
using Gain = GamePlayFXObject_Type;

// Sizes both the collider of BuildShout and the rings of SHOUT_FX, so what is seen stays in step
// with what is hit.
constexpr float kShoutRadius = 6;
constexpr float kWhirlpoolRadius = 3;
constexpr int kMissiles = 10;

constexpr Color kEmber = Color::Hex(0xffd76a);

/// A ship's blast is scaled to its hull: beyond this it is a flagship of the enemy's, which goes up with its stores.
constexpr float kBossBlast = 1.5f;
/// The blasts of an exploding boat and of an escort come with a boom of their own.
constexpr float kSmallBlastVolume = 0.7f;
/// Two whirlpools rise together, and both are heard.
constexpr float kWhirlpoolVolume = 0.7f;

// The name comes from the enum value through ClipName, and the frames are spread over the given
// seconds: 8 frames in 0.5 s make 16 frames a second.
template <class Type>
SpriteClip Clip(Type type, std::string_view stem, int frames, float seconds, bool loop = false) {
    return {std::string(ClipName(type)), NumberedFrames(stem, frames), static_cast<float>(frames) / seconds, loop};
}

SpriteAnimator& AddAnimator(Node& node, std::vector<SpriteClip> clips) {
    return node.Add<SpriteAnimator>(node.Add<Sprite>(Atlases::World()), std::move(clips));
}

/// Bits that tumble away from one point and slow down.
ParticleStyle Burst(std::vector<std::string> sprites, int count, Between speed, Between size, float life,
                    Color color = kWhite) {
    // Lives vary between 70% and 100% of the given one, so no bit outlasts it: 0.6 gives 0.42 to
    // 0.6 s. The initializers have to follow the order of ParticleStyle's fields.
    return {.sprites = std::move(sprites),
            .burst = count,
            .duration = 0,
            .speed = speed,
            .life = {life * 0.7f, life},
            .size = size,
            .endSizeFactor = 0.6f,
            .angle = {-180, 180},
            .spin = {-400, 400},
            .drag = 3,
            .startColor = color,
            .endColor = color.WithAlpha(0.3f)};
}

/// One picture that grows from one width to another as it fades.
ParticleStyle Ring(std::string sprite, float from, float to, float life) {
    // The end size is a factor of the start size, so `from` must not be zero: 1.5 to 5 gives about
    // 3.33.
    return {.sprites = {std::move(sprite)},
            .burst = 1,
            .duration = 0,
            .worldSpace = false,
            .speed = {0},
            .life = {life},
            .size = {from},
            .endSizeFactor = to / from};
}

/// The same picture again and again, each fading in over the last: a steady glow that turns.
ParticleStyle Steady(std::string sprite, float width, float endSizeFactor, float spin, float life) {
    // A looping burst of one every quarter of a life keeps about four pictures alive together, so
    // no gap shows when one dies. With a life of 1.2 s a new one comes every 0.3 s.
    return {.sprites = {std::move(sprite)},
            .burst = 1,
            .duration = life / 4,
            .loop = true,
            .worldSpace = false,
            .speed = {0},
            .life = {life},
            .size = {width},
            .endSizeFactor = endSizeFactor,
            .spin = {spin},
            .fadeIn = 0.25f};
}

/// Glints that rise from an area.
ParticleStyle Rising(std::string sprite, float radius, Color color) {
    // Burst, rate, duration and loop are left to the caller, who chooses between a single puff, as
    // in HEAL_FX, and a steady stream, as in INVINCIBLE_FX.
    return {.sprites = {std::move(sprite)},
            .area = Vec2{radius},
            .direction = {0},
            .speed = {0.8f, 1.6f},
            .life = {0.5f, 0.8f},
            .size = {0.28f, 0.44f},
            .startColor = color,
            .endColor = color.WithAlpha(0.2f),
            .fadeIn = 0.15f};
}

// The debris must be gone before the clip ends, which hides the object.
GamePlayExplosionFX& BuildExplosion(Node& root) {
    root.SetName("Explosion");
    auto& effect = root.Add<GamePlayExplosionFX>();
    // These clips last 0.5, 0.65 and 0.3 s, against longest debris lives of 0.45, 0.6 and 0.27 s.
    // Whoever shortens a clip has to shorten its debris below as well.
    effect.m_AnimatedSprite = &AddAnimator(
        root, {Clip(Explosion::Explosion1, "explosion1", 8, 0.5f), Clip(Explosion::Explosion2, "explosion2", 8, 0.65f),
               Clip(Explosion::Explosion3, "explosion3", 6, 0.3f)});
    const auto throws = [&](Explosion type, ParticleStyle style) {
        // One object carries the debris of all three explosions, so a system is stored with the
        // type it belongs to. Explosion2 has two of them.
        effect.m_Debris.push_back({type, &AddParticles(root, "Debris", std::move(style))});
    };
    throws(Explosion::Explosion1, Burst({"particle_ember"}, 14, {5, 10}, {0.25f, 0.45f}, 0.45f));
    throws(Explosion::Explosion2, Burst({"wreck_plank", "wreck_plank", "wreck_barrel", "wreck_sail", "particle_ember"},
                                        14, {4, 9}, {0.35f, 0.6f}, 0.6f));
    throws(Explosion::Explosion2, Ring("ripple", 1.5f, 5, 0.55f));
    throws(Explosion::Explosion3,
           Burst({"particle_splinter", "particle_splinter", "particle_ember"}, 8, {5, 9}, {0.28f, 0.42f}, 0.27f));

    // A ship that sinks is heard; the hits of shots have the shots' own sounds.
    const auto sinks = [&effect](bool boss) {
        // The cue keeps this condition after BuildExplosion has returned, so `boss` is copied,
        // while `effect` refers to the component on the cue's own node.
        return [&effect, boss] {
            // The scale is read when the cue asks, not at build time. Of the blast sizes in
            // enemy_templates.cpp, the bosses' start at 1.6 and count as big; the longest other
            // ship has 1.25.
            const bool big = effect.GetNode().LocalScale().x > kBossBlast;
            return effect.m_ExplosionType == Explosion::Explosion2 && big == boss;
        };
    };
    // These two conditions exclude each other, so an Explosion2 gets one of the two sounds.
    // Explosion3 meets none of the three conditions and is silent here.
    root.Add<SoundCue>(FX_SOUND::FX_Enemy_Dead, 1.0f, sinks(false));
    root.Add<SoundCue>(FX_SOUND::FX_Boss_Dead, 1.0f, sinks(true));
    root.Add<SoundCue>(FX_SOUND::FX_Explosion, kSmallBlastVolume,
                       [&effect] { return effect.m_ExplosionType == Explosion::Explosion1; });
    return effect;
}

// The clips run once, except for FX_Attack_Target, which loops and so has no end of its own.
GamePlayAttackFX& BuildAttack(Node& root) {
    root.SetName("Attack");
    auto& effect = root.Add<GamePlayAttackFX>();
    effect.m_AnimatedSprite = &AddAnimator(
        root, {Clip(Attack::FX_Attack_Miss, "fx_miss", 6, 0.45f), Clip(Attack::FX_Attack_Smoke, "fx_smoke", 6, 0.45f),
               Clip(Attack::FX_Boss_Shoot, "fx_boss_shoot", 4, 0.16f),
               Clip(Attack::FX_Player_Shoot, "fx_player_shoot", 4, 0.16f),
               Clip(Attack::FX_Attack_Target, "fx_target", 4, 0.4f, true)});
    root.Add<SmoothMotion>();
    return effect;
}

// The text is on a child, so its offset and its scale tween leave the position and scale of the
// root alone.
GamePlayFontFX& BuildFloatingText(Node& root) {
    root.SetName("FloatingText");
    auto& effect = root.Add<GamePlayFontFX>();
    // A ship's own number starts just above its deck.
    effect.m_TextMesh = &root.AddChild("Text", Vec2{0, 0.3f})
                             .Add<Label>(TextStyle{.size = 0.56f, .outline = 0.04f, .markup = false, .weight = 0.04f});
    effect.m_TextMesh->GetNode().Add<TweenScale>(Vec2{1.5f}, Vec2{1}, Popping(0.18f));
    return effect;
}

void AddParticleEffect(GamePlayFXManager& effects, Particle type, std::vector<ParticleStyle> styles) {
    // The builder holds copies of `type` and `styles` and makes a new set of particle systems from
    // them for each root it is given.
    effects.m_ParticleFXObjectList.AddTemplate(type, [type, styles](Node& root) -> GamePlayParticleFX& {
        root.SetName("Particles");
        root.Add<SmoothMotion>();
        auto& effect = root.Add<GamePlayParticleFX>();
        effect.m_Type = type;
        for (const auto& style : styles) effect.m_ParticleSystemList.push_back(&AddParticles(root, "System", style));
        return effect;
    });
}

void AddParticleEffects(GamePlayFXManager& effects) {
    ParticleStyle crosses = Rising("particle_heal", 0.8f, kWhite);
    // Seven with no duration come out at once, unlike the stars of INVINCIBLE_FX, which keep
    // coming at a rate of 12.
    crosses.burst = 7;
    crosses.duration = 0;
    AddParticleEffect(effects, Particle::HEAL_FX, {Ring("aura_heal", 1.4f, 3, 0.6f), crosses});

    // Ring sizes are widths, so twice the radius, 12, matches the reach of the collider. The first
    // ring runs past it to 15.6 in 0.45 s; the second ends on it after 0.65 s.
    AddParticleEffect(
        effects, Particle::SHOUT_FX,
        {Ring("shout_ring", 2, 2.6f * kShoutRadius, 0.45f), Ring("shout_ring", 1, 2 * kShoutRadius, 0.65f),
         Burst({"particle_drop", "particle_spark"}, 48, {12, 22}, {0.3f, 0.55f}, 0.6f)});

    ParticleStyle stars = Rising("particle_star", 1.2f, kEmber);
    stars.rate = 12;
    stars.loop = true;
    AddParticleEffect(effects, Particle::INVINCIBLE_FX, {Steady("aura_invincible", 2.9f, 1.08f, 0, 0.8f), stars});

    AddParticleEffect(effects, Particle::ARROW_HIT_FX,
                      {Burst({"particle_splinter"}, 3, {2, 4}, {0.2f, 0.3f}, 0.35f),
                       Burst({"particle_spark"}, 4, {2, 5}, {0.25f, 0.4f}, 0.22f, kEmber)});
    AddParticleEffect(
        effects, Particle::ARROW_MISS_FX,
        {Ring("ripple", 0.15f, 0.7f, 0.45f), Burst({"particle_dot"}, 3, {0.6f, 1.4f}, {0.14f, 0.2f}, 0.3f)});
}

// The builder keeps `sprite` as a bare pointer, so the text must outlive the templates. The string
// literals from BuildEffects do.
void AddGain(GamePlayFXManager& effects, Gain type, const char* sprite) {
    effects.m_FXObjectList.AddTemplate(type, [type, sprite](Node& root) -> GamePlayFXObject& {
        root.SetName(sprite);
        auto& effect = root.Add<GamePlayFXObject>();
        effect.m_Type = type;
        // Above the number that comes with it.
        AddWorldSprite(root, "Icon", sprite, {0, 1, 0}).GetNode().Add<TweenScale>(Vec2{0}, Vec2{1.2f}, Popping(0.25f));
        return effect;
    });
}

// The collider starts disabled, so a blast that has been built but not set off touches nothing.
Collider& AddBlastArea(Node& node, float radius) {
    node.SetLayer(Layers::kBlast);
    auto& area = node.Add<CircleCollider>(radius);
    area.SetEnabled(false);
    return area;
}

}  // namespace

GamePlayFXManager& BuildEffects(Node& root) {
    auto& effects = root.AddChild("Effects").Add<GamePlayFXManager>();
    effects.m_ExplosionFXObject = BuildExplosion;
    effects.m_AttackFXObject = BuildAttack;
    effects.m_FontFXObject = BuildFloatingText;
    AddParticleEffects(effects);
    AddGain(effects, Gain::GAIN_ATTACK, "gain_attack");
    AddGain(effects, Gain::GAIN_HEALTH, "gain_health");
    AddGain(effects, Gain::GAIN_COIN, "gain_coin");
    AddGain(effects, Gain::GAIN_GOLD, "gain_gold");
    return effects;
}

// The ring is a child node, so scaling the picture does not change the radius of the collider
// above it.
ShoutEffect& BuildShout(Node& root) {
    Node& node = root.AddChild("Shout");
    auto& shout = node.Add<ShoutEffect>();
    shout.m_Collider = &AddBlastArea(node, kShoutRadius);
    Node& ring = node.AddChild("Ring");
    shout.m_Sprite = &ring.Add<Sprite>(Atlases::World());
    shout.m_Sprite->SetSprite("shout_ring");
    return shout;
}

SingijeonEffect& BuildSingijeon(Node& root, Camera& camera) {
    Node& node = root.AddChild("Singijeon");
    auto& volley = node.Add<SingijeonEffect>();
    volley.m_GamePlayCamera = &camera;
    // The notifier goes on the rocket's own node because the collider of its blast is there too.
    for (int i = 0; i < kMissiles; ++i) BuildSingijeonBullet(node).GetNode().Add<ColliderNotifier>();
    return volley;
}

FeverEffect& BuildWhirlpool(Node& root) {
    Node& node = root.AddChild("Whirlpool");
    Collider& area = AddBlastArea(node, kWhirlpoolRadius);
    // The picture shrinks from 7.2 to 5.76 wide, around the collider's diameter of 6. Its spin is
    // positive, and the mirroring below turns it the other way.
    ParticleSystem& water = AddParticles(node, "Water", Steady("whirlpool", 2.4f * kWhirlpoolRadius, 0.8f, 240, 1.2f));
    // The enemies are swept clockwise.
    water.GetNode().SetLocalScale({-1, 1});

    auto& whirlpool = node.Add<FeverEffect>();
    whirlpool.m_Collider = &area;
    whirlpool.m_ParticleSystem = &water;
    node.Add<SoundCue>(FX_SOUND::FX_Use_Item_EMP, kWhirlpoolVolume, [&whirlpool] { return whirlpool.m_IsPlaying; });
    return whirlpool;
}

}  // namespace corvallen
