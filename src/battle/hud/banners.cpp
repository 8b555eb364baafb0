/*
 * Runs the battle's banners by starting tweens and showing or hiding their parts. The result
 * banner hides itself on a timer, while the area warning is switched by its caller and its arrow
 * reads the flagship's position every frame. The boss warning is a routine that drives two line
 * components and tells its listener when it is through.
 */
#include "battle/hud/banners.h"

#include <cmath>

#include "battle/game_manager.h"
#include "battle/ships/flagship/player_ship.h"
#include "engine/anim/tween.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"

namespace corvallen {

void WinLoseAnimation::Play(std::string_view picture) {
    constexpr float kShownSeconds = 2;
    SetActive(true);
    m_ScaleAnimation->Play();
    m_Sprite->SetSprite(picture);
    After(kShownSeconds, [this] { SetActive(false); });
}

void ReturnToBattleWarningAnimation::StartAnimation() {
    // Without this, a call at every step would keep restarting the tweens.
    if (m_IsPlaying) return;
    m_IsPlaying = true;
    m_WarningSprite->SetActive(true);
    m_CountingLabel->SetActive(true);
    m_WarningTween->Play();
    m_CountingTween->Play();
}

// A ship that cannot be damaged outlives the countdown, which then goes on below 0.
void ReturnToBattleWarningAnimation::UpdateTimer(float time) {
    // 4.9 shows as 4, and -1.2 as -1.
    m_CountingLabel->SetText(std::to_string(Truncate(time)));
}

// Has no guard, because OnCreate also uses it to hide the parts before any start.
void ReturnToBattleWarningAnimation::StopAnimation() {
    m_IsPlaying = false;
    m_WarningTween->ResetToBeginning();
    m_CountingTween->ResetToBeginning();
    m_WarningSprite->SetActive(false);
    m_CountingLabel->SetActive(false);
}

void HomePointer::OnLateFrame() {
    const GameManager* game = GameManager::Instance();
    if (!game || !game->m_Player) return;
    // The camera looks straight down, so the way home on the screen is the way home on the sea.
    const Vec3 home = -game->m_Player->Position();
    // At the very centre there is no direction, so the arrow keeps its last angle.
    if (home.x == 0 && home.y == 0) return;
    // A flagship at (0, 5) has its home at (0, -5) from itself, which gives -90 degrees: the arrow
    // points down.
    m_Arrow->GetNode().SetLocalAngle(std::atan2(home.y, home.x) * kRadToDeg);
}

void InGameBossWarningLineAnimation::StartAnimation() {
    StartRoutine(LineRoutine());
}

Routine InGameBossWarningLineAnimation::LineRoutine() {
    m_MidLineColor->Play();
    m_MidLineScale->Play();
    while (m_MidLineScale->Progress() < 1) co_await NextFrame{};
}

void InGameBossWarningLineAnimation::FadeOutAnimation() {
    m_MidLineColor->Play(false);
}

void InGameBossWarningAnimation::PlayAnim(Listener<int> listener) {
    BossComeInEvent.Set(std::move(listener));
    SetActive(true);
    StartRoutine(Sequence());
}

Routine InGameBossWarningAnimation::Sequence() {
    m_WarningSpriteScaleAnim->Play();
    m_TopLineAnimation->StartAnimation();
    m_BotLineAnimation->StartAnimation();
    co_await Seconds{1};

    m_BackgroundColorAnim->Play();
    m_TextScaleAnim->Play();
    co_await Seconds{1};

    m_WarningSpriteColorAnim->Play();
    m_TopLineAnimation->FadeOutAnimation();
    m_BotLineAnimation->FadeOutAnimation();
    m_TextColorAnim->Play();
    m_BackgroundColorAnim->Play(false);
    // Leaves the fades begun above half a second before the banner is hidden.
    co_await Seconds{0.5f};

    BossComeInEvent(kFinished);
    SetActive(false);
}

}  // namespace corvallen
