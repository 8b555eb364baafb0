#include "run/enemies/health_gauge.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "run/common/sprite_play.h"

namespace corvallen {
namespace {

constexpr float kFrameDepthAbove = -0.1f;
constexpr float kFrameDepthBelow = 0.2f;
constexpr float kFillBeforeFrame = -0.1f;

}  // namespace

void HealthGauge::OnCreate() {
    thisTransform = &GetNode();
    if (FrameSprite) {
        frameSprite = &Instantiate(FrameSprite, GetNode());
        frameTransform = &frameSprite->GetNode();
    }
    if (GaugeClippedSprite) {
        gaugeSprite = &Instantiate(GaugeClippedSprite, GetNode());
        GaugeTransform = &gaugeSprite->GetNode();
    }
    ViewPosition(viewPosition);
    SetBarAlpha(0);
    if (!gaugeSprite) return;
    originalGaugeWidth = gaugeSprite->m_Clip.Size().x;
    originalGaugeHeight = gaugeSprite->m_Clip.Size().y;
}

void HealthGauge::ViewPosition(view_position position) {
    viewPosition = position;
    const float depth = position == view_position::Above ? kFrameDepthAbove : kFrameDepthBelow;
    const Vec3 framePlace = GetNode().LocalPosition() + Vec3(0, 0, depth);
    if (frameSprite) frameSprite->GetNode().SetLocalPosition(framePlace);
    if (gaugeSprite) gaugeSprite->GetNode().SetLocalPosition(framePlace + Vec3(0, 0, kFillBeforeFrame));
}

void HealthGauge::Show(float _maxHealth, float _currentHealth, float change) {
    SetActive(true);
    maxHealth = _maxHealth;
    currentHealth = _currentHealth;
    changePercent = Ratio(change, maxHealth);
    StopAllRoutines();
    StartRoutine(Cycle(state == State::Idle));
}

Routine HealthGauge::Cycle(bool fadesIn) {
    if (fadesIn) {
        auto fadeIn = FadeBar(State::FadeIn, 0, 1, fadeInSeconds);
        co_await fadeIn;
    }
    auto change = Change();
    co_await change;
    auto fadeOut = FadeBar(State::FadeOut, 1, 0, fadeOutSeconds);
    co_await fadeOut;
    OnCompleteDelegate();
    state = State::Idle;
    co_await NextFrame{};
    SetActive(false);
}

Routine HealthGauge::Change() {
    state = State::Change;
    co_await NextFrame{};
    SetBarAlpha(1);
    const float before = Ratio(currentHealth, maxHealth);
    SetFill(before);
    const float hold = changeVisibleSeconds > 0 ? (changeVisibleSeconds - changeSeconds) / 2 : 0;
    co_await Seconds{hold};

    const float slideSeconds = std::min(changeSeconds, changeVisibleSeconds);
    for (float elapsed = 0; elapsed <= changeVisibleSeconds;) {
        OnChangeDelegate();
        elapsed += Time::Delta();
        const float progress = Clamp01(Ratio(elapsed, slideSeconds, 1));
        SetFill(before + originalGaugeWidth * changePercent * progress);
        co_await NextFrame{};
    }
    co_await Seconds{hold};
}

Routine HealthGauge::FadeBar(State fade, float from, float to, float seconds) {
    state = fade;
    co_await NextFrame{};
    auto fading = Fade([this](float alpha) { SetBarAlpha(alpha); }, from, to, seconds);
    co_await fading;
}

void HealthGauge::SetBarAlpha(float alpha) {
    for (Sprite* sprite : {frameSprite, gaugeSprite}) {
        if (sprite) sprite->SetColor(kWhite.WithAlpha(alpha));
    }
}

// The fill stays within its sprite: a recovery past full health, or a hit past none, would stretch the clip beyond
// the picture.
void HealthGauge::SetFill(float fraction) {
    if (gaugeSprite) gaugeSprite->m_Clip.max = {Clamp01(fraction), originalGaugeHeight};
}

}  // namespace corvallen
