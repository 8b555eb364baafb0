/*
 * Builds the popups of the title scene, each a hidden tree of nodes with a view that gets pointers
 * to the parts it changes and handles the presses of its buttons. The agreement makes a card and a
 * full text for each of two sets of terms, both described by a constant of texts and handlers. The
 * event and notice popups start from one common picture sheet, then add their own view and wire
 * the check box, the closing button and the way to follow the picture. The builders show nothing:
 * the caller gets the view and decides when.
 */
#include "scenes/title/title_popups.h"

#include "engine/render/picture.h"
#include "lobby/title/main_title_nickname_view.h"
#include "scenes/common/popups.h"
#include "scenes/kit/kit.h"
#include "social/title_popups/agreement_popup_view.h"
#include "social/title_popups/banner_view.h"
#include "social/title_popups/event_popup_view.h"
#include "social/title_popups/message_popups.h"

namespace corvallen {
namespace {

constexpr int kTextAgreementTitle = 2600;
constexpr int kTextAgreementInfo = 2601;
constexpr int kTextAgree = 2602;
constexpr int kTextReadTerms = 2603;
constexpr int kTextUpdateTitle = 2610;
constexpr int kTextUpdate = 2611;
constexpr int kTextHideToday = 2612;
constexpr int kTextDismiss = 2613;
constexpr int kTextHideForGood = 2614;
constexpr int kTextMore = 2615;

/// Below the logo.
constexpr Vec2 kPopupPlace{0, -70};
constexpr Vec2 kPictureSize{400, 520};
constexpr Vec2 kBannerSize{440, 90};

// What differs between the two sets of terms, so that one pair of builders serves both. The
// handlers are member pointers, and are bound to a view only when a button is wired.
struct Terms {
    using Handler = void (AgreementPopupView::*)();

    const char* name;
    int titleId, summaryId, fullTextId;
    Handler accept, show, close, acceptFromFullText;
};

// The values go by position. Two texts or two handlers in the wrong order would still compile, and
// would put the wrong words or action on a button.
constexpr Terms kServiceTerms{"Service",
                              2604,
                              2605,
                              2606,
                              &AgreementPopupView::OnClickServiceTermsOkButton,
                              &AgreementPopupView::OnClickLargeWindowShow1,
                              &AgreementPopupView::OnClickLargeWindowClose1,
                              &AgreementPopupView::OnClickLargeWindowAgree1};
constexpr Terms kPrivacyTerms{"Privacy",
                              2607,
                              2608,
                              2609,
                              &AgreementPopupView::OnClickIndividualTermsOkButton,
                              &AgreementPopupView::OnClickLargeWindowShow2,
                              &AgreementPopupView::OnClickLargeWindowClose2,
                              &AgreementPopupView::OnClickLargeWindowAgree2};

AgreementPopupAgreeButton& BuildTermsCard(kit::Parent parent, float y, const Terms& terms, AgreementPopupView& view) {
    Sprite& card = kit::Panel(parent, terms.name, {0, y}, {384, 180}, kit::kInset);
    kit::Caption(card, "Title", {0, 64}, kit::kOnPaper.Sized(21).Heavy().Within(340), terms.titleId);
    kit::Caption(card, "Summary", {0, 16}, kit::kNote.Sized(16).Wrapped({350, 62}), terms.summaryId);
    kit::Button(card, "Read", {-88, -52}, kit::kPaperButton.Sized({160, 48}), kTextReadTerms).OnClick(view, terms.show);
    const auto agree =
        kit::Button(card, "Agree", {88, -52}, kit::kPrimary.Sized({160, 48}), kTextAgree).OnClick(view, terms.accept);

    // The tick lies 10 units inside the upper right corner of the Agree button, which ends at x
    // 168 and y -28. It is a child of the card and not of the button, so the view reaches it
    // through the pointer below.
    Sprite& check = kit::Picture(card, "Check", {158, -38}, "icon_check");
    kit::PopIn(check);
    auto& button = agree.node.Add<AgreementPopupAgreeButton>();
    button._agreementCheckImage = &check.GetNode();
    return button;
}

Node& BuildFullText(Node& parent, const Terms& terms, AgreementPopupView& view) {
    const auto popup = kit::Popup(parent, std::string(terms.name) + "Terms", {448, 720}, {.titleId = terms.titleId});
    ScrollView& page = kit::ScrollList(popup, "Page", {0, 26}, {396, 572});
    kit::Style style = kit::kOnPaper.Sized(17).Left().Top().Wrapped({360, 0});
    style.lineSpacing = 1.3f;
    // Left-aligned text starts at its own x, so -180 with a width of 360 centres the column in the
    // page.
    kit::Caption(page.Content(), "Text", {-180, 0}, style, terms.fullTextId);
    kit::Button(popup, "Back", {-88, -302}, kit::kSecondary, kTextDismiss).OnClick(view, terms.close);
    kit::Button(popup, "Accept", {88, -302}, kit::kPrimary, kTextAgree).OnClick(view, terms.acceptFromFullText);
    return popup.root;
}

// The parts of a sheet that its caller still has to wire. The references point into the node tree,
// so a sheet is for use during building and must not outlive the popup.
struct PictureSheet {
    kit::PopupParts popup;
    PictureView& picture;
    NoticeNEventIndicatorView& spinner;
    /// The foot's check box with its caption, and its closing button.
    kit::ButtonParts check;
    kit::ButtonParts close;
};

PictureSheet BuildPictureSheet(Node& parent, std::string name, int checkTextId) {
    const auto popup = kit::Popup(parent, std::move(name), {448, 636}, {.titled = false});
    // Hidden before the caller adds its view to this root, the order that the other builders keep
    // too.
    kit::Hide(popup.root);
    Node& picture = kit::Group(popup, "Picture", {0, 34});
    auto& view = picture.Add<PictureView>(kPictureSize);

    Node& busy = kit::Hide(kit::Group(picture, "Busy"));
    auto& spinner = busy.Add<NoticeNEventIndicatorView>();
    spinner._indicatorIconSprite =
        &kit::Picture(busy, "Spinner", {0, 0}, "spinner").GetNode().Add<IndicatorIconSprite>();

    Node& row = kit::Group(popup, "Hide", {-76, -261});
    // Put together by hand, so that the whole row is the button and a press on the words counts as
    // well as one on the box. The row's button reaches from -120 to 120, and the caption, 196 wide
    // from -76, ends exactly at its right edge.
    const kit::ButtonParts check{
        row, row.Add<Button>(Vec2(240, 48)), kit::Picture(row, "Box", {-100, 0}, "Btn_Notice_Uncheck"),
        kit::Caption(row, "Label", {-76, 0}, kit::kOnPaper.Sized(17).Left().Within(196), checkTextId)};
    const auto close = kit::Button(popup, "Close", {130, -261}, kit::kPrimary.Sized({136, 50}), kTextDismiss);
    // Enter is bound here, so it closes both kinds of sheet.
    return {popup, view, spinner, check, close.WithKey(Key::Enter)};
}

}  // namespace

AgreementPopupView& BuildAgreement(Node& parent) {
    Node& root = kit::Hide(kit::Group(parent, "Agreement"));
    auto& view = root.Add<AgreementPopupView>();

    const auto popup = kit::Popup(root, "Summary", {440, 500}, {.titleId = kTextAgreementTitle, .at = {0, -120}});
    kit::Caption(popup, "Info", {0, 184}, kit::kOnPaper.Sized(18).Wrapped({380, 50}), kTextAgreementInfo);
    view.m_SmallWindow = &popup.root;
    // The cards are 180 high, so centres at 60 and -130 leave a gap of 10 between them.
    view._serviceTermsOkButton = &BuildTermsCard(popup, 60, kServiceTerms, view);
    view._individualTermsOkButton = &BuildTermsCard(popup, -130, kPrivacyTerms, view);
    // The full texts are siblings of the summary under the hidden root, and are not hidden one by
    // one. Which of the three windows is seen once the root is shown is up to the view.
    view.m_LargeWindow1 = &BuildFullText(root, kServiceTerms, view);
    view.m_LargeWindow2 = &BuildFullText(root, kPrivacyTerms, view);
    return view;
}

MainTitleNicknameView& BuildNickname(Node& parent) {
    const auto popup = kit::Popup(parent, "Nickname", {420, 320}, {.at = kPopupPlace});
    auto& view = kit::Hide(popup.root).Add<MainTitleNicknameView>();
    view.m_TitleLabel = &popup.title;
    view.m_InfoLabel = &kit::Text(popup, "Info", {0, 74}, kit::kOnPaper.Wrapped({360, 64}));

    TextInput& input = kit::InputField(popup, "Input", {0, -8}, {320, 56});
    // The limit comes from the view, so the field and the view's handlers work with one length.
    input.m_CharacterLimit = MainTitleNicknameView::kLongest;
    // The name is also submitted when the player leaves the field, so the handler below may run
    // before Ok is pressed.
    input.m_SubmitOnLeave = true;
    input.Submitted.Add(view, &MainTitleNicknameView::OnSubmitNickName);
    view.m_UIInput = &input;
    view.m_NicknameLabel = &input.GetLabel();

    // The grey button under the real one shows where that will be.
    constexpr Vec2 kOkPlace{0, -98};
    kit::Button(popup, "NotYet", kOkPlace, kit::kUnavailable, kTextOk).button.SetInteractable(false);
    const auto ok =
        kit::Button(popup, "Ok", kOkPlace).OnClick(view, &MainTitleNicknameView::OnClickOk).WithKey(Key::Enter);
    // The view gets the whole node and not just the button, so hiding it uncovers the grey one.
    view.m_OKButton = &ok.node;
    view.m_OkLabel = &ok.label;
    return view;
}

UpdateInfoPopupView& BuildUpdateNotice(Node& parent) {
    const auto popup = kit::Popup(parent, "Update", {416, 280}, {.titleId = kTextUpdateTitle, .at = kPopupPlace});
    auto& view = kit::Hide(popup.root).Add<UpdateInfoPopupView>();
    // The title is fixed, so the message is the only text that the view can change.
    view.m_TextLabel = &kit::Text(popup, "Message", {0, 24}, kit::kOnPaper.Sized(20).Wrapped({352, 130}));
    kit::Button(popup, "Ok", {0, -82}, kit::kPrimary, kTextUpdate)
        .OnClick(view, &UpdateInfoPopupView::OnClickUpdateInfoPopupViewOkButton);
    return view;
}

MessageAlertPopupView& BuildMessageAlert(Node& parent) {
    const auto popup = kit::Popup(parent, "Message", {416, 280}, {.titleId = kTextNotice, .at = kPopupPlace});
    auto& view = kit::Hide(popup.root).Add<MessageAlertPopupView>();
    // The notice title is just a first value: the view holds the label and can replace it.
    view.m_TitleLabel = &popup.title;
    view.m_TextLabel = &kit::Text(popup, "Text", {0, 24}, kit::kOnPaper.Sized(20).Wrapped({352, 130}));
    kit::Button(popup, "Ok", {0, -82}, kit::kPrimary, kTextOk)
        .OnClick(view, &MessageAlertPopupView::OnClickMessageAlertPopupViewOkButton)
        .WithKey(Key::Enter);
    return view;
}

EventPopupView& BuildEventPopup(Node& parent) {
    const PictureSheet sheet = BuildPictureSheet(parent, "EventPopup", kTextHideToday);
    auto& view = sheet.popup.root.Add<EventPopupView>();
    view._noticeTexture = &sheet.picture;
    view._noticeNEventIndicatorView = &sheet.spinner;
    // The tick is a separate picture over the empty box, to be shown or hidden as a node. The
    // notice popup instead hands its view the box itself.
    view._checkImage_Sprite = &kit::Picture(sheet.check.face, "Check", {0, 0}, "Btn_Notice_Checked").GetNode();
    // The whole picture takes the touch, so this popup needs no button such as the notice's
    // "More".
    sheet.picture.GetNode().Add<TouchArea>(kPictureSize).Clicked.Add(view, &EventPopupView::OnTouch_Image);
    sheet.check.OnClick(view, &EventPopupView::OnClick_ViewCheck);
    sheet.close.OnClick(view, &EventPopupView::OnClick_Close);
    return view;
}

NoticePopupView& BuildNoticePopup(Node& parent) {
    const PictureSheet sheet = BuildPictureSheet(parent, "NoticePopup", kTextHideForGood);
    auto& view = sheet.popup.root.Add<NoticePopupView>();
    view._noticeTexture = &sheet.picture;
    view._noticeNEventIndicatorView = &sheet.spinner;
    view.m_CheckSprite = &sheet.check.face;
    // The sheet is 636 high, so y -318 puts the button astride its lower edge, below the check box
    // and the closing button.
    view.m_LinkButton = &kit::Button(sheet.popup, "More", {0, -318}, kit::kSecondary.Sized({180, 48}), kTextMore)
                             .OnClick(view, &NoticePopupView::OnClickNoticeButton)
                             .node;
    sheet.check.OnClick(view, &NoticePopupView::OnClickNoticePopupViewCheckButton);
    sheet.close.OnClick(view, &NoticePopupView::OnClickNoticePopupViewOkButton);
    return view;
}

BannerView& BuildBanner(Node& parent) {
    Node& root = kit::Hide(kit::Group(parent, "Banner"));
    auto& view = root.Add<BannerView>();

    // The parts hang down from the root's origin, so moving the root moves the banner and its
    // handle together. The handle's centre is at -104 and its top at -84, which tucks it 4 units
    // under the picture's lower edge at -88.
    const auto handle = kit::Button(root, "Fold", {184, -kBannerSize.y - 14}, kit::kSecondary.Sized({60, 40}))
                            .OnClick(view, &BannerView::OnClickBannerViewControlButton);
    view._bannerControlButtonArrow = &kit::Picture(handle, "Arrow", {0, -1}, "tutorial_arrow", {20, 22}).GetNode();

    Node& picture = kit::Group(root, "Picture", {0, -kBannerSize.y / 2 + 2});
    view._bannerViewContentsTexture = &picture.Add<PictureView>(kBannerSize);
    picture.Add<Button>(kBannerSize).OnClick(view, &BannerView::OnClickBannerViewContentsButton);
    return view;
}

}  // namespace corvallen
