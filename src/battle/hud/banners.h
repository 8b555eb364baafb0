#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace corvallen {

class Label;
class Sprite;
class Tween;

/// The banner that pops up for two seconds when the battle is decided. It starts hidden.
class WinLoseAnimation : public Component {
public:
    void PlayWinAnimation() { Play("result_win"); }
    void PlayLoseAnimation() { Play("result_lose"); }

    Tween* m_ScaleAnimation = nullptr;
    Sprite* m_Sprite = nullptr;

private:
    void Play(std::string_view picture);
};

/// The warning, with a countdown, for a flagship outside the battle area. Start and stop may be called at every step.
class ReturnToBattleWarningAnimation : public Component {
public:
    void StartAnimation();
    /// Shows whole seconds, cut toward zero.
    void UpdateTimer(float time);
    void StopAnimation();
    bool IsPlaying() const { return m_IsPlaying; }

    Sprite* m_WarningSprite = nullptr;
    Tween* m_WarningTween = nullptr;
    Label* m_CountingLabel = nullptr;
    Tween* m_CountingTween = nullptr;

    void OnCreate() override { StopAnimation(); }

private:
    bool m_IsPlaying = false;
};

/// The arrow of the out-of-area warning, which turns, each frame, from the flagship towards the middle of the battle
/// area. Its picture points to the right.
class HomePointer : public Component {
public:
    void OnLateFrame() override;

    Sprite* m_Arrow = nullptr;
};

/// One of the two lines of the boss warning.
class InGameBossWarningLineAnimation : public Component {
public:
    void StartAnimation();
    void FadeOutAnimation();

    Tween* m_MidLineColor = nullptr;
    Tween* m_MidLineScale = nullptr;

private:
    /// Ends once the scale tween is through.
    Routine LineRoutine();
};

/// A boss's announcement, of two and a half seconds. It hides itself when created, and at its end.
class InGameBossWarningAnimation : public Component {
public:
    static constexpr int kFinished = 1;

    /// The listener gets `kFinished`.
    void PlayAnim(Listener<int> listener);

    /// Its one listener.
    Slot<int> m_BossComeInDelegate;
    Slot<int>& BossComeInEvent = m_BossComeInDelegate;
    Tween* m_WarningSpriteScaleAnim = nullptr;
    Tween* m_WarningSpriteColorAnim = nullptr;
    InGameBossWarningLineAnimation* m_TopLineAnimation = nullptr;
    InGameBossWarningLineAnimation* m_BotLineAnimation = nullptr;
    Tween* m_TextScaleAnim = nullptr;
    Tween* m_TextColorAnim = nullptr;
    Tween* m_BackgroundColorAnim = nullptr;

    void OnCreate() override { SetActive(false); }

private:
    Routine Sequence();
};

}  // namespace corvallen
