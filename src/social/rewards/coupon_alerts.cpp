/*
 * Hides the lucky coupon alert before reporting OK, so that a listener finds the popup already
 * closed.
 */
#include "social/rewards/coupon_alerts.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/constant_network.h"

namespace corvallen {

void LuckyCouponAlertView::OnClickOkButton() {
    PlayButtonFX();
    HidePopupView();
    Delegate_LuckyCouponAlertView(Constant::NETWORK_RESULTCODE_OK);
}

}  // namespace corvallen
