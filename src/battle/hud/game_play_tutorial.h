#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class BackgroundManager;
class Sprite;

/// The moving parts of a tutorial step: a trail of arrows and a row of ships that appear piece by piece, and a hand
/// that taps.
class GamePlayArrowAni : public Component {
public:
    /// From the first piece. On a step that is not shown it only hides the pieces.
    void StartAnimation();

    Sprite* m_HandTouchSprite = nullptr;
    std::vector<Sprite*> m_ArrowSprite;
    std::vector<Sprite*> m_ShipSprite;

    void OnCreate() override { HidePieces(); }

private:
    void HidePieces();
    Routine TapHand();
};

/// The explanation that covers the first stage, a step for each tap anywhere. The battle holds its play while
/// `m_TutorialPlaying` is set; without steps it never is.
class GamePlayTutorial : public Component {
public:
    void StartTutorial();
    bool IsPlaying() const { return m_TutorialPlaying; }
    void SetTutorial(int index);
    void HideTutorial();

    std::vector<Node*> TutorialObjectList;
    GamePlayArrowAni* m_ArrowAni1 = nullptr;
    GamePlayArrowAni* m_ArrowAni2 = nullptr;
    /// The overlay's own view: what is shown with every step, and the steps themselves. It is active only while the
    /// tutorial runs.
    Node* PlayerCamera = nullptr;
    BackgroundManager* m_BackgroundManager = nullptr;
    int TutorialIndex = 0;
    bool m_TutorialPlaying = false;

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace corvallen
