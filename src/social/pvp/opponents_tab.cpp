#include "social/pvp/opponents_tab.h"

#include "engine/render/label.h"
#include "engine/text/strings.h"
#include "engine/ui/text_input.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_colors.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/game_ui_manager.h"
#include "online/player/user_data_manager.h"
#include "online/pvp/pvp_data_manager.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

constexpr std::size_t kShortestSearch = 2;

constexpr int kTextListTitle = 255;
constexpr int kTextSearchCaption = 256;
constexpr int kTextRecommended = 264;
constexpr int kTextFriends = 265;
/// The recommended opponents' caption, in the gold of its header.
constexpr std::string_view kRecommendedTag = "[f8c751]";

}  // namespace

// A slot without an opponent is hidden, the first one too: kept as it was, it would offer a fight with a player who is
// no longer proposed, or with nobody at all.
void PVPUI_RecommandTapUI::InitUI() {
    const std::vector<UserInfoData>& opponents = PVPDataManager::Instance()->m_PVPRecommendInfoList;
    for (std::size_t index = 0; index < m_Rows.size(); ++index) {
        PVPUI_UserInfoObject& row = *m_Rows[index];
        row.SetActive(index < opponents.size());
        if (!row.IsActiveSelf()) continue;
        row.Init(opponents[index]);
        row.SetAsRecommend();
    }
}

void PVPUI_RecommandTapUI::SetUserInfo(bool shown) {
    if (shown) return InitUI();
    for (PVPUI_UserInfoObject* row : m_Rows) row->SetActive(false);
}

bool PVPUI_FriendDisplayer::ShowsSearchResults() const {
    return Shows(PVPDataManager::Instance()->m_FriendSearchInfoList);
}

void PVPUI_FriendDisplayer::Fill(Row& row, const UserInfoData& player, int) {
    row.Init(player);
    if (ShowsSearchResults()) return row.SetAsFriendSearch();
    row.SetAsFriend();
}

void PVPUI_FriendDisplayer::UpdateSpinner() {
    TurnSpinner(*m_LoadingSprite, m_LoadingCurFrame, m_LoadingUpdateframe,
                PVPDataManager::Instance()->IsLoadingFriendInfoList);
}

void PVPUI_FriendTapUI::InitFriendList() {
    m_SearchFriendMode = false;
    m_Displayer->Bind(PVPDataManager::Instance()->m_FriendInfoList);
}

void PVPUI_FriendTapUI::InitFriendSearchList() {
    m_Displayer->Bind(PVPDataManager::Instance()->m_FriendSearchInfoList);
}

void PVPUI_FriendTapUI::UpdateUI() {
    if (m_SearchFriendMode) return InitFriendSearchList();
    InitFriendList();
}

void PVPUI_FriendTapUI::OnFrame() {
    m_CancelButton->SetActive(m_SearchFriendMode);
}

void PVPUI_FriendTapUI::OnSearchFriend() {
    PlayButtonFX();
    const std::string wanted = m_SearchFriendInput->Value();
    if (DecodeUtf8(wanted).size() < kShortestSearch) {
        return LeaveSearch(Constant::VX730_POPUP_PVP_FRIEND_SEARCH_LENGTH_ERROR);
    }

    m_SearchFriendMode = true;
    const auto request = [wanted] {
        const UserDataManager& player = *Managers::UserData();
        Managers::DataStream()->PVP_Request_FriendSearch(player.UserNickName, player.GetUserMaxClearStage(), wanted);
    };
    const auto onAnswer = [this, number = ++m_SearchNumber](int code, const std::string& foundCount) {
        if (m_SearchFriendMode && number == m_SearchNumber) OnSearchAnswer(code, foundCount);
    };
    Managers::DataStream()->RetryPVP(request, {*this, onAnswer});
}

void PVPUI_FriendTapUI::OnSearchAnswer(int code, const std::string& foundCount) {
    if (code != Constant::NETWORK_RESULTCODE_OK) {
        m_SearchFriendMode = m_Displayer->ShowsSearchResults();
        return GameUIManager::Instance()->AlertOnFailure(code);
    }
    if (foundCount == "0") return LeaveSearch(Constant::VX730_POPUP_PVP_FRIEND_SEARCH_NORESULT);
    InitFriendSearchList();
}

void PVPUI_FriendTapUI::LeaveSearch(int alertType) {
    InitFriendList();
    GameUIManager::Instance()->LoadUIRootAlertView(alertType);
}

void PVPUI_FriendTapUI::OnClickCancleFriendSearch() {
    PlayButtonFX();
    m_SearchFriendInput->SetValue("");
    InitFriendList();
}

bool PVPUI_FriendTapUI::OnEscapePress() {
    if (!IsActiveSelf() || !m_SearchFriendMode) return false;
    InitFriendList();
    return true;
}

void PVPUI_FriendTapUI::ShowUI() {
    SetActive(true);
    m_SearchNickNameLabel->SetText(Text(kTextSearchCaption));
}

void PVPUI_PVPList::OnCreate() {
    m_TitleLabel->SetText(Constant::COLOR_SUBSHIP_SUBTITLE + Text(kTextListTitle));
    m_RecommandLabel->SetText(std::string(kRecommendedTag) + Text(kTextRecommended));
    m_FriendLabel->SetText(Text(kTextFriends));
}

void PVPUI_PVPList::InitUI(bool showFriend) {
    m_RecommandUI->SetActive(!showFriend);
    m_RecommandTapBlackUI->SetActive(showFriend);
    m_FriendUI->SetActive(showFriend);
    m_FriendTapBlackUI->SetActive(!showFriend);
    if (showFriend) return m_FriendUI->InitFriendList();
    m_RecommandUI->InitUI();
}

void PVPUI_PVPList::HideAll() {
    m_RecommandUI->RemoveUI();
    m_FriendUI->RemoveUI();
}

void PVPUI_PVPList::UpdateUI() {
    m_RecommandUI->UpdateUI();
    m_FriendUI->UpdateUI();
}

void PVPUI_PVPList::OnClickPVPRecommand() {
    PlayButtonFX();
    ShowRecommandUI();
}

void PVPUI_PVPList::OnClickFriend() {
    PlayButtonFX();
    ShowFriendUI();
}

}  // namespace corvallen
