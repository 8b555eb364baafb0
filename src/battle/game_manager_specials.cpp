// The four special actions of a stage battle.
#include "battle/effects/game_play_fx_manager.h"
#include "battle/effects/qx_camera_shake.h"
#include "battle/effects/special_attack_effects.h"
#include "battle/game_manager.h"
#include "battle/hud/gui_manager.h"
#include "battle/ships/flagship/player_ship.h"
#include "data/game_balance_data_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/managers.h"

namespace corvallen {
namespace {

/// Buffs stand still during a cut-in, so this covers the first moment of play after it.
constexpr float kItemCoverSeconds = 1;
constexpr float kFeverCoverSeconds = 5;
/// How far ahead and astern the two whirlpools open.
constexpr float kWhirlpoolDistance = 5;

/// The volley takes it and does nothing with it.
constexpr float kVolleyDelay = 0.1f;
constexpr float kVolleyShakeSeconds = 0.75f;
constexpr float kVolleyShake = 0.05f;
constexpr float kVolleyShakeDecay = 0.004f;
constexpr float kVolleyRestSeconds = 1.3f;

}  // namespace

void GameManager::RefreshItemButtons() {
    _guiManager->SetItemUseButton(HaveShoutItem, HaveSingijeon, HaveInvincible);
}

bool GameManager::MaySpecial(bool have) const {
    return _gameState == GameState::GamePlayMode && Managers::UserData() && !IsPlayingSpecialAction() && have;
}

/// After the item's own effect on the player's data: the flag, the buttons and the flagship's cover.
void GameManager::TakeSpecial(Scrambled<bool>& have) {
    have = false;
    RefreshItemButtons();
    m_Player->AddBuff(Invincibility(kItemCoverSeconds));
}

void GameManager::ShootShout() {
    if (!MaySpecial(HaveShoutItem)) return;
    UseItem(Constant::VX730_ITEM_SHOUT);
    m_Missions.CalculateMissionDataWithUseItem(MissionProgress::kUseShout);
    TakeSpecial(HaveShoutItem);
    m_IsUsingShout = true;
    StartRoutine(ShoutRoutine());
}

Routine GameManager::ShoutRoutine() {
    _guiManager->PlayCutInFxAnimation_Shout(CharacterNum);
    while (_guiManager->m_CutInFxAnimation_Shout->IsPlaying()) co_await NextFrame{};
    _guiManager->StartLaserButtonAnim();
    m_IsUsingShout = false;
    m_ShoutEffect->PlayEffect(m_Player->Position());
}

void GameManager::ShootSingijeon() {
    if (!MaySpecial(HaveSingijeon)) return;
    UseItem(Constant::VX730_ITEM_SINGIJEON);
    TakeSpecial(HaveSingijeon);
    m_IsUsingSingijeon = true;
    StartRoutine(SingijeonRoutine());
}

Routine GameManager::SingijeonRoutine() {
    _guiManager->PlayCutInFxAnimation_Singijeon(CharacterNum);
    while (_guiManager->m_CutInFxAnimation_Singijeon->IsPlaying()) co_await NextFrame{};

    _guiManager->StartMissileButtonAnim();
    m_SingijeonEffect->Play(kVolleyDelay);
    float left = kVolleyShakeSeconds - Time::Delta();
    _cameraShakeScript->DoCameraShake(kVolleyShake, kVolleyShakeDecay);
    while (left > 0) {
        co_await NextFrame{};
        left -= Time::Delta();
        _cameraShakeScript->DoCameraShake(kVolleyShake, kVolleyShakeDecay);
    }
    co_await Seconds{kVolleyRestSeconds};
    boosterBgSprite->SetActive(false);
    m_IsUsingSingijeon = false;
}

void GameManager::ActivateFever() {
    if (_gameState != GameState::GamePlayMode || InTheGameFeverGauge < FeverModeMaxGauge) return;
    PlayButtonFX();
    const Vec3 ahead = Normalized(m_Player->m_LookingVector) * kWhirlpoolDistance;
    m_FeverEffect->PlayFever(m_Player->Position() + ahead);
    m_FeverEffect2->PlayFever(m_Player->Position() - ahead);
    InTheGameFeverGauge = 0;
    m_Player->AddBuff(Invincibility(kFeverCoverSeconds));
}

void GameManager::ActivateCharacterInvincibleBuff() {
    if (_gameState != GameState::GamePlayMode || !HaveInvincible) return;
    HaveInvincible = false;
    const GameShipBuffPtr buff = Invincibility(Managers::GameBalanceData()->GamePlayCharacter3Duration());
    m_Player->AddBuff(buff);
    RefreshItemButtons();
    StartRoutine(IEInvincibleEffect(buff));
}

/// The aura lasts as long as the flagship's buff, which the flagship's steps run down.
Routine GameManager::IEInvincibleEffect(GameShipBuffPtr buff) {
    GamePlayFXManager& effects = *GamePlayFXManager::Instance();
    GamePlayParticleFX* aura = effects.GetParticleFX(GamePlayParticleFX_Type::INVINCIBLE_FX, m_Player->Position());
    // An effects service without that particle has none to give: the cover still holds, only unseen.
    if (!aura) co_return;
    aura->SetActive(true);
    aura->StartAnimation();

    while (true) {
        co_await NextFixedStep{};
        if (buff->IsDone()) break;
        aura->SetPosition(m_Player->Position());
        aura->GetNode().SetAngle(m_Player->GetNode().Angle());
    }
    effects.ReturnParticleFX(*aura);
}

}  // namespace corvallen
