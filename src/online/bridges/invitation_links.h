#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace corvallen {

class LinkPlugin;

/// Invites friends with a link through the messaging app.
class VX730KakaoLink {
public:
    static VX730KakaoLink* g_Instance();

    /// False when the messaging app cannot be reached, so that the caller can ask the player to install it.
    bool InitLink(std::string imageurl, std::string text, std::string buttontext);
    void SendKakaoLinkMessage() const;
    static void TestLog(const std::string& logMessage);
    /// The phone without the plug-in sends nothing.
    static void Call_iOS_SendKakaoLink(const std::string& /*imageURL*/, const std::string& /*linkText*/,
                                       const std::string& /*linkBtnText*/) {}

    const std::string pluginClass = "com.quenlith.kakaolink.Main";
    /// The app's activity, which carries the plug-in; none when the engine has none. Read at each call, since the
    /// link outlives the engine that first made it.
    static LinkPlugin* pluginObj();

private:
    VX730KakaoLink();

    std::string m_ImageUrl;
    std::string m_LinkText = "임시 임시 임시 임시 임시";
    std::string m_ButtonText = "button";
};

/// Invites friends through the social network, setting it up and logging in as needed. A failure ends it silently.
class FacebookLink final : public Watched {
public:
    /// A shared one, for the invite buttons that set no texts of their own: it invites with the first texts.
    static FacebookLink* g_Instance();

    /// `data` is kept but never sent: the app request goes out with an empty data text.
    void SetData(std::string title, std::string message, std::string data);
    void OnClickInviteFacebookFriend();
    void LoginFB();

    std::string m_Title = "hi";
    std::string m_Message = "me";
    std::string m_Data;
    const std::vector<std::string> readPermission = {"public_profile", "email", "user_friends"};

private:
    void InitCallback();
    void LoginCallbackFB();
    void SendAppRequest();
    /// The game does not pause while the network's dialogs cover it.
    void OnHideGame(bool /*shown*/) {}
};

}  // namespace corvallen
