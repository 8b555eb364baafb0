#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace corvallen {

class Label;
class Sprite;

/// Tells how the sending of a gift or an invitation went.
class PresentSendAlertPopupView : public Component {
public:
    Sprite* m_BlackSprite = nullptr;
    Label* m_MessageLabel = nullptr;
    /// OK was pressed on an alert of that type.
    Slot<PresentSendAlertPopupView&, int> PresentSendAlertPopupViewDelegate;

    /// A type without a message shows the last one, in silence.
    void LoadPresentSendAlertPopupView(int alertType);
    void SetPresentSendAlertPopupView();
    void SetPresentSendAlertPopupViewBlackSpriteAlpha(float alpha);
    void OnClickPresentSendAlertPopupViewOkButton();

private:
    int _alertType = 0;
};

/// Shows the server's message about a reward that came with the login.
class RewardChocolateAlertView : public Component {
public:
    Sprite* m_RewardIconSprite = nullptr;
    Label* m_MessageLabel = nullptr;
    Slot<RewardChocolateAlertView&> RewardChocolateAlertViewDelegate;

    void InitLoadRewardChocolateAlertView() { SetActive(false); }
    /// The message says it all: the count is not shown.
    void LoadRewardChocolateAlertView(int chocolateNum, std::string_view alertMessage);
    void RemoveRewardChocolateAlertView() { SetActive(false); }
    void OnClickRewardChocolateAlertViewOkButton();
};

}  // namespace corvallen
