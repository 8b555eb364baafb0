/*
 * Runs a tutorial overlay that moves on one step with each press, and the looping animations on
 * its steps. `StartTutorial` shows the first step, `OnFrame` turns presses into calls of
 * `SetTutorial`, and a press on the last step hides the overlay and clears `m_TutorialPlaying`.
 */
#include "battle/hud/game_play_tutorial.h"

#include "battle/effects/background_manager.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"

namespace corvallen {
namespace {

constexpr float kPieceSeconds = 0.5f;
constexpr float kHandSeconds = 0.25f;

void Hide(const std::vector<Sprite*>& pieces) {
    for (Sprite* piece : pieces) piece->SetActive(false);
}

// Takes its own copy of the list, since the routine outlives the call that starts it. Three pieces
// appear at 0, 0.5 and 1 s, and at 1.5 s the round starts again. An empty list ends the routine;
// looping over it would never reach a wait.
Routine RevealInTurn(std::vector<Sprite*> pieces) {
    while (!pieces.empty()) {
        for (Sprite* piece : pieces) {
            piece->SetActive(true);
            co_await Seconds{kPieceSeconds};
        }
        Hide(pieces);
    }
}

// Any press counts, wherever it lands, also one on the pause panel while the battle is paused. Enter and Space are the
// keyboard's tap.
bool AsksForNextStep() {
    return Input::PointerDown() || Input::KeyDown(Key::Enter) || Input::KeyDown(Key::Space);
}

}  // namespace

void GamePlayArrowAni::StartAnimation() {
    // Without this a restart would leave two sets of loops switching the same sprites.
    StopAllRoutines();
    HidePieces();
    if (!IsActiveInHierarchy()) return;
    StartRoutine(RevealInTurn(m_ArrowSprite));
    StartRoutine(RevealInTurn(m_ShipSprite));
    StartRoutine(TapHand());
}

void GamePlayArrowAni::HidePieces() {
    Hide(m_ArrowSprite);
    Hide(m_ShipSprite);
}

Routine GamePlayArrowAni::TapHand() {
    for (bool pressing = true;; pressing = !pressing) {
        m_HandTouchSprite->SetSprite(pressing ? "tutorial_hand_icon_2" : "tutorial_hand_icon_1");
        m_HandTouchSprite->UseNaturalSize();
        co_await Seconds{kHandSeconds};
    }
}

void GamePlayTutorial::OnCreate() {
    HideTutorial();
    PlayerCamera->SetActive(false);
}

void GamePlayTutorial::StartTutorial() {
    HideTutorial();
    // Without steps there is nothing to tap away, so the play must not be held.
    if (TutorialObjectList.empty()) {
        m_TutorialPlaying = false;
        return;
    }
    // Must come before `SetTutorial`: the steps belong to this view, and the arrows start only
    // when active in the hierarchy.
    PlayerCamera->SetActive(true);
    m_TutorialPlaying = true;
    TutorialIndex = 0;
    SetTutorial(0);
}

void GamePlayTutorial::SetTutorial(int index) {
    if (index >= std::ssize(TutorialObjectList)) return;
    m_BackgroundManager->SetBackgroundColor(kGrey);
    // Hides just the step before, so steps must be shown in ascending order without gaps.
    if (index > 0) TutorialObjectList[index - 1]->SetActive(false);
    TutorialObjectList[index]->SetActive(true);
    m_ArrowAni1->StartAnimation();
    m_ArrowAni2->StartAnimation();
}

void GamePlayTutorial::HideTutorial() {
    m_BackgroundManager->SetBackgroundColor(kWhite);
    for (Node* step : TutorialObjectList) step->SetActive(false);
    PlayerCamera->SetActive(false);
}

void GamePlayTutorial::OnFrame() {
    if (!m_TutorialPlaying || !AsksForNextStep()) return;
    // With three steps, the third press makes the index 3: `SetTutorial` returns without a change,
    // and the lines below close the tutorial.
    SetTutorial(++TutorialIndex);
    if (TutorialIndex != std::ssize(TutorialObjectList)) return;
    HideTutorial();
    m_TutorialPlaying = false;
}

}  // namespace corvallen
