/*
 * Switches the emitters on and off, feeds them their settings and, for the wake and the twinkle,
 * launches their cells. Making cells and timing launches is left to the base; the `Launch`
 * overrides place a cell by the emitter's position at that moment. Speed and sprite size are kept
 * in members, so a change reaches only cells launched later.
 */
#include "run/effects/emitters.h"

#include "engine/contacts/collider.h"
#include "run/effects/default_clip.h"
#include "run/effects/emitter_cells.h"
#include "run/effects/random_picks.h"

namespace corvallen {
namespace {

constexpr float kBubbleSpeedFactor = 0.7f;
constexpr float kFastestWakeGameSpeed = 3;
constexpr float kFastestBubble = 2.1f;
constexpr float kTwinkleLift = 1;

}  // namespace

// The areas are stored before the switch, which computes the radius from them. Without a character
// magnet it ends switched off.
void SubmarineMagnetEffectObject::InitializeEffectObject(bool haveCharacterMagnet, float magnetAreaCharacter,
                                                         float magnetAreaDropItem) {
    MakeCells();
    _magnetAreaCharacter = magnetAreaCharacter;
    _magnetAreaDropItem = magnetAreaDropItem;
    ChangeStateSubmarineMagnetEffect(haveCharacterMagnet, false);
}

void SubmarineMagnetEffectObject::OnCreate() {
    CellEmitter::OnCreate();
    _sphereCollider = GetNode().Get<SphereCollider>();
}

void SubmarineMagnetEffectObject::ChangeStateSubmarineMagnetEffect(bool haveCharacterMagnet, bool getItemMagnet) {
    if (!haveCharacterMagnet && !getItemMagnet) return Switch(false);
    SetActive(true);
    if (_sphereCollider) {
        // Areas of 2 and 3 give a radius of 5 with both magnets on, and 2 with the character's
        // alone.
        _sphereCollider->m_Radius =
            (haveCharacterMagnet ? _magnetAreaCharacter : 0) + (getItemMagnet ? _magnetAreaDropItem : 0);
    }
    RestartLauncher();
}

void SubmarineBoosterEffectObject::OnCreate() {
    SwitchedEmitter::OnCreate();
    _animation = GetNode().Get<ClipPlayer>();
}

// The clip is stopped before the emitter is switched off and played after it is switched on; a
// repeated call leaves a running clip alone.
void SubmarineBoosterEffectObject::ChangeStateSubmarineBoosterEffect(bool getItemBooster) {
    if (!getItemBooster && _animation && _animation->IsPlaying()) _animation->Stop();
    Switch(getItemBooster);
    if (getItemBooster && _animation && !_animation->IsPlaying()) _animation->Play();
}

// Unlike the others, it frees its cells before it is switched off.
void SubmarineDoubleScoreEffectObject::ChangeStateSubmarineDoubleScoreEffect(bool getItemDoubleScore) {
    if (!getItemDoubleScore) FreeCells();
    Switch(getItemDoubleScore);
}

void SubmarineDrivingEffect::InitialzieEffectObject() {
    MakeCells();
    StartLauncher();
}

void SubmarineDrivingEffect::InitialzieEffectObject(Vec3 createPosition) {
    SetPosition(createPosition);
    InitialzieEffectObject();
}

// The limit meets the slope without a jump: 2 gives 1.4, 3 gives 2.1, and so does 5.
void SubmarineDrivingEffect::ChangeEffectPerSpeed(float gameSpeed) {
    _currentGameSpeed = gameSpeed < kFastestWakeGameSpeed ? gameSpeed * kBubbleSpeedFactor : kFastestBubble;
}

void SubmarineDrivingEffect::Launch(EffectCell& cell) {
    auto& bubble = dynamic_cast<SubmarineDrivingEffectBubbleCellSpriteObject&>(cell);
    bubble.ResetSubmarineCellSpriteObject(Position());
    bubble.StartMoveAcation(_currentGameSpeed);
}

void CommonEffectObjectTwinkle::ResetEffectObject(Vec3 createPosition, Vec2 baseObjectSpriteSize) {
    SetPosition(createPosition);
    _baseObjectSpriteSize = baseObjectSpriteSize;
    FreeCells();
}

// At x 10 with a half extent of 2, a sparkle falls between 8 and 12, and 1 nearer in z.
void CommonEffectObjectTwinkle::Launch(EffectCell& cell) {
    LaunchAt(cell, Position() + Vec3(RandomPoint(-_baseObjectSpriteSize, _baseObjectSpriteSize), -kTwinkleLift));
}

}  // namespace corvallen
