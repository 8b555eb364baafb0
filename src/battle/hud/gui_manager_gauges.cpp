/*
 * Draws the gauges, counters and special buttons of the HUD from values passed in by the caller;
 * the wave counter instead reads the stage manager itself. The health bar keeps state between
 * calls: `m_HealthGaugeValue` trails the real ratio and places both the fill and the effect at its
 * end. The low-health warnings follow the real ratio, not the trailing one.
 */
#include <cmath>

#include <fmt/format.h>

#include "battle/hud/fever_gauge.h"
#include "battle/hud/gui_manager.h"
#include "battle/stage/game_stage_manager.h"
#include "engine/anim/tween.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "foundation/audio/audio_manager.h"

namespace corvallen {
namespace {

// A share of the remaining gap at each call: a fiftieth of a second's worth, five times over.
constexpr float kHealthEasingStep = 0.02f;
// Multiplied by the step this gives 0.1 for each call, whatever time has passed, so the bar's
// speed depends on how often it is drawn.
constexpr float kHealthEasingRate = 5;
constexpr float kLowHealth = 0.3f;
constexpr float kBarEndOffset = 4;

}  // namespace

void GUIManager::ShowSpecial(Button& button, Sprite& icon, bool available) {
    icon.SetColor(available ? kWhite : kGrey);
    button.SetEnabled(available);
}

void GUIManager::GameUIAllButtonEnable() {
    _pauseButton->SetInteractable(true);
}

void GUIManager::GameUIAllButtonDisable() {
    _pauseButton->SetInteractable(false);
    // `GameUIAllButtonEnable` does not undo this: the specials come back only through the item
    // button methods.
    SetItemUseButtonDisable();
}

void GUIManager::InitItemButton(bool shout, bool singijeon, bool characterInvincible) {
    SetItemUseButton(shout, singijeon, characterInvincible);
    // Comes after the buttons are set, and swaps the icon for the whole battle as far as these
    // methods go: none of them puts another sprite back.
    if (!characterInvincible) m_InvincibleSprite->SetSprite("skill_none");
}

void GUIManager::SetItemUseButton(bool shout, bool singijeon, bool characterInvincible) {
    ShowSpecial(*m_ShoutButton, *m_ShoutSprite, shout);
    ShowSpecial(*m_SingijeonButton, *m_SingijeonSprite, singijeon);
    // The button is made visible here but never hidden; a false flag only greys and disables it.
    if (characterInvincible) m_InvincibleButton->SetActive(true);
    ShowSpecial(*m_InvincibleButton, *m_InvincibleSprite, characterInvincible);
}

void GUIManager::SetItemUseButtonEnable(bool shout, bool singijeon, bool characterInvincible) {
    // A false flag disables its button, so the caller must pass the state of all three.
    SetItemUseButton(shout, singijeon, characterInvincible);
}

void GUIManager::DisplayHealthGauge(float health, float maxHealth) {
    // 0 / 0 counts as empty: it would leave the eased value no number for the rest of the battle, and the bar broken
    // with it. Any other health over a maximum of 0 divides as it stands, and fills or empties the bar at once.
    float ratio = health / maxHealth;
    if (std::isnan(ratio)) ratio = 0;
    // From 0 towards a ratio of 1 the calls give 0.1, 0.19, 0.271. The clamp also turns an
    // infinite ratio into a full or an empty bar.
    m_HealthGaugeValue =
        Clamp01(m_HealthGaugeValue + (ratio - m_HealthGaugeValue) * kHealthEasingStep * kHealthEasingRate);
    m_HealthGaugeBar->SetFillAmount(m_HealthGaugeValue);

    Vec3 barEnd = m_HealthGaugeBar_Effect->LocalPosition();
    // With a bar 200 wide and a value of 0.5, the effect stands at x = 104.
    barEnd.x = m_HealthGaugeBar->Size().x * m_HealthGaugeValue + kBarEndOffset;
    m_HealthGaugeBar_Effect->SetLocalPosition(barEnd);

    // At 25 of 100 the warning starts at once, even while the bar is still sinking towards that
    // mark.
    ShowHealthWarnings(ratio < kLowHealth);
}

void GUIManager::ShowHealthWarnings(bool low) {
    for (Tween* warning : m_HealthWarningTweens) {
        // Acts only on a change, so the alert and the animation do not restart on each call while
        // health stays low.
        if (warning->IsActiveSelf() == low) continue;
        if (low) PlayOnlyOneFX(FX_SOUND::FX_Boss_Alert);
        warning->SetActive(low);
        if (low) warning->Play();
    }
}

void GUIManager::DisplayFeverGauge(float feverGauge, float maxFeverGauge) {
    m_FeverGauge->UpdateUI(feverGauge, maxFeverGauge);
}

void GUIManager::DisplayGameScore(int gameScore) {
    scoreLabel->SetText(Grouped(gameScore));
}

void GUIManager::DisplayWaveCounter() {
    const GameStageManager& stage = *GameStageManager::Instance();
    m_StageWaveLabel->SetText(fmt::format("{}/{}", stage.CurTargetDestroyed, stage.TotalTarget));
}

void GUIManager::UpdatePVPUI(int remainingOpponents, int totalOpponents, int remainingSeconds) {
    m_PVPRemainLabel->SetText(fmt::format("{}/{}", remainingOpponents, totalOpponents));
    // 125 seconds read as 2:05.
    m_RemainTimeLabel->SetText(fmt::format("{}:{:02}", remainingSeconds / 60, remainingSeconds % 60));
}

}  // namespace corvallen
