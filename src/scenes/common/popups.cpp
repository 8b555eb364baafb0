/*
 * Builds the two popups that any scene may need, the alert box and the busy indicator. Each is
 * lifted to its own depth, switched off, and only then given its view and parts, which are stored
 * in the view's fields.
 */
#include "scenes/common/popups.h"

#include "scenes/kit/kit.h"

namespace corvallen {

UIRootAlertView& BuildAlertBox(Node& parent) {
    const auto popup = kit::Popup(parent, "AlertBox", {416, 290}, {.titleId = kTextNotice});
    kit::Lift(popup.root, kit::kAlertDepth);
    auto& view = kit::Hide(popup.root).Add<UIRootAlertView>();

    view._uiRootAlertViewMessageLabel =
        &kit::Text(popup, "Message", {0, 26}, kit::kOnPaper.Sized(20).Wrapped({352, 140}));
    // The view must exist before its buttons, since they take their places from its m_OkXPos:
    // Cancel stands at the mirror image of Ok.
    view._uiRootAlertViewCancelButton =
        &kit::Button(popup, "Cancel", {-view.m_OkXPos, -87}, kit::kSecondary, kTextCancel)
             .OnClick(view, &UIRootAlertView::OnClickPaymentPopupAlertViewCancelButton)
             .button;
    // The Enter key works as a press of Ok; Cancel has no key.
    view._uiRootAlertViewOkButton = &kit::Button(popup, "Ok", {view.m_OkXPos, -87}, kit::kPrimary, kTextOk)
                                         .OnClick(view, &UIRootAlertView::OnClickPaymentPopupAlertViewOkButton)
                                         .WithKey(Key::Enter)
                                         .button;
    return view;
}

IndicatorPopupView& BuildIndicator(Node& parent) {
    Node& cover = kit::Lift(kit::Group(parent, "Indicator"), kit::kBusyDepth);
    auto& view = kit::Hide(cover).Add<IndicatorPopupView>();

    kit::Blocker(cover, 0.45f);
    view._indicatorIconSprite = &kit::Picture(cover, "Spinner", {0, 0}, "spinner").GetNode().Add<IndicatorIconSprite>();
    kit::FadeIn(cover, 0.2f, 0.15f);
    return view;
}

}  // namespace corvallen
