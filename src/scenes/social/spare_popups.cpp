/*
 * Builds popups for lucky draws, coupons, trial offers, mission rewards and notices, as well as
 * the friend message page and two kinds of list row. The popup builders follow one pattern:
 * kit::Popup makes the window, the view component goes on its hidden root, and the buttons call
 * that view's methods. The caller gets the view back, and showing it is left to other code. The
 * message page is not hidden and receives BuildFriendMessageRow as the function that makes its
 * rows.
 */
#include "scenes/social/spare_popups.h"

#include "engine/render/picture.h"
#include "scenes/common/popups.h"
#include "scenes/kit/kit.h"
#include "social/inbox/friend_message_panel.h"
#include "social/rewards/coupon_alerts.h"
#include "social/rewards/experience_popup_view.h"
#include "social/rewards/lucky_present_popup_view.h"
#include "social/rewards/mission_views.h"
#include "social/rewards/reward_alerts.h"

namespace corvallen {
namespace {

constexpr int kTextReceive = 81;
constexpr int kTextReceiveAll = 82;
constexpr int kTextLuckyTitle = 2630;
constexpr int kTextLuckyInfo = 2631;
constexpr int kTextDrawsLeft = 2632;
constexpr int kTextDraw = 2633;
constexpr int kTextPickOne = 2634;
constexpr int kTextPartnerCoupon = 2635;
constexpr int kTextTryIt = 2643;
constexpr int kTextNoFriendMessages = 2644;

ParticleSystem& BuildBurst(Node& parent) {
    ParticleStyle style;
    style.sprites = {"sparkle"};
    style.burst = 18;
    style.speed = {60, 170};
    style.life = {0.5f, 0.9f};
    style.size = {14, 28};
    style.startColor = kit::kGold;
    return kit::Group(parent, "Burst").Add<ParticleSystem>(Atlases::Ui(), style);
}

LuckyPresentItemObject& BuildChest(Node& window, int index) {
    Node& root = kit::Group(window, "Chest" + std::to_string(index + 1),
                            {kit::Spread(index, LuckyPresentPopupView::kChests, 128), 16});
    auto& chest = root.Add<LuckyPresentItemObject>();
    // The touch area lies on the chest's root and is taller than the 120 by 104 picture. At a
    // width of 120 and a pitch of 128, neighbouring areas stay 8 units apart.
    root.Add<Button>(Vec2(120, 130)).OnClick(chest, &LuckyPresentItemObject::OnClickPresent);

    chest.m_EffectSprite2 = &kit::Panel(root, "Picked", {0, -10}, {124, 156}, "card_selected").GetNode();
    chest.m_EffectSprite = &kit::PopIn(kit::Shine(root, "Shine", {0, 0}, 170));
    chest.m_PresentImage = &kit::Picture(root, "Closed", {0, 0}, "chest_premium", {120, 104});
    // Fades the closed chest from opaque to clear in half a second; the pointer gives the chest's
    // code control over it.
    chest.m_PresentAlphaAnim =
        &chest.m_PresentImage->GetNode().Add<TweenAlpha>(1.0f, 0.0f, TweenTiming{.duration = 0.5f});

    // Picture and amount share one group, so they pop in and can be hidden together.
    chest.m_Reward = &kit::Group(root, "Reward");
    kit::PopIn(*chest.m_Reward);
    chest.m_ItemImage = &kit::Picture(*chest.m_Reward, "Picture", {0, 6});
    chest.m_ItemLabel = &kit::Text(*chest.m_Reward, "Amount", {0, -58}, kit::kOnPaper.Sized(17).Within(106));
    chest.m_EffectParticle = &BuildBurst(root);
    return chest;
}

void BuildLuckyExplanation(Node& window, LuckyPresentPopupView& view) {
    kit::Caption(window, "Info", {0, 112}, kit::kOnPaper.Wrapped({370, 52}), kTextLuckyInfo);
    Sprite& hollow = kit::Panel(window, "Coupons", {0, 6}, {370, 130}, kit::kInset);
    kit::Picture(hollow, "Ticket", {-90, 18}, "lucky_luckyticket");
    view.m_ExplainCouponLabel = &kit::Text(hollow, "Count", {-90, -38}, kit::kOnPaper.Sized(24).Heavy());
    kit::Caption(hollow, "DrawsCaption", {84, 30}, kit::kNote.Sized(18).Within(160), kTextDrawsLeft);
    view.m_ExplainGachaAvailableCountLabel = &kit::Text(hollow, "Draws", {84, -18}, kit::kTitleOnPaper.Sized(46));
    kit::Button(window, "Draw", {0, -126}, kit::kPrimary.Sized({200, 58}), kTextDraw)
        .OnClick(view, &LuckyPresentPopupView::OnClickLuckyPresentGachaButton);
}

/// A notice with a message and an OK button.
template <class View>
View& BuildNotice(Node& parent, std::string name, void (View::*onOk)()) {
    // View is deduced from the handler passed in, and the type must have an m_MessageLabel. The
    // component sits on the popup's root, while message and button sit in the window, which
    // matters to callers that add parts.
    const auto popup = kit::Popup(parent, std::move(name), {416, 290}, {.titleId = kTextNotice});
    auto& view = kit::Hide(popup.root).Add<View>();
    view.m_MessageLabel = &kit::Text(popup, "Message", {0, 30}, kit::kOnPaper.Sized(20).Wrapped({352, 130}));
    kit::Button(popup, "Ok", {0, -87}, kit::kPrimary, kTextOk).OnClick(view, onOk);
    return view;
}

}  // namespace

LuckyPresentPopupView& BuildLuckyPresent(Node& parent) {
    const auto popup = kit::Popup(parent, "LuckyPresent", {448, 380}, {.titleId = kTextLuckyTitle});
    auto& view = kit::Hide(popup.root).Add<LuckyPresentPopupView>();
    kit::CloseButton(popup).OnClick(view, &LuckyPresentPopupView::HidePopupView);
    // Explanation and chests use the same window area. Both are left active inside the hidden
    // root, so the view has to choose between them through m_ExplainWindow and m_PresentWindow.
    view.m_ExplainWindow = &kit::Group(popup, "Explanation");
    BuildLuckyExplanation(*view.m_ExplainWindow, view);

    Node& chests = kit::Group(popup, "Chests");
    view.m_PresentWindow = &chests;
    view.m_PickOneCaption =
        &kit::Caption(chests, "PickOne", {0, 116}, kit::kOnPaper.Sized(22).Within(370), kTextPickOne).GetNode();
    // The view's list needs room for kChests entries. BuildChest spreads the chests with the same
    // constant, so changing it affects count and positions together.
    for (int i = 0; i < LuckyPresentPopupView::kChests; ++i)
        view.m_LuckyPresentItemObjectList[i] = &BuildChest(chests, i);
    kit::Button(chests, "Ok", {0, -126}, kit::kSecondary, kTextOk)
        .OnClick(view, &LuckyPresentPopupView::OnClickOpenChestOk);
    return view;
}

EnglishCouponPopupView& BuildPartnerCoupon(Node& parent) {
    const auto popup = kit::Popup(parent, "PartnerCoupon", {380, 280}, {.titleId = kTextPartnerCoupon});
    auto& view = kit::Hide(popup.root).Add<EnglishCouponPopupView>();
    // Shine and coupon are plain decoration, so the view gets no pointers to them; closing is the
    // one action wired here.
    kit::Shine(popup, "Shine", {0, -12}, 220);
    kit::Picture(popup, "Coupon", {0, -12}, "lucky_luckyticket", {130, 130});
    kit::CloseButton(popup).OnClick(view, &EnglishCouponPopupView::HidePopupView);
    return view;
}

ExperiencePopupView& BuildTrialOffer(Node& parent) {
    const auto popup = kit::Popup(parent, "Trial", {448, 644}, {.titled = false});
    auto& view = kit::Hide(popup.root).Add<ExperiencePopupView>();
    // The picture runs from y 298 down to -222 and leaves the strip beneath it for the two buttons
    // at -262. The PictureView gets a size but no picture here.
    view._ExperienceTexture = &kit::Group(popup, "Picture", {0, 38}).Add<PictureView>(Vec2(400, 520));
    kit::Button(popup, "Decline", {-88, -262}, kit::kSecondary, kTextCancel)
        .OnClick(view, &ExperiencePopupView::OnClickButton_Close);
    kit::Button(popup, "Accept", {88, -262}, kit::kPrimary, kTextTryIt)
        .OnClick(view, &ExperiencePopupView::OnClickButton_Confirm);
    return view;
}

MissionRewardPopupView& BuildMissionReward(Node& parent) {
    const auto popup = kit::Popup(parent, "MissionReward", {380, 330}, {.titled = false});
    auto& view = kit::Hide(popup.root).Add<MissionRewardPopupView>();
    view.m_LightSprite = &kit::Shine(popup, "Shine", {0, 82}, 150);
    view.m_RewardSprite = &kit::Picture(popup, "Prize", {0, 82});
    view.m_ValueLabel = &kit::Text(popup, "Amount", {0, 18}, kit::kOnPaper.Sized(28).Heavy());
    view.m_RewardTextLabel = &kit::Text(popup, "Message", {0, -36}, kit::kOnPaper.Wrapped({320, 56}));
    kit::Button(popup, "Ok", {0, -107}, kit::kPrimary, kTextOk)
        .OnClick(view, &MissionRewardPopupView::OnClickRewardOkButton);
    return view;
}

PresentSendAlertPopupView& BuildPresentSendAlert(Node& parent) {
    auto& view =
        BuildNotice(parent, "PresentSent", &PresentSendAlertPopupView::OnClickPresentSendAlertPopupViewOkButton);
    // The popup must contain a node named "Blocker", because the result of Find is dereferenced at
    // once. Renaming that node in the kit means changing this line as well.
    view.m_BlackSprite = view.GetNode().Find("Blocker")->Get<Sprite>();
    return view;
}

RewardChocolateAlertView& BuildRewardMessage(Node& parent) {
    auto& view =
        BuildNotice(parent, "RewardMessage", &RewardChocolateAlertView::OnClickRewardChocolateAlertViewOkButton);
    // BuildNotice returns the view, whose node is the popup's root. Going through the message
    // label's parent reaches the window itself, so the icon's position counts from the same centre
    // as the text.
    view.m_RewardIconSprite =
        &kit::Picture(*view.m_MessageLabel->GetNode().Parent(), "RewardIcon", {0, 30}, "icon_gold");
    return view;
}

FriendMessagePanel& BuildFriendMessages(Node& parent) {
    Node& page = kit::Group(parent, "FriendMessages");
    auto& panel = page.Add<FriendMessagePanel>();
    // The panel gets the function, not a finished row, so it can make rows as messages call for
    // them.
    panel.m_FriendMessageObject = BuildFriendMessageRow;
    // Cells of 380 by 80 hold rows of 380 by 76, which leaves 4 units between neighbours.
    panel.m_Grid = &kit::ScrollList(page, "List", {0, 10}, {396, 452}).Content().Add<Grid>(Vec2(380, 80));
    panel.m_NoMessageText =
        &kit::Caption(page, "Empty", {0, 10}, kit::kNote.Sized(19).Within(340), kTextNoFriendMessages).GetNode();
    panel.m_ReceiveMessageButton =
        &kit::Button(page, "ReceiveAll", {0, -260}, kit::kBuy.Sized({220, 58}), kTextReceiveAll)
             .OnClick(panel, &FriendMessagePanel::OnClickReceiveAllMessageButton)
             .button;
    return panel;
}

// Dresses a node that the caller made rather than creating one, so the name and the component are
// set on root itself.
MissionPopupViewListBoxObject& BuildMissionListRow(Node& root) {
    root.SetName("Mission");
    auto& row = root.Add<MissionPopupViewListBoxObject>();
    kit::ListRow(root, "Row", {0, 0}, {400, 104});
    row.m_TitleLabel = &kit::Text(root, "Title", {-184, 30}, kit::kOnPaper.Heavy().Left().Within(240));
    row.m_ExplainLabel = &kit::Text(root, "Explanation", {-184, 4}, kit::kNote.Left().Within(240));
    row.m_RewardSprite = &kit::Picture(root, "Reward", {-166, -27});
    row.m_RewardLabel = &kit::Text(root, "Amount", {-140, -27}, kit::kOnPaper.Sized(17).Left().Within(190));

    // Progress plate, progress text, new mark and receive button share this spot at the right.
    // None is hidden here; the row's component holds a pointer to each and has to pick what fits
    // the mission. The plate and its text are siblings, so hiding one leaves the other.
    constexpr Vec2 kStatus{126, 0};
    row.m_ProgressBackground = &kit::Panel(root, "ProgressBack", kStatus, {124, 36}, "price_tag").GetNode();
    row.m_ProgressLabel = &kit::Text(root, "Progress", kStatus, kit::kOnWood.Sized(16).Within(108));
    row.m_NewMark = &kit::Lettering(root, "New", kStatus, "text_new").GetNode();
    row.m_RewardButton = &kit::Button(root, "Receive", kStatus, kit::kBuy.Sized({116, 50}), kTextReceive)
                              .OnClick(row, &MissionPopupViewListBoxObject::OnClickMissionRewardButton)
                              .node;
    return row;
}

FriendMessageCell& BuildFriendMessageRow(Node& root) {
    root.SetName("FriendMessage");
    auto& cell = root.Add<FriendMessageCell>();
    kit::ListRow(root, "Row", {0, 0}, {380, 76});
    Sprite& face = kit::Picture(root, "Face", {-150, 0}, "rank_cha_0");
    // The view takes its size from the face sprite, so the two still match if another sprite with
    // other measures is used.
    cell.m_PlayerImage = &kit::Group(face, "Picture").Add<PictureView>(face.Size());
    cell.m_TextLabel =
        &kit::Text(root, "Text", {-114, 0}, kit::kOnPaper.Sized(17).Verbatim().Left().Wrapped({192, 60}));
    kit::Button(root, "Receive", {133, 0}, kit::kPaperButton.Sized({94, 48}), kTextReceive)
        .OnClick(cell, &FriendMessageCell::OnClickReceiveButton);
    return cell;
}

}  // namespace corvallen
