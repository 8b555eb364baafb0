/*
 * Runs the lobby's free-gold button, the Tapjoy placement and the two invitation buttons. The
 * free-gold path signs the player's identity, hands it to the offerwall and to Tapjoy, and then
 * shows the notice window. A Kakao invitation whose link cannot be prepared ends in InviteFail,
 * which shows an alert, while the Facebook one is passed on to its link object.
 */
#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/free_charge_notice_window.h"
#include "lobby/game_ui_manager.h"
#include "online/bridges/tapjoy_manager.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "platform/platform_services.h"

namespace corvallen {
namespace {

constexpr int kTextLinkImage = 246;
constexpr int kTextLinkMessage = 247;
constexpr int kTextLinkButton = 250;

}  // namespace

void GameUIManager::OnClickFreeGoldButton() {
    StopAllFX();
    PlayButtonFX();
    // The signed name is set first, so both services have been given it by the time the window
    // shows.
    InitFreeGoldData();
    ShowFreeGoldChargeInfoWindow();
}

void GameUIManager::InitFreeGoldData() {
    using Stream = DataStreamManager;
    const std::string values[] = {Managers::UserData()->UserID, Managers::DataStream()->OsType(),
                                  Managers::DataStream()->GameCode(), Managers::DataStream()->MType()};
    // The checksum is taken over the four values run together, the name separates them: a, b, c
    // and d are summed as "abcd" and sent as "a|b|c|d|" followed by the checksum. Their order is
    // part of both.
    const std::string check = Stream::getParameterCheckSum(fmt::to_string(fmt::join(values, "")));
    const std::string signedUser = fmt::format("{}|{}", fmt::join(values, "|"), check);
    PlatformServices::Current().Offerwall.SetUserName(signedUser);
    TapjoyManager::SetUserID(signedUser);
}

void GameUIManager::ShowFreeGoldChargeInfoWindow() {
    m_FreeChargeNoticeWindow->ShowUI();
}

void GameUIManager::ShowTapjoyAd() {
    TapjoyManager::CreatePlacement(TapjoyManager::CustomPlacement::Free_Gold);
}

void GameUIManager::TapJoyFailed() {
    LoadUIRootAlertView(Constant::VX730_POPUP_INSTALL_KAKAO);
}

void GameUIManager::OnClickKakaoInviteButton() {
    PlayButtonFX();
    VX730KakaoLink& link = *VX730KakaoLink::g_Instance();
    const std::string message = Text(kTextLinkMessage, Managers::UserData()->UserNickName);
    if (!link.InitLink(Text(kTextLinkImage), message, Text(kTextLinkButton))) return InviteFail("KAKAO");
    link.SendKakaoLinkMessage();
}

void GameUIManager::OnClickFacebookInviteButton() {
    PlayButtonFX();
    m_FacebookLink.OnClickInviteFacebookFriend();
}

void GameUIManager::InviteFail(std::string_view failMessage) {
    if (failMessage == "KAKAO") return LoadUIRootAlertView(Constant::VX730_POPUP_INSTALL_KAKAO);
    // Other failures show the player nothing and are logged in develop mode only.
    if (Constant::PROJECTMODE_Develop) Log::Debug("InviteFail Message = {}", failMessage);
}

}  // namespace corvallen
