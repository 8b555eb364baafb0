#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scenes.h"

namespace corvallen {

class Label;

/// The steps of a login with the messaging platform.
enum class eKakaoActionType {
    None = -1,
    Login = 2,
    Logout = 3,
    LocalUser = 5,
    LoadGameInfo = 12,
    LoadGameMe = 13,
    LoadGameFriends = 14,
    WorldRankingData = 28,
};

/// The player's profile on the messaging platform.
class KakaoMyInfo : public Component, public SceneSingleton<KakaoMyInfo> {
public:
    struct MyInfo {
        std::string nickname;
        std::string user_id;
        std::string country_iso;
        std::string profile_image_url;
        bool message_blocked = false;
    };

    /// The one in the scene, or a new one on an object of its own named after it, which outlives scenes.
    static KakaoMyInfo* Instance();

    /// -1 until a profile has been read.
    int status = -1;
    MyInfo myInfo;

    void OnCreate() override;

    void set(std::string_view json);
};

/// Tells the player which step such a login has reached.
class KakaoLogInPanel : public Component {
public:
    Label* _KakaoStateLabel = nullptr;

    void SetLogInText(eKakaoActionType state);
};

}  // namespace corvallen
