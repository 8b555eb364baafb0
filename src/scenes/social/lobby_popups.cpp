/*
 * Builds the lobby's attendance, inbox, settings, language and coupon popups. Each public builder
 * makes a popup frame, hides its root, adds the view component to that root and returns the view,
 * so whoever holds the view can show the popup. On the way it stores the widgets that change in
 * the view's members and connects the buttons to the view's handlers. Fixed wording comes from
 * text ids through Caption, while most Text labels are left for the views to fill.
 */
#include "scenes/social/lobby_popups.h"

#include "foundation/constant_texts.h"
#include "scenes/common/popups.h"
#include "scenes/kit/kit.h"
#include "social/inbox/inbox_list.h"
#include "social/inbox/inbox_popup_view.h"
#include "social/rewards/attend_popup_view.h"
#include "social/rewards/coupon_alerts.h"
#include "social/settings/setting_popup_view.h"

namespace corvallen {
namespace {

constexpr int kTextAttendInfo = 2620;
constexpr int kTextCollect = 2621;
constexpr int kTextInboxEmpty = 2622;
constexpr int kTextReset = 2623;
constexpr int kTextLanguage = 2624;
constexpr int kTextCouponGained = 2625;

constexpr Vec2 kMessageRowSize{380, 76};

AttendPopupViewObject& BuildDay(kit::Parent parent, int day) {
    // Four days above, three below.
    constexpr int kFirstRow = 4;
    constexpr Vec2 kSize{92, 132};
    const Vec2 at = day < kFirstRow ? Vec2(kit::Spread(day, kFirstRow, 98), 78)
                                    : Vec2(kit::Spread(day - kFirstRow, Attendance::kDays - kFirstRow, 98), -64);
    // Node names count from 1 although day counts from 0, so day 0 becomes "Day1".
    Sprite& card = kit::Panel(parent, "Day" + std::to_string(day + 1), at, kSize, kit::kCard);
    auto& cell = card.GetNode().Add<AttendPopupViewObject>();
    cell.m_DaySprite = &kit::Lettering(card, "Day", {0, 45});
    cell.m_ItemSprite = &kit::Picture(card, "Reward", {0, 0});
    cell.m_AmountLabel = &kit::Text(card, "Amount", {0, -44}, kit::kOnPaper.Heavy().Within(76));
    cell.m_CheckSprite = &kit::Picture(card, "Check", {26, -16}, "icon_check", {34, 34}).GetNode();
    cell.m_CheckAnimation = &kit::PopIn(*cell.m_CheckSprite, 0.45f);
    // The tick would otherwise pop whenever it comes into view, on days collected long ago as
    // well. With this off, the pop has to be started through m_CheckAnimation.
    cell.m_CheckAnimation->m_Timing.playOnShow = false;
    return cell;
}

// Serves as the inbox grid's cell template, so it must work on a bare node and keep this
// signature. Across the row the icon ends at x = -127, the title runs from -121 to 79 and the
// button starts at 86, which leaves little room to widen any of them.
InboxListCell& BuildMessageRow(Node& root) {
    auto& cell = root.Add<InboxListCell>();
    kit::ListRow(root, "Row", {0, 0}, kMessageRowSize);
    cell.m_Icon = &kit::Picture(root, "Icon", {-152, 0}, {}, {50, 50});
    cell.m_MessageLabel = &kit::Text(root, "Title", {-121, 0}, kit::kOnPaper.Sized(16).Left().Wrapped({200, 60}));
    const auto receive = kit::Button(root, "Receive", {133, 0}, kit::kPaperButton.Sized({94, 48}))
                             .OnClick(cell, &InboxListCell::OnClickPresentReceiveButton);
    // The whole node is kept, not just the button component, so that the button and its caption
    // can be switched together.
    cell.m_ReceiveButton = &receive.node;
    cell.m_ReceiveLabel = &receive.label;
    return cell;
}

/// A prize on turning light, above a popup's message.
void BuildPrize(kit::Parent popup, std::string_view sprite) {
    kit::Shine(popup, "Shine", {0, 66}, 150);
    kit::Picture(popup, "Prize", {0, 66}, sprite, {76, 76});
}

PresentReceivePopupView& BuildReceivedNotice(Node& parent) {
    const auto popup = kit::Popup(parent, "Received", {360, 290}, {.titled = false});
    auto& view = kit::Hide(popup.root).Add<PresentReceivePopupView>();
    BuildPrize(popup, "icon_gift");
    view.m_MessageLabel = &kit::Text(popup, "Message", {0, -16}, kit::kOnPaper.Sized(21).Wrapped({300, 56}));
    view.m_OkLabel = &kit::Button(popup, "Ok", {0, -87})
                          .OnClick(view, &PresentReceivePopupView::OnClickPresentReceivePopupViewOkButton)
                          .WithKey(Key::Enter)
                          .label;
    return view;
}

/// Without a handler the switch only shows the option.
SettingPopupViewToggleObject& BuildOption(kit::Parent popup, std::string name, float y, std::string_view icon,
                                          Listener<> flip = {}) {
    constexpr Vec2 kSize{356, 62};
    Node& row = kit::ListRow(popup, std::move(name), {0, y}, kSize).GetNode();
    auto& option = row.Add<SettingPopupViewToggleObject>();
    kit::Picture(row, "Icon", {-144, 0}, icon, {38, 38});
    option.m_OptionNameLabel = &kit::Text(row, "Name", {-112, 0}, kit::kOnPaper.Sized(21).Left().Within(180));
    Sprite& off = kit::Picture(row, "Switch", {126, 0}, "toggle_off");
    // The "on" picture is a child of the "off" one and lies over it, so the switch changes by
    // showing or hiding this single node.
    option.m_CheckSprite = &kit::Picture(off, "On", {0, 0}, "toggle_on").GetNode();

    if (flip) {
        // The button covers the whole row, not only the switch. It shrinks just slightly, as a row
        // this wide would otherwise jump under the finger.
        row.Add<Button>(kSize).OnClick(std::move(flip)).m_PressedScale = 0.98f;
    } else {
        // With nothing to tap, the row is faded so that it does not look like the ones that
        // respond.
        row.Add<Tint>().m_Color = kWhite.WithAlpha(0.55f);
    }
    return option;
}

// Changes only the name that is displayed; the toggle for "Hans" is still named after its code.
std::string LanguageName(std::string_view code) {
    // Our fonts have no simplified characters.
    return code == "Hans" ? "簡體中文版" : Constant::SettingPopupViewSelectLanguageString(code);
}

}  // namespace

AttendPopupView& BuildAttendance(Node& parent) {
    const auto popup = kit::Popup(parent, "Attendance", {452, 490});
    auto& view = kit::Hide(popup.root).Add<AttendPopupView>();
    view.m_TitleLabel = &popup.title;
    kit::Caption(popup, "Info", {0, 180}, kit::kOnPaper.Sized(18).Within(390), kTextAttendInfo);
    // The list is indexed by day from 0, so it needs room for Attendance::kDays entries.
    for (int day = 0; day < Attendance::kDays; ++day) view.AttendObjectList[day] = &BuildDay(popup, day);
    kit::Button(popup, "Confirm", {0, -182}, kit::kPrimary.Sized({220, 60}), kTextCollect)
        .OnClick(view, &AttendPopupView::OnClickButton_Confirm)
        .WithKey(Key::Enter);
    return view;
}

InboxPopupView& BuildInbox(Node& parent) {
    const auto popup = kit::Popup(parent, "Inbox", {448, 640});
    auto& view = kit::Hide(popup.root).Add<InboxPopupView>();
    view.m_TitleLabel = &popup.title;
    view.m_DescriptionLabel = &kit::Text(popup, "Info", {0, 260}, kit::kOnPaper.Sized(17).Within(390));

    ScrollView& scroll = kit::ScrollList(popup, "List", {0, 10}, {396, 452});
    // The panel sits on the scroll view's node, while the grid and its wrapper sit on the content
    // node that scrolls. The three are linked by pointers here, before the view receives the
    // panel.
    auto& list = scroll.GetNode().Add<InboxListPanel>();
    list.m_ScrollView = &scroll;
    auto& grid = scroll.Content().Add<InboxListGrid>();
    // Cells are 380 by 80, 4 higher than a row, which makes the gap between messages. The list is
    // 452 high, so five rows fit and part of a sixth shows that there is more.
    grid.m_Grid = &scroll.Content().Add<Grid>(kMessageRowSize + Vec2(0, 4));
    grid.m_CellTemplate = BuildMessageRow;
    list.m_InboxListGrid = &grid;
    view.m_ListPanel = &list;

    // The empty note and the spinner both stand at the list's centre, and neither is hidden here,
    // so the view has to decide which of them is seen.
    view.m_EmptyNote = &kit::Group(popup, "Empty", {0, 10});
    kit::Picture(*view.m_EmptyNote, "Icon", {0, 36}, "icon_mail", {72, 72}).SetAlpha(0.55f);
    kit::Caption(*view.m_EmptyNote, "Note", {0, -28}, kit::kNote.Sized(19).Within(340), kTextInboxEmpty);
    view.m_Spinner = &kit::Picture(popup, "Spinner", {0, 10}, "spinner").GetNode();

    const auto all = kit::Button(popup, "ReceiveAll", {0, -260}, kit::kBuy.Sized({220, 58}))
                         .OnClick(view, &InboxPopupView::OnClickInboxPopupViewAllReceiveButton);
    view.m_ReceiveAllButton = &all.button;
    view.m_ReceiveAllLabel = &all.label;
    kit::CloseButton(popup).OnClick(view, &InboxPopupView::OnClickInboxPopupViewOkButton);

    // Built under the inbox's own root, so the notice lies over the inbox and disappears along
    // with it.
    view.m_ReceivedNotice = &BuildReceivedNotice(popup.root);
    // Added last, so that while it is shown its full-screen touch area lies over the inbox and the
    // notice and takes the taps meant for them. It has no picture, so it must be hidden again or
    // the popup will seem frozen.
    view.m_Cover = &kit::Hide(kit::Group(popup.root, "Busy"));
    view.m_Cover->Add<TouchArea>(kScreenSize);
    return view;
}

SettingPopupView& BuildSettings(Node& parent) {
    const auto popup = kit::Popup(parent, "Settings", {416, 460});
    auto& view = kit::Hide(popup.root).Add<SettingPopupView>();
    view.m_TitleLabel = &popup.title;
    view.m_SoundOption = &BuildOption(popup, "Sound", 146, "icon_sound", {view, &SettingPopupView::OnClickSoundButton});
    view.m_VibrateOption =
        &BuildOption(popup, "Vibration", 78, "icon_vibrate", {view, &SettingPopupView::OnClickVibrateButton});
    view.m_PushOption = &BuildOption(popup, "Push", 10, "icon_mail");

    const kit::Look look = kit::kPaperButton.Sized({172, 56});
    // The chain ends in a temporary handle, but its label is a reference to the label in the
    // scene, so the stored address stays good after the statement. The same goes for the other
    // labels and nodes taken this way.
    view.m_TutorialLabel = &kit::Button(popup, "Tutorial", {-92, -68}, look)
                                .WithIcon("icon_book")
                                .OnClick(view, &SettingPopupView::OnClickTutorialButton)
                                .label;
    view.m_QNALabel = &kit::Button(popup, "Inquiry", {92, -68}, look)
                           .WithIcon("icon_help")
                           .OnClick(view, &SettingPopupView::OnClick_QnA_Button)
                           .label;
    view.m_UserIDLabel = &kit::Text(popup, "Id", {0, -120}, kit::kNote.Within(350));
    kit::Button(popup, "Ok", {0, -172}, kit::kPrimary, kTextOk)
        .OnClick(view, &SettingPopupView::OnClickSettingPopupViewOkButton);
    view.m_InitButton = &kit::Button(popup, "Reset", {-134, -172}, kit::kDanger.Sized({88, 44}), kTextReset)
                             .OnClick(view, &SettingPopupView::OnClickReset)
                             .node;
    return view;
}

SettingSelectLanguagePopupView& BuildLanguageChoice(Node& parent) {
    using View = SettingSelectLanguagePopupView;
    const auto popup = kit::Popup(parent, "Language", {380, 500}, {.titleId = kTextLanguage});
    auto& view = kit::Hide(popup.root).Add<View>();

    // Rows are 52 high and 58 apart, going down from 176. Six languages end at -114; a seventh
    // would land at -172, on top of the Ok button at -192, so the popup must grow before the list
    // does.
    float y = 176;
    for (const std::string_view code : View::kLanguageCodes) {
        kit::ListRow(popup, "Row", {0, y}, {320, 52});
        kit::Text(popup, "Name", {-84, y}, kit::kOnPaper.Sized(21).Left().Within(220), LanguageName(code));
        // The row, the name and the box are siblings in the popup, so all three need the same y.
        // The toggle's name is made from the code, which ties the box to its language.
        view.AddToggle(kit::CheckBox(popup, View::ToggleName(code), {-124, y}));
        y -= 58;
    }
    kit::Button(popup, "Ok", {0, -192}, kit::kPrimary, kTextOk)
        .OnClick(view, &View::OnClickSettingSelectLanguagePopupViewOkButton);
    return view;
}

LuckyCouponAlertView& BuildLuckyCouponAlert(Node& parent) {
    // Uses the same frame size and positions as the inbox's received notice, so the two look
    // alike; a change to BuildPrize affects both.
    const auto popup = kit::Popup(parent, "LuckyCoupon", {360, 290}, {.titled = false});
    auto& view = kit::Hide(popup.root).Add<LuckyCouponAlertView>();
    BuildPrize(popup, "lucky_luckyticket");
    kit::Caption(popup, "Message", {0, -16}, kit::kOnPaper.Sized(21).Wrapped({300, 56}), kTextCouponGained);
    kit::Button(popup, "Ok", {0, -87}, kit::kPrimary, kTextOk).OnClick(view, &LuckyCouponAlertView::OnClickOkButton);
    return view;
}

}  // namespace corvallen
