#pragma once

#include "engine/scene/component.h"

namespace corvallen {

/// The spinner of the busy indicator. It turns by the frame, and stands still while the game is paused.
class IndicatorIconSprite : public Component {
public:
    void InitIndicator() { _isPlaying = false; }
    void StartIndicator();
    void StopIndicator();

    void OnCreate() override { _thisTransform = &GetNode(); }

private:
    Routine Play();

    Node* _thisTransform = nullptr;
    bool _isPlaying = false;
};

/// Covers the screen while a request is under way: show it after sending, hide it when the answer comes. Showings are
/// not counted, so the first answer of two hides it.
class IndicatorPopupView : public Component {
public:
    using IndicatorPopupViewDelegate = Slot<IndicatorPopupView&, int>;

private:
    IndicatorPopupViewDelegate _indicatorPopupViewDelegate;

public:
    IndicatorIconSprite* _indicatorIconSprite = nullptr;
    /// The indicator has nothing to report; it has the slot that every popup has.
    IndicatorPopupViewDelegate& IndicatorPopupViewEvent = _indicatorPopupViewDelegate;

    void InitLoadIndicatorPopupView();
    void LoadIndicatorPopupView();
    void SetIndicatorPopupView() { _indicatorIconSprite->StartIndicator(); }
    void RemoveIndicatorPopupView();
};

}  // namespace corvallen
