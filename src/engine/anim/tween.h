#pragma once

#include "engine/anim/ease.h"
#include "engine/scene/component.h"

namespace corvallen {

struct TweenTiming {
    enum class Repeat { Once, Loop, PingPong };

    float duration = 1;
    Ease ease = Ease::Linear;
    Repeat repeat = Repeat::Once;
    float delay = 0;
    /// Plays from the beginning at each showing. Otherwise it waits for `Play`.
    bool playOnShow = false;
    /// Tweens run on unscaled time unless this is set, so that menus move while the game is paused.
    bool scaledTime = false;
};

/// Moves a factor between 0 and 1 and hands it to `OnUpdate`.
class Tween : public Component {
public:
    explicit Tween(TweenTiming timing = {}) : m_Timing(timing) { SetResting(Hook::Animate, true); }

    /// Goes on from where it stands, toward the end or back to the beginning.
    void Play(bool forward = true);
    /// Jumps to the beginning and shows it.
    void ResetToBeginning();
    void Restart();
    void Stop() { SetPlaying(false); }
    bool IsPlaying() const { return m_Playing; }
    /// From 0 at the beginning to 1 at the end, before the easing.
    float Progress() const { return m_Progress; }

    TweenTiming m_Timing;

    void OnShow() override;
    void OnAnimate() override;

protected:
    /// `factor` is eased already.
    virtual void OnUpdate(float factor, bool isFinished) = 0;

private:
    void SetPlaying(bool playing);

    float m_Progress = 0;
    float m_DelayLeft = 0;
    bool m_Forward = true;
    bool m_Playing = false;
};

/// A tween of one property of its own node.
template <class T, void (*kApply)(Node&, T)>
class PropertyTween final : public Tween {
public:
    PropertyTween(T from, T to, TweenTiming timing) : Tween(timing), m_From(from), m_To(to) {}

    T m_From;
    T m_To;

private:
    void OnUpdate(float factor, bool) override { kApply(GetNode(), m_From + (m_To - m_From) * factor); }
};

/// What tweens and clips can change on a node. Colour and alpha go to the node's `Tint` if it has one, else to its
/// drawable; a node with neither gets a `Tint`.
namespace property {
void Position(Node& node, Vec2 position);
void Scale(Node& node, Vec2 scale);
void Angle(Node& node, float degrees);
void Colour(Node& node, Color color);
void Alpha(Node& node, float alpha);
}  // namespace property

using TweenPosition = PropertyTween<Vec2, property::Position>;
using TweenScale = PropertyTween<Vec2, property::Scale>;
using TweenAngle = PropertyTween<float, property::Angle>;
using TweenAlpha = PropertyTween<float, property::Alpha>;

}  // namespace corvallen
