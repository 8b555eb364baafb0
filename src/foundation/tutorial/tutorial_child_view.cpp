#include "foundation/tutorial/tutorial_child_view.h"

#include <fmt/format.h>

#include "engine/anim/clip_player.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"

namespace corvallen {
namespace {

void StopClip(Component& part) {
    if (auto* player = part.GetNode().Get<ClipPlayer>()) player->Stop();
}

}  // namespace

void ShowWithClip(Component& part, std::string_view clip) {
    part.SetActive(true);
    if (auto* player = part.GetNode().Get<ClipPlayer>()) player->Play(clip);
}

void HideAndStop(Component& part) {
    StopClip(part);
    part.SetActive(false);
}

void TutorialChildView::LoadTutorialChildView() {
    SetActive(true);
    SetSetTutorialChildView();
}

void TutorialStepPage::SetSetTutorialChildView() {
    TutorialChildViewEvent(m_Number, kStepStarted);
    const int index = m_Repeats ? 0 : _tutorialIndexNumber++;
    if (index >= std::ssize(m_Steps)) return;
    if (index == 0) ShowWithClip(*_tutorialIntroducerCharacterSprite, kEnterClip);
    // A step that still ran would share the balloon with the new one and report its own end as well, telling the
    // owner that a step is done while another still plays.
    StopAllRoutines();
    StartRoutine(TutorialAction(index), fmt::format("TutorialAction{}", ActionNumber(index)));
}

Routine TutorialStepPage::PlayStep(TutorialStep step, int endState) {
    ResetStep(step);
    co_await Seconds{step.waits.reset};
    if (step.focus) {
        ShowFocus(*step.focus);
        co_await Seconds{step.waits.focus};
    }
    ShowBalloon();
    co_await Seconds{step.waits.balloon};
    ShowMessage(step);
    co_await Seconds{step.waits.text};
    EndStep(step, endState);
}

void TutorialStepPage::ResetStep(const TutorialStep& step) {
    HideAndStop(*_tutorialTouchSprite);
    _tutorialMessageBalloonSprite->SetActive(false);
    _tutorialMessageBalloonTitleLabel->SetActive(false);
    _tutorialMessageBalloonContentsLabel->SetActive(false);
    HidePointers();
    _tutorialMessageBalloonTitleLabel->SetText(step.title);
}

// Only the touch mark's clip stops in a reset; the frame's stops at the end of a step.
void TutorialStepPage::HidePointers() {
    if (_tutorialFocusSptire) _tutorialFocusSptire->SetActive(false);
}

// The frame is nine-sliced, so it is sized rather than scaled.
void TutorialStepPage::ShowFocus(const TutorialStep::Focus& focus) {
    _tutorialFocusSptire->GetNode().SetLocalPosition({focus.position, 0});
    _tutorialFocusSptire->SetSize(focus.size);
    ShowWithClip(*_tutorialFocusSptire, kFocusClip);
}

void TutorialStepPage::ShowBalloon() {
    _tutorialMessageBalloonSprite->SetActive(true);
    _tutorialMessageBalloonTitleLabel->SetActive(true);
}

void TutorialStepPage::ShowMessage(const TutorialStep& step) {
    _tutorialMessageBalloonContentsLabel->SetActive(true);
    _tutorialMessageBalloonContentsLabel->SetText(step.message);
}

void TutorialStepPage::EndStep(const TutorialStep& step, int endState) {
    if (step.endsWithTouchMark) {
        if (step.focus) {
            StopClip(*_tutorialFocusSptire);
            _tutorialFocusSptire->SetAlpha(1);
        }
        ShowWithClip(*_tutorialTouchSprite, kTouchClip);
    }
    TutorialChildViewEvent(m_Number, endState);
}

}  // namespace corvallen
