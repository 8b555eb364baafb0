#include "engine/anim/clip_player.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/log.h"

namespace corvallen {
namespace {

constexpr float kBeforeStart = -1;

template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Keyframe<T>& previous = *(next - 1);
    const float progress = (time - previous.time) / (next->time - previous.time);
    return previous.value + (next->value - previous.value) * Eased(next->ease, progress);
}

}  // namespace

template <class T, class Apply>
NodeClip& NodeClip::AddTrack(Node& node, std::vector<Keyframe<T>> keys, Apply apply) {
    if (keys.empty()) return *this;
    m_Length = std::max(m_Length, keys.back().time);
    m_Tracks.push_back([&node, keys = std::move(keys), apply](float time) { apply(node, Sample(keys, time)); });
    return *this;
}

NodeClip& NodeClip::Move(Node& node, std::vector<Keyframe<Vec2>> keys) {
    return AddTrack(node, std::move(keys), property::Position);
}

NodeClip& NodeClip::Scale(Node& node, std::vector<Keyframe<float>> keys) {
    return AddTrack(node, std::move(keys), [](Node& target, float scale) { target.SetLocalScale(scale); });
}

NodeClip& NodeClip::Turn(Node& node, std::vector<Keyframe<float>> keys) {
    return AddTrack(node, std::move(keys), property::Angle);
}

NodeClip& NodeClip::Fade(Node& node, std::vector<Keyframe<float>> keys) {
    return AddTrack(node, std::move(keys), property::Alpha);
}

NodeClip& NodeClip::Colour(Node& node, std::vector<Keyframe<Color>> keys) {
    return AddTrack(node, std::move(keys), property::Colour);
}

NodeClip& NodeClip::Call(float time, std::function<void()> action) {
    m_Length = std::max(m_Length, time);
    m_Cues.insert(std::ranges::upper_bound(m_Cues, time, {}, &Cue::time), {time, std::move(action)});
    return *this;
}

NodeClip& NodeClip::Loop() {
    m_Loop = true;
    return *this;
}

NodeClip& ClipPlayer::AddClip(std::string name) {
    return m_Clips.emplace_back(std::move(name));
}

void ClipPlayer::Play(std::string_view clip) {
    if (IsPlaying(clip)) return;
    const auto found = std::ranges::find(m_Clips, clip, &NodeClip::Name);
    if (found == m_Clips.end()) return Log::Missing("clip", clip);
    m_Clip = &*found;
    m_Time = 0;
    m_CuedUntil = kBeforeStart;
    ++m_Starts;
    for (const auto& track : found->m_Tracks) track(0);
}

void ClipPlayer::Play() {
    if (!m_Clips.empty()) Play(m_Clips.front().Name());
}

void ClipPlayer::OnShow() {
    if (m_PlayOnShow && !IsPlaying()) Play();
}

void ClipPlayer::OnAnimate() {
    if (!m_Clip) return;
    const NodeClip& clip = *m_Clip;
    m_Time += Time::Delta();
    for (const auto& track : clip.m_Tracks) track(m_Time);
    if (!RunCues(clip, m_Time) || m_Time < clip.Length()) return;

    if (clip.m_Loop) {
        m_Time = clip.Length() > 0 ? std::fmod(m_Time, clip.Length()) : 0;
        m_CuedUntil = kBeforeStart;
        return;
    }
    Stop();
    Completed(clip.Name());
}

// False when a cue has stopped the clip or started one.
bool ClipPlayer::RunCues(const NodeClip& clip, float until) {
    const float from = std::exchange(m_CuedUntil, until);
    const int starts = m_Starts;
    for (const NodeClip::Cue& cue : clip.m_Cues) {
        if (cue.time <= from || cue.time > until) continue;
        cue.action();
        if (!m_Clip || m_Starts != starts) return false;
    }
    return true;
}

}  // namespace corvallen
