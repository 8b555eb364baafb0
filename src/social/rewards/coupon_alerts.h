#pragma once

#include "engine/scene/component.h"

namespace corvallen {

/// Tells the player that they have gained a lucky coupon.
class LuckyCouponAlertView : public Component {
public:
    Slot<int> Delegate_LuckyCouponAlertView;

    void ShowPopupView() { SetActive(true); }
    void HidePopupView() { SetActive(false); }
    void OnClickOkButton();
};

/// A partner's coupon picture.
class EnglishCouponPopupView : public Component {
public:
    void ShowPopupView() { SetActive(true); }
    void HidePopupView() { SetActive(false); }
};

}  // namespace corvallen
