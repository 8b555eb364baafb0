#include "engine/anim/tween.h"

#include <cmath>

#include "engine/render/drawable.h"

namespace corvallen {

void Tween::Play(bool forward) {
    if (!m_Playing && forward && m_Progress == 0) m_DelayLeft = m_Timing.delay;
    m_Forward = forward;
    SetPlaying(true);
}

void Tween::ResetToBeginning() {
    m_Progress = 0;
    m_DelayLeft = m_Timing.delay;
    OnUpdate(0, false);
}

void Tween::Restart() {
    ResetToBeginning();
    Play();
}

void Tween::SetPlaying(bool playing) {
    m_Playing = playing;
    SetResting(Hook::Animate, !playing);
}

void Tween::OnShow() {
    if (m_Timing.playOnShow) Restart();
}

void Tween::OnAnimate() {
    if (!m_Playing) return;
    const float delta = m_Timing.scaledTime ? Time::Delta() : Time::UnscaledDelta();
    if (m_DelayLeft > 0) {
        m_DelayLeft -= delta;
        return;
    }

    const float step = Ratio(delta, m_Timing.duration, 1);
    m_Progress += m_Forward ? step : -step;
    const bool atEnd = m_Forward ? m_Progress >= 1 : m_Progress <= 0;
    const bool finished = atEnd && m_Timing.repeat == TweenTiming::Repeat::Once;
    if (atEnd && m_Timing.repeat == TweenTiming::Repeat::Loop) m_Progress -= std::floor(m_Progress);
    if (atEnd && m_Timing.repeat == TweenTiming::Repeat::PingPong) m_Forward = !m_Forward;
    m_Progress = Clamp01(m_Progress);

    SetPlaying(!finished);
    OnUpdate(Eased(m_Timing.ease, m_Progress), finished);
}

namespace property {
namespace {

void ChangeColor(Node& node, auto change) {
    Tint* tint = node.Get<Tint>();
    if (Drawable* drawable = tint ? nullptr : node.Get<Drawable>()) {
        return drawable->SetColor(change(drawable->GetColor()));
    }
    if (!tint) tint = &node.Add<Tint>();
    tint->m_Color = change(tint->m_Color);
}

}  // namespace

void Position(Node& node, Vec2 position) {
    node.SetLocalPosition({position, node.LocalPosition().z});
}

void Scale(Node& node, Vec2 scale) {
    node.SetLocalScale(scale);
}

void Angle(Node& node, float degrees) {
    node.SetLocalAngle(degrees);
}

void Colour(Node& node, Color color) {
    ChangeColor(node, [color](Color) { return color; });
}

void Alpha(Node& node, float alpha) {
    ChangeColor(node, [alpha](Color color) { return color.WithAlpha(Clamp01(alpha)); });
}

}  // namespace property
}  // namespace corvallen
