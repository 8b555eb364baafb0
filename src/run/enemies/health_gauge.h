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

    /// `_currentHealth` is the health before the change.
    void HealthDamage(float _maxHealth, float _currentHealth, float _damage) {
        Show(_maxHealth, _currentHealth, -_damage);
    }
    void HealthRecovery(float _maxHealth, float _currentHealth, float _recovery) {
        Show(_maxHealth, _currentHealth, _recovery);
    }
    /// In front of the gauge's node, or behind it.
    void ViewPosition(view_position position);
    State GetState() const { return state; }

    void OnCreate() override;

private:
    void Show(float _maxHealth, float _currentHealth, float change);
    /// Starts the routine named after `state`.
    void StartStateRoutine();
    Routine Idle();
    Routine FadeIn();
    Routine Change();
    Routine FadeOut();
    // Nothing enters these two.
    Routine Damage() { co_return; }
    Routine Recovery() { co_return; }
    void SetBarColor(Color color);
    void SetBarAlpha(float alpha);
    void SetFill(float fraction);

    view_position viewPosition = view_position::Below;
    State state = State::Idle;
    Sprite* frameSprite = nullptr;
    Sprite* gaugeSprite = nullptr;
    Node* frameTransform = nullptr;
    Node* GaugeTransform = nullptr;
    Node* thisTransform = nullptr;
    /// The fill's clip rectangle as the template has it.
    float originalGaugeWidth = 1;
    float originalGaugeHeight = 1;
    /// The last values given; `currentHealth` is the health before the change.
    float maxHealth = 0;
    float currentHealth = 0;
    float changePercent = 0;
};

}  // namespace corvallen
