#pragma once

#include "engine/scene/component.h"

namespace corvallen {

/// The spinner of the busy indicator. It turns by the frame, and stands still while the game is paused.
class IndicatorIconSprite : public Component {
public:
    void InitIndicator() { _isPlaying = false; }
    void StartIndicator();
    void StopIndicator();

private:
    Routine Play();

    bool _isPlaying = false;
};

/// Covers the screen while a request is under way: show it after sending, hide it when the answer comes. Showings are
/// not counted, so the first answer of two hides it.
class IndicatorPopupView : public Component {
public:
    IndicatorIconSprite* _indicatorIconSprite = nullptr;
    /// The indicator has nothing to report; it has the slot that every popup has.
    Slot<IndicatorPopupView&, int> IndicatorPopupViewEvent;

    void InitLoadIndicatorPopupView();
    void LoadIndicatorPopupView();
    void SetIndicatorPopupView() { _indicatorIconSprite->StartIndicator(); }
    void RemoveIndicatorPopupView();
};

}  // namespace corvallen
