/*
 * Each builder hangs a new tree under the parent and returns the view inside it, which belongs to
 * that tree. Calling one twice gives two independent popups, as the title scene does with the
 * agreement.
 */
#pragma once

// The popups of the title scene. All start hidden.
namespace corvallen {

class AgreementPopupView;
class BannerView;
class EventPopupView;
class MainTitleNicknameView;
class MessageAlertPopupView;
class Node;
class NoticePopupView;
class UpdateInfoPopupView;

AgreementPopupView& BuildAgreement(Node& parent);
MainTitleNicknameView& BuildNickname(Node& parent);
UpdateInfoPopupView& BuildUpdateNotice(Node& parent);
MessageAlertPopupView& BuildMessageAlert(Node& parent);
EventPopupView& BuildEventPopup(Node& parent);
NoticePopupView& BuildNoticePopup(Node& parent);
BannerView& BuildBanner(Node& parent);

}  // namespace corvallen
