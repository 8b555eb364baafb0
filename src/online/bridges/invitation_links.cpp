/*
 * Sends invitations by two routes: a link through the messaging app's plug-in, and an app request
 * through the social network. For the link, `InitLink` stores the texts and readies the plug-in,
 * then `SendKakaoLinkMessage` sends what was stored. For the request, a click leads through
 * set-up, login and sending, where a stage already done is skipped and callbacks carry on from the
 * others. Both routes look up the platform services at each use.
 */
#include "online/bridges/invitation_links.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "online/bridges/native_helper.h"
#include "platform/platform_services.h"

namespace corvallen {
namespace {

constexpr int kLinkImageWidth = 356;
constexpr int kLinkImageHeight = 300;

SocialNetwork& Network() {
    return PlatformServices::Current().Social;
}

}  // namespace

VX730KakaoLink::VX730KakaoLink() : m_ImageUrl(PlatformServices::Current().Ids.invitationImageUrl) {
    Log::Debug("Success Init JavaClass");
    // Only logged: the object is still made, and later calls look for the plug-in again.
    if (!pluginObj()) Log::Debug("#### pluginObj init fail ###");
}

// Callers must test the result, which is null while the platform has no activity.
LinkPlugin* VX730KakaoLink::pluginObj() {
    PlatformServices& platform = PlatformServices::Current();
    return platform.HasActivity ? &platform.Link : nullptr;
}

VX730KakaoLink* VX730KakaoLink::g_Instance() {
    static VX730KakaoLink link;
    return &link;
}

bool VX730KakaoLink::InitLink(std::string imageurl, std::string text, std::string buttontext) {
    // Stored before the plug-in is looked for, so the new texts stay even when this returns false.
    m_ImageUrl = std::move(imageurl);
    m_LinkText = std::move(text);
    m_ButtonText = std::move(buttontext);
    // Without the app's activity the link cannot be sent: say so, or the player's tap would seem to do nothing.
    if (LinkPlugin* plugin = pluginObj()) {
        plugin->Init();
        return true;
    }
    Log::Debug("#### InitLink Call fail ###");
    return false;
}

// Looks the plug-in up again, since the activity may have gone since `InitLink`. Without an
// earlier `InitLink` the default texts are sent.
void VX730KakaoLink::SendKakaoLinkMessage() const {
    LinkPlugin* plugin = pluginObj();
    if (!plugin) return Log::Debug("#### SendKakaoMessage Call fail ###");
    plugin->Send({.referrer = ReferrerManager::GetInstance()->m_strReferrer,
                  .buttonText = m_ButtonText,
                  .text = m_LinkText,
                  .imageUrl = m_ImageUrl,
                  .imageWidth = kLinkImageWidth,
                  .imageHeight = kLinkImageHeight});
}

void VX730KakaoLink::TestLog(const std::string& logMessage) {
    Log::Debug("TestLog = {}", logMessage);
}

FacebookLink* FacebookLink::g_Instance() {
    static FacebookLink link;
    return &link;
}

void FacebookLink::SetData(std::string title, std::string message, std::string data) {
    m_Title = std::move(title);
    m_Message = std::move(message);
    m_Data = std::move(data);
}

void FacebookLink::OnClickInviteFacebookFriend() {
    PlayButtonFX();
    if (Network().IsInitialized()) return LoginFB();
    // Nothing follows here because `InitCallback` continues with the login once set-up has ended.
    Network().Init({*this, &FacebookLink::InitCallback}, {*this, &FacebookLink::OnHideGame});
}

void FacebookLink::InitCallback() {
    // Being called back does not prove success, so the state is asked before the network is used.
    if (!Network().IsInitialized()) return Log::Debug("FB InitCallback failed");
    Network().ActivateApp();
    LoginFB();
}

// Expects a network that is already set up. A player who is logged in goes straight to the
// request.
void FacebookLink::LoginFB() {
    if (Network().IsLoggedIn()) return SendAppRequest();
    Network().LogInWithReadPermissions(readPermission, {*this, &FacebookLink::LoginCallbackFB});
}

// The callback brings no result, so the login state decides; without a login the invitation ends
// here.
void FacebookLink::LoginCallbackFB() {
    if (Network().IsLoggedIn()) SendAppRequest();
}

void FacebookLink::SendAppRequest() {
    // The outcome is only written to the debug log; the caller learns nothing of it.
    Network().Send({.title = m_Title, .message = m_Message, .data = "", .maxRecipients = 0},
                   {*this, [](const std::string& result) { Log::Debug("{}", result); }});
}

}  // namespace corvallen
