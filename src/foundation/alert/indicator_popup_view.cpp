/*
 * Shows a popup with a turning icon: loading activates the popup and starts a named routine that
 * turns the icon each frame, and removing stops that routine before it hides the popup.
 */
#include "foundation/alert/indicator_popup_view.h"

namespace corvallen {
namespace {

constexpr float kDegreesPerFrame = -10;

constexpr std::string_view kPlay = "Play";

}  // namespace

void IndicatorIconSprite::StartIndicator() {
    // Stopping by name first keeps a second start from leaving two routines at work, which would
    // turn the icon twice as fast.
    StopRoutines(kPlay);
    _isPlaying = true;
    StartRoutine(Play(), std::string(kPlay));
}

void IndicatorIconSprite::StopIndicator() {
    StopRoutines(kPlay);
    _isPlaying = false;
}

Routine IndicatorIconSprite::Play() {
    co_await NextFrame{};
    while (_isPlaying) {
        _thisTransform->SetAngle(_thisTransform->Angle() + kDegreesPerFrame * Time::Scale());
        co_await NextFrame{};
    }
}

void IndicatorPopupView::InitLoadIndicatorPopupView() {
    SetActive(false);
    _indicatorIconSprite->InitIndicator();
}

void IndicatorPopupView::LoadIndicatorPopupView() {
    SetActive(true);
    SetIndicatorPopupView();
}

void IndicatorPopupView::RemoveIndicatorPopupView() {
    _indicatorIconSprite->StopIndicator();
    SetActive(false);
}

}  // namespace corvallen
