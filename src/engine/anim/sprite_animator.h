#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace corvallen {

struct SpriteClip {
    std::string name;
    std::vector<std::string> frames;
    float framesPerSecond = 12;
    bool loop = false;
};

/// "stem_0" to "stem_<count - 1>".
std::vector<std::string> NumberedFrames(std::string_view stem, int count);

/// Steps a sprite through the frames of named clips, on scaled time. The first clip is the default one.
class SpriteAnimator : public Component {
    // What every frame reads comes first, next to what the engine reads of each component, so that a crowd of
    // animators costs one or two cache lines each.
    const SpriteClip* m_Clip = nullptr;
    float m_Time = 0;
    float m_FramesPerSecond = 0;
    int m_FrameCount = 0;
    bool m_Loop = false;
    bool m_Playing = false;
    bool m_Paused = false;

public:
    SpriteAnimator(Sprite& sprite, std::vector<SpriteClip> clips);

    /// Shows the first frame at once. A clip that is playing already goes on; an unknown one is logged as missing.
    void Play(std::string_view clip);
    void Play();
    void Restart(std::string_view clip);
    void Restart();
    void Stop() { m_Playing = false; }
    /// Holds the frame until `Resume`, whichever clip is started meanwhile. A paused clip still counts as playing.
    void Pause() { m_Paused = true; }
    void Resume() { m_Paused = false; }
    bool IsPaused() const { return m_Paused; }
    bool IsPlaying() const { return m_Playing; }
    bool IsPlaying(std::string_view clip) const;
    Sprite& GetSprite() const { return *m_Sprite; }

    /// A clip that does not loop has ended; it gets the clip's name.
    Slot<const std::string&> Completed;
    /// Restarts the default clip at each showing.
    bool m_PlayOnShow = false;

    void OnShow() override;
    void OnAnimate() override;

private:
    Sprite* m_Sprite;
    std::vector<SpriteClip> m_Clips;
};

}  // namespace corvallen
