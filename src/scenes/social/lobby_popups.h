#pragma once

// The reward and settings popups of the lobby scene. All start hidden.
namespace corvallen {

class AttendPopupView;
class InboxPopupView;
class LuckyCouponAlertView;
class Node;
class SettingPopupView;
class SettingSelectLanguagePopupView;

AttendPopupView& BuildAttendance(Node& parent);
InboxPopupView& BuildInbox(Node& parent);
SettingPopupView& BuildSettings(Node& parent);
SettingSelectLanguagePopupView& BuildLanguageChoice(Node& parent);
LuckyCouponAlertView& BuildLuckyCouponAlert(Node& parent);

}  // namespace corvallen
