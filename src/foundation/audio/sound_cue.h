#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "foundation/audio/sounds.h"

namespace corvallen {

class GameAudioObject;

/// A sound that the scene gives to something the player sees happen: a blast, a banner, a warning. At the end of each
/// frame it is due when its condition holds and either its node has just been shown or the condition did not hold at
/// the end of the frame before. A looping cue sounds on until the condition fails or the node is hidden, and holds
/// while the game's time stands still.
class SoundCue : public Component {
public:
    using Condition = std::function<bool()>;

    /// `volume` is a share of the effects' volume. Without a condition it is due whenever the node is shown.
    SoundCue(FX_SOUND sound, float volume, Condition when = {}, bool loop = false);

    void OnShow() override { m_JustShown = true; }
    void OnHide() override;
    void OnLateFrame() override;

private:
    bool Holds() const { return !m_When || m_When(); }
    void StopLoop();
    void HoldLoop(bool still);

    FX_SOUND m_Sound;
    float m_Volume;
    Condition m_When;
    bool m_Loop;
    bool m_JustShown = false;
    bool m_Held = false;
    /// The voice of the looping sound, while it is that sound's.
    GameAudioObject* m_Voice = nullptr;
};

}  // namespace corvallen
