#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class Label;

/// The offer to fight on for crystals. It reports the choice and hides; checking and spending are its owner's business.
class Continue_PopupView : public Component {
public:
    static constexpr int kClosed = 100;
    static constexpr int kContinued = 101;

    /// Fills in the price and the player's crystals.
    void Init_Continue_PopupView();
    void OnClickContinue() { Report(kContinued); }
    void OnClickClose() { Report(kClosed); }

    /// Its one listener.
    Slot<Continue_PopupView&, int> _continue_PopupViewDelegate;
    Slot<Continue_PopupView&, int>& Continue_PopupViewEvent = _continue_PopupViewDelegate;
    Label* m_TitleLabel = nullptr;
    Label* m_ReviveWordLabel1 = nullptr;
    Label* m_ReviveWordLabel2 = nullptr;
    /// These two keep the words that the layout gives them, where it has them.
    Label* m_ReviveWordLabel3 = nullptr;
    Label* m_ReviveWordLabel4 = nullptr;
    Label* _crystalExpend = nullptr;
    Label* m_GoldPossessLabel = nullptr;
    Label* _crystalHave = nullptr;
    Label* m_CloseLabel = nullptr;
    Label* m_ContinueLabel = nullptr;

    void OnCreate() override;

private:
    void Report(int state);
};

}  // namespace corvallen
