/*
 * Holds the player's profile from the messaging platform and turns login steps into status text
 * for a panel. KakaoMyInfo is filled in one go from the JSON text handed to set(), while
 * KakaoLogInPanel looks up a step's text through StepText and shows or hides itself by whether
 * there is one.
 */
#include "online/bridges/kakao_login.h"

#include "engine/json/json.h"
#include "engine/render/label.h"

namespace corvallen {
namespace {

std::string_view StepText(eKakaoActionType state) {
    using enum eKakaoActionType;
    switch (state) {
        case Login:
        case LocalUser: return "로그인 중...";
        case LoadGameInfo: return "서버인증 중...";
        case LoadGameMe: return "유저정보 수신 중...";
        case LoadGameFriends: return "친구리스트 수신 중...";
        case WorldRankingData: return "월드랭킹 수신 중...";
        default: return "";
    }
}

}  // namespace

KakaoMyInfo* KakaoMyInfo::Instance() {
    // Qualified, because the plain name would find this very function and recurse without end.
    if (KakaoMyInfo* found = SceneSingleton::Instance()) return found;
    return &SceneRoot().AddChild("KakaoMyInfo").Add<KakaoMyInfo>();
}

void KakaoMyInfo::OnCreate() {
    status = -1;
    GetNode().KeepAcrossScenes();
}

void KakaoMyInfo::set(std::string_view json) {
    const Json profile = Json::ParseOrNull(json);
    status = profile["status"].AsInt();
    // The whole struct is assigned at once, so no field of an earlier profile survives.
    myInfo = {.nickname = profile["nickname"].AsText(),
              .user_id = profile["hashed_talk_user_id"].AsText().empty() ? "NA" : profile["user_id"].AsText(),
              .country_iso = profile["country_iso"].AsText(),
              .profile_image_url = profile["profile_image_url"].AsText(),
              .message_blocked = profile["message_blocked"].AsFlag()};
}

void KakaoLogInPanel::SetLogInText(eKakaoActionType state) {
    const std::string_view text = StepText(state);
    _KakaoStateLabel->SetText(text);
    // None has no text and hides the panel. Another step without text, such as Logout, blanks the
    // label but leaves the panel shown or hidden as it was.
    if (!text.empty() || state == eKakaoActionType::None) SetActive(!text.empty());
}

}  // namespace corvallen
