/*
 * Plays the battle's short effects, all through one cycle: StartAnimation calls Begin and a first
 * Advance, OnFrame calls Advance on later frames, and once that gives false, Done hands the object
 * back to its service. The kinds differ in what Begin starts and in what Advance takes for the
 * end: a clip, particles or a timer. Objects are reused, so each start must reset what the last
 * use left behind.
 */
#include "battle/effects/game_play_fx.h"

#include <algorithm>
#include <array>

#include "battle/effects/game_play_fx_manager.h"
#include "engine/anim/sprite_animator.h"
#include "engine/render/label.h"
#include "engine/render/particles.h"
#include "foundation/constant_codes.h"

namespace corvallen {
namespace {

constexpr float kRiseSeconds = 1;
constexpr float kRiseSpeed = 0.5f;

}  // namespace

// The names stand in the order of the enumerators, which index them; at() throws for a value
// beyond the list.
std::string_view ClipName(GamePlayExplosionFX_Type type) {
    constexpr std::array kNames{"Explosion1", "Explosion2", "Explosion3"};
    return kNames.at(static_cast<std::size_t>(type));
}

std::string_view ClipName(GamePlayAttackFX_Type type) {
    constexpr std::array kNames{"FX_Attack_Miss", "FX_Attack_Smoke", "FX_Boss_Shoot", "FX_Player_Shoot",
                                "FX_Attack_Target"};
    return kNames.at(static_cast<std::size_t>(type));
}

// Every shot and hit starts effects, so they run on the frame hook: a routine would allocate at each start.
void GamePlayFX::StartAnimation() {
    m_Running = true;
    m_StartFrame = Time::FrameCount();
    Begin();
    if (!Advance()) Done();
}

void GamePlayFX::OnFrame() {
    // An effect started earlier in this frame has already had its first step; without the frame
    // check it would advance twice, and a rising one would add the same delta two times.
    if (m_Running && m_StartFrame != Time::FrameCount() && !Advance()) Done();
}

GamePlayExplosionFX::GamePlayExplosionFX() : GamePlayFX(Constant::VX730_ObjectLayer_FX_Particle) {}

void GamePlayExplosionFX::Play(GamePlayExplosionFX_Type type) {
    m_ExplosionType = type;
    StartAnimation();
}

void GamePlayExplosionFX::Done() {
    m_Service->ReturnExplosionFX(*this);
}

void GamePlayExplosionFX::Begin() {
    m_AnimatedSprite->Restart(ClipName(m_ExplosionType));
    for (const Debris& debris : m_Debris) {
        if (debris.type == m_ExplosionType) debris.particles->Play();
    }
}

bool GamePlayExplosionFX::Advance() {
    // The clip alone decides the end; debris particles that still play do not hold the object
    // back.
    return m_AnimatedSprite->IsPlaying();
}

GamePlayAttackFX::GamePlayAttackFX() : GamePlayFX(Constant::VX730_ObjectLayer_FX) {}

// Leaves m_Running unset, so OnFrame never ends the effect, even when the clip is over.
void GamePlayAttackFX::Init(GamePlayAttackFX_Type type) {
    m_ExplosionType = type;
    m_AnimatedSprite->Restart(ClipName(type));
}

void GamePlayAttackFX::Play(GamePlayAttackFX_Type type) {
    // The clip must restart before StartAnimation, whose first Advance would otherwise find it
    // stopped and return the object at once.
    Init(type);
    StartAnimation();
}

void GamePlayAttackFX::Done() {
    m_Service->ReturnAttackFX(*this);
}

bool GamePlayAttackFX::Advance() {
    return m_AnimatedSprite->IsPlaying();
}

GamePlayParticleFX::GamePlayParticleFX() : GamePlayFX(Constant::VX730_ObjectLayer_FX_Particle) {}

void GamePlayParticleFX::Done() {
    m_Service->ReturnParticleFX(*this);
}

void GamePlayParticleFX::Begin() {
    for (ParticleSystem* particles : m_ParticleSystemList) particles->Play();
}

bool GamePlayParticleFX::Advance() {
    // An empty list counts as over, so such an effect goes back within StartAnimation.
    return std::ranges::any_of(m_ParticleSystemList, &ParticleSystem::IsPlaying);
}

bool GamePlayRisingFX::Advance() {
    // The timer is tested before it grows, so it can pass one second. With deltas of 0.4 it
    // reaches 0.4, 0.8 and 1.2, and the fourth call ends the effect.
    if (m_Timer >= kRiseSeconds) return false;
    m_Timer += Time::Delta();
    GetNode().Translate(kUp * (kRiseSpeed * Time::Delta()));
    return true;
}

float GamePlayRisingFX::LifeLeft() const {
    return 1 - m_Timer / kRiseSeconds;
}

GamePlayFontFX::GamePlayFontFX() : GamePlayRisingFX(Constant::VX730_ObjectLayer_FontFX) {}

void GamePlayFontFX::Init(Color color, Vec3 startposition, std::string_view value) {
    // Red needs a light edge to stand out from hulls and flames; the brighter colours need a dark one.
    TextStyle style = m_TextMesh->Style();
    style.color = color;
    style.outlineColor = color == kRed ? kWhite : kBlack;
    m_TextMesh->SetStyle(style);
    // The last use faded this label, so a reused one would start almost invisible.
    m_TextMesh->SetAlpha(1);
    m_TextMesh->SetText(value);
    SetPosition(startposition);
}

void GamePlayFontFX::Play(Color color, Vec3 startposition, std::string_view value) {
    Init(color, startposition, value);
    StartAnimation();
}

void GamePlayFontFX::Done() {
    m_Service->ReturnFontFX(*this);
}

bool GamePlayFontFX::Advance() {
    if (!GamePlayRisingFX::Advance()) return false;
    // After a last step to 1.2 seconds LifeLeft is -0.2, which the clamp turns into 0.
    m_TextMesh->SetAlpha(Clamp01(LifeLeft()));
    return true;
}

GamePlayFXObject::GamePlayFXObject() : GamePlayRisingFX(Constant::VX730_ObjectLayer_FX) {}

void GamePlayFXObject::Play(Vec3 startposition) {
    SetPosition(startposition);
    StartAnimation();
}

void GamePlayFXObject::Done() {
    m_Service->ReturnFX(*this);
}

}  // namespace corvallen
