/*
 * Runs the bar as a chain of coroutines, each of which sets the next state and starts its routine:
 * Idle, FadeIn, Change, FadeOut and back to Idle. Show enters the chain from outside after
 * stopping whatever was running, and stores the maximum, the old health and the change as a share
 * of the maximum for Change to read. Fading works on the alpha of frame and fill together, while
 * health is shown by cutting the fill's clip rectangle.
 */
#include "run/enemies/health_gauge.h"

#include <algorithm>

#include "engine/render/sprite.h"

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
    // The node stays active after creation, so only the zero alpha hides the bar until the first
    // change.
    SetBarColor(kWhite.WithAlpha(0));
    if (gaugeSprite) {
        // Read before the first SetFill, which overwrites this corner of the clip.
        originalGaugeWidth = gaugeSprite->m_Clip.Size().x;
        originalGaugeHeight = gaugeSprite->m_Clip.Size().y;
    }
    state = State::Idle;
    StartStateRoutine();
}

void HealthGauge::ViewPosition(view_position position) {
    viewPosition = position;
    const float depth = position == view_position::Above ? kFrameDepthAbove : kFrameDepthBelow;
    const Vec3 framePlace = GetNode().LocalPosition() + Vec3(0, 0, depth);
    if (frameSprite) frameSprite->GetNode().SetLocalPosition(framePlace);
    // The fill lies 0.1 nearer than the frame in both positions: -0.2 against -0.1 above, 0.1
    // against 0.2 below.
    if (gaugeSprite) gaugeSprite->GetNode().SetLocalPosition(framePlace + Vec3(0, 0, kFillBeforeFrame));
}

void HealthGauge::Show(float _maxHealth, float _currentHealth, float change) {
    // A finished fade-out has left the node hidden and the component disabled.
    SetActive(true);
    SetEnabled(true);
    maxHealth = _maxHealth;
    currentHealth = _currentHealth;
    // Without a maximum the bar is empty, where a division by it would put no number in the clip.
    changePercent = Ratio(change, maxHealth);
    // Every routine of the gauge ends here, not only the one named after the state: the `Idle` routine that runs
    // from creation would start a second fade-in beside this one, and a fade-out in its last frame, already back in
    // `Idle`, would hide the bar just shown.
    StopAllRoutines();
    // Any state but Idle goes straight to Change, even a fade-in that is half done; Change then
    // makes the bar opaque at once.
    state = state == State::Idle ? State::FadeIn : State::Change;
    StartStateRoutine();
}

void HealthGauge::StartStateRoutine() {
    switch (state) {
        case State::Idle: StartRoutine(Idle(), "Idle"); return;
        case State::FadeIn: StartRoutine(FadeIn(), "FadeIn"); return;
        case State::FadeOut: StartRoutine(FadeOut(), "FadeOut"); return;
        case State::Damage: StartRoutine(Damage(), "Damage"); return;
        case State::Recovery: StartRoutine(Recovery(), "Recovery"); return;
        case State::Change: StartRoutine(Change(), "Change"); return;
    }
}

Routine HealthGauge::Idle() {
    while (state == State::Idle) co_await NextFrame{};
    StartStateRoutine();
}

Routine HealthGauge::FadeIn() {
    co_await NextFrame{};
    // With a length of 0 the body never runs, so nothing is divided by it. The last step may pass
    // an alpha slightly above 1, which Change replaces with plain white.
    for (float elapsed = 0; state == State::FadeIn && elapsed < fadeInSeconds;) {
        elapsed += Time::Delta();
        SetBarAlpha(elapsed / fadeInSeconds);
        co_await NextFrame{};
    }
    state = State::Change;
    StartStateRoutine();
}

Routine HealthGauge::Change() {
    co_await NextFrame{};
    SetBarColor(kWhite);
    const float before = Ratio(currentHealth, maxHealth);
    SetFill(before);
    // With the defaults of 2 visible seconds and a slide of 0, the hold is 1 second. It is waited
    // both before and after the loop, which itself lasts 2 seconds, so a change takes about 4.
    const float hold = changeVisibleSeconds > 0 ? (changeVisibleSeconds - changeSeconds) * 0.5f : 0;
    co_await Seconds{hold};

    // Damage of 20 at 80 of 100 health makes the change -0.2; with a clip width of 1 the fill goes
    // from 0.8 to 0.6.
    const float slide = originalGaugeWidth * changePercent;
    // Capped so that the slide reaches its end before the loop does.
    const float slideSeconds = std::min(changeSeconds, changeVisibleSeconds);
    // The `<=` lets the body run once even when changeVisibleSeconds is 0, so the new health is
    // still set.
    for (float elapsed = 0; state == State::Change && elapsed <= changeVisibleSeconds;) {
        OnChangeDelegate();
        elapsed += Time::Delta();
        // A slide of no length counts as complete, so the fill jumps to the new health. The cap at
        // 1 keeps it there for the rest of the loop.
        SetFill(before + slide * std::min(Ratio(elapsed, slideSeconds, 1), 1.f));
        co_await NextFrame{};
    }
    co_await Seconds{hold};
    state = State::FadeOut;
    StartStateRoutine();
}

Routine HealthGauge::FadeOut() {
    co_await NextFrame{};
    for (float elapsed = 0; state == State::FadeOut && elapsed < fadeOutSeconds;) {
        elapsed += Time::Delta();
        SetBarAlpha(1 - elapsed / fadeOutSeconds);
        co_await NextFrame{};
    }
    OnCompleteDelegate();
    state = State::Idle;
    StartStateRoutine();
    co_await NextFrame{};
    SetActive(false);
    SetEnabled(false);
}

void HealthGauge::SetBarColor(Color color) {
    for (Sprite* sprite : {frameSprite, gaugeSprite}) {
        if (sprite) sprite->SetColor(color);
    }
}

void HealthGauge::SetBarAlpha(float alpha) {
    for (Sprite* sprite : {frameSprite, gaugeSprite}) {
        if (sprite) sprite->SetAlpha(alpha);
    }
}

void HealthGauge::SetFill(float fraction) {
    // Only the far corner moves: the fraction becomes its x, and the height stays as saved at
    // creation.
    if (gaugeSprite) gaugeSprite->m_Clip.max = {fraction, originalGaugeHeight};
}

}  // namespace corvallen
