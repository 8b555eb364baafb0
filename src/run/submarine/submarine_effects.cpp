/*
 * Switches the submarine's lasting effects on and off, and spawns its short bursts with their
 * sounds. The lasting effects are members that must be set before the first call here;
 * `InitializeTrails` and `ItemInitialize` prepare them, and the `ChangeState` methods hand them
 * their flags. The charging effect is different: it is spawned on demand, may be missing, and
 * stays in `m_Charging` until `EndCharging` gives it up.
 */
#include "foundation/audio/audio_manager.h"
#include "foundation/pools/pool_manager.h"
#include "run/common/destroy_type.h"
#include "run/effects/attached_effects.h"
#include "run/effects/bursts.h"
#include "run/effects/emitters.h"
#include "run/effects/one_shot_effect.h"
#include "run/submarine/submarine.h"

namespace corvallen {
namespace {

// From the submarine.
constexpr Vec3 kInFront{0, 0, -1};
constexpr Vec3 kChargingOffset{-0.15f, 0, -1};
constexpr Vec3 kBoosterBurstOffset{-0.25f, 0, -1};
constexpr float kTrailDepth = 0.01f;

}  // namespace

void Submarine::InitializeTrails() {
    // `SpriteSize` holds half extents, so the trail starts half a sprite width to the left: 0.8 to
    // the left for a sprite 1.6 wide. The body must have measured its sprite by now, as until then
    // the size is zero and the trail would start at the submarine's own position.
    _submarineDrivingEffect->InitialzieEffectObject(Position() + Vec3(-_submarineBody->SpriteSize().x, 0, kTrailDepth));
    _submarineDeadReadyEffect->InitialzieEffectObject();
}

void Submarine::ItemInitialize(bool haveCharacterMagnet, float magnetAreaCharacter, float magnetAreaDropItem,
                               bool haveCharacterShield, bool haveItemShield) {
    _submarineShieldEffect->InitializeEffectObject(haveCharacterShield, haveItemShield);
    _submarineMagnetEffect->InitializeEffectObject(haveCharacterMagnet, magnetAreaCharacter, magnetAreaDropItem);
    _submarineDoubleScoreEffect->InitializeEffectObject();
    _submarinePowerShotEffect->InitializeEffectObject();
    _submarineBoosterEffect->InitializeEffectObject();
    _submarineStartBoosterEffect->InitializeEffectObject();
    _submarineLastBoosterEffect->InitializeEffectObject();
    _submarineFeverModeEffect->InitializeEffectObject();
}

void Submarine::ChangeStateSubmarineShieldEffect(bool haveCharacterShield, bool haveItemShield) {
    _submarineShieldEffect->ChangeStateSubmarineShieldEffect(haveCharacterShield, haveItemShield);
    ShowOneShot(EffectName::kShieldOff, Position() + kInFront);
}

void Submarine::ChangeStateSubmarineMagnetEffect(bool haveCharacterMagnet, bool getItemMagnet) {
    _submarineMagnetEffect->ChangeStateSubmarineMagnetEffect(haveCharacterMagnet, getItemMagnet);
}

void Submarine::ChangeStateSubmarineDoubleScoreEffect(bool getItemDoubleScore) {
    _submarineDoubleScoreEffect->ChangeStateSubmarineDoubleScoreEffect(getItemDoubleScore);
}

void Submarine::ChangeStateSubmarinePowerShotEffect(bool getItemPowerShot) {
    // `FireVolley` reads this flag, so the call changes the shots as well as the effect, from the
    // next volley on.
    GetItemPowerShot(getItemPowerShot);
    _submarinePowerShotEffect->ChangeStateSubmarinePowerShotEffect(getItemPowerShot);
}

void Submarine::ChangeStateSubmarineBoosterEffect(bool getItemBooster) {
    _submarineBoosterEffect->ChangeStateSubmarineBoosterEffect(getItemBooster);
}

void Submarine::ChangeStateSubmarineStartBoosterEffect(bool startBoosterMode) {
    _submarineStartBoosterEffect->ChangeStateSubmarineBoosterEffect(startBoosterMode);
}

void Submarine::ChangeStateSubmarineLastBoosterEffect(bool lastBoosterMode) {
    _submarineLastBoosterEffect->ChangeStateSubmarineBoosterEffect(lastBoosterMode);
}

void Submarine::ChangeStateSubmarineFeverModeEffect(bool feverMode) {
    _submarineFeverModeEffect->ChangeStateSubmarineFeverModeEffect(feverMode);
    // The last booster's effect follows fever both ways, while the other two booster effects go
    // off whether fever begins or ends.
    ChangeStateSubmarineLastBoosterEffect(feverMode);
    ChangeStateSubmarineBoosterEffect(false);
    ChangeStateSubmarineStartBoosterEffect(false);
}

void Submarine::ChangeStateSubmarineDeadReadyEffect(bool deadReadyMode) {
    // The sound and the burst belong to the start only; a call with false just passes the flag on.
    if (deadReadyMode) ShowDeath();
    _submarineDeadReadyEffect->ChangeStateSubmarineDeadReadyEffect(deadReadyMode);
}

// Clearing fever also clears the three booster effects, and clearing the power shot puts the
// normal volley back. The shield is not touched: its change method shows the shield-off burst
// whatever flags it gets.
void Submarine::RemoveSubmarineAllEffect() {
    ChangeStateSubmarineMagnetEffect(false, false);
    ChangeStateSubmarineDoubleScoreEffect(false);
    ChangeStateSubmarinePowerShotEffect(false);
    ChangeStateSubmarineFeverModeEffect(false);
}

void Submarine::ChangeSubmarineSpeed(float gameSpeed) {
    _submarineDrivingEffect->ChangeEffectPerSpeed(gameSpeed);
}

void Submarine::PlaySubmarineDrivingEffect() {
    _submarineDrivingEffect->EffectPlay();
}

void Submarine::StopSubmarineDrivingEffect() {
    _submarineDrivingEffect->EffectStop();
}

void Submarine::BeginCharging() {
    // A second call would otherwise overwrite `m_Charging`, and nothing here could remove the
    // first effect any more.
    EndCharging();
    PlayFX(FX_SOUND::FX_Boss_LaserReady);
    m_Charging = PoolManager::Spawn<SubmarineStartBoosterReadyEffectObject>(EffectName::kBoosterReady);
    // The sound has played by now, so charging is heard even when the pool supplies no effect.
    if (!m_Charging) return;
    m_Charging->ResetEffectObject(Position() + kChargingOffset, kWhite);
    m_Charging->StartAction();
}

void Submarine::EndCharging() {
    // The member is emptied before the effect is removed, so a repeated call finds null and does
    // nothing.
    if (const auto charging = std::exchange(m_Charging, nullptr)) charging->DestroySpriteObject(DestroyType::kRemove);
}

void Submarine::ShowBoosterBurst() {
    ShowOneShot(EffectName::kBoosterBurst, Position() + kBoosterBurstOffset);
}

void Submarine::ShowDeath() {
    PlayFX(FX_SOUND::FX_Submarine_Dead);
    ShowOneShot(EffectName::kSubmarineDead, Position() + kInFront);
}

}  // namespace corvallen
