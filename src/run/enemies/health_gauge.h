#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class Sprite;

/// The health bar over a run enemy. It is invisible until told of a change; then it fades in, shows the old health,
/// slides to the new, holds, fades out and hides its node. A change while it shows starts over without the fade-in. The
/// fill is set only once the bar is opaque, so a fade-in shows whatever it showed last.
class HealthGauge : public Component {
public:
    /// `Damage` and `Recovery` are never entered.
    enum class State { Idle, FadeIn, FadeOut, Damage, Recovery, Change };
    enum class view_position { Above, Below };

    /// Either may be empty. The fill is cut by its sprite's clip rectangle.
    Template<Sprite> FrameSprite;
    Template<Sprite> GaugeClippedSprite;
    float fadeInSeconds = 2;
    float fadeOutSeconds = 2;
    float changeVisibleSeconds = 2;
    /// The length of the slide.
    float changeSeconds = 0;

    /// In every frame of a change, and when the bar has faded out.
    Signal<> OnChangeDelegate;
    Signal<> OnCompleteDelegate;

    /// `currentHealth` is the health before the change.
    void HealthDamage(float maxHealth, float currentHealth, float damage) { Show(maxHealth, currentHealth, -damage); }
    void HealthRecovery(float maxHealth, float currentHealth, float recovery) {
        Show(maxHealth, currentHealth, recovery);
    }
    /// In front of the gauge's node, or behind it.
    void SetViewPosition(view_position position);
    State GetState() const { return state; }

    void OnCreate() override;

private:
    void Show(float maxHealth, float currentHealth, float change);
    Routine Cycle(bool fadesIn);
    Routine Change();
    Routine FadeBar(State fade, float from, float to, float seconds);
    void SetBarAlpha(float alpha);
    void SetFill(float fraction);

    view_position viewPosition = view_position::Below;
    State state = State::Idle;
    Sprite* frameSprite = nullptr;
    Sprite* gaugeSprite = nullptr;
    Vec2 m_OriginalGaugeSize{1};
    float m_FractionBefore = 0;
    float changePercent = 0;
};

}  // namespace corvallen
