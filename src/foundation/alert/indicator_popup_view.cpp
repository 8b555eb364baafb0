#include "foundation/alert/indicator_popup_view.h"

namespace corvallen {
namespace {

constexpr float kDegreesPerFrame = -10;

}  // namespace

void IndicatorIconSprite::StartIndicator() {
    StopAllRoutines();
    _isPlaying = true;
    StartRoutine(Play());
}

void IndicatorIconSprite::StopIndicator() {
    StopAllRoutines();
    _isPlaying = false;
}

Routine IndicatorIconSprite::Play() {
    co_await NextFrame{};
    while (_isPlaying) {
        GetNode().SetLocalAngle(GetNode().LocalAngle() + kDegreesPerFrame * Time::Scale());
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
