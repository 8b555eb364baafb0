#include "engine/anim/sprite_animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace corvallen {

std::vector<std::string> NumberedFrames(std::string_view stem, int count) {
    std::vector<std::string> frames;
    for (int frame = 0; frame < count; ++frame) frames.push_back(fmt::format("{}_{}", stem, frame));
    return frames;
}

SpriteAnimator::SpriteAnimator(Sprite& sprite, std::vector<SpriteClip> clips)
    : m_Sprite(&sprite), m_Clips(std::move(clips)) {}

void SpriteAnimator::Play(std::string_view clip) {
    if (!IsPlaying(clip)) Restart(clip);
}

void SpriteAnimator::Play() {
    if (!m_Clips.empty()) Play(m_Clips.front().name);
}

void SpriteAnimator::Restart(std::string_view clip) {
    const auto found = std::ranges::find(m_Clips, clip, &SpriteClip::name);
    if (found == m_Clips.end() || found->frames.empty()) return Log::Missing("clip", clip);
    m_Clip = &*found;
    m_FrameCount = static_cast<int>(found->frames.size());
    m_FramesPerSecond = found->framesPerSecond;
    m_Loop = found->loop;
    m_Time = 0;
    m_Playing = true;
    m_Sprite->SetSprite(m_Clip->frames.front());
}

void SpriteAnimator::Restart() {
    if (!m_Clips.empty()) Restart(m_Clips.front().name);
}

bool SpriteAnimator::IsPlaying(std::string_view clip) const {
    return m_Playing && m_Clip->name == clip;
}

void SpriteAnimator::OnShow() {
    if (m_PlayOnShow) Restart();
}

void SpriteAnimator::OnAnimate() {
    if (!m_Playing || m_Paused) return;
    const int shown = Truncate(m_Time * m_FramesPerSecond);
    m_Time += Time::Delta();
    if (m_Loop) m_Time = std::fmod(m_Time, m_FrameCount / m_FramesPerSecond);

    const int frame = Truncate(m_Time * m_FramesPerSecond);
    if (frame != shown) m_Sprite->SetSprite(m_Clip->frames[std::clamp(frame, 0, m_FrameCount - 1)]);
    if (m_Loop || frame < m_FrameCount) return;
    m_Playing = false;
    Completed(m_Clip->name);
}

}  // namespace corvallen
