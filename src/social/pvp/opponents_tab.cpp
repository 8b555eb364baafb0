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

// A slot without an opponent is hidden. The first one keeps the opponent that it showed when the list comes back
// empty, but one that has never shown an opponent is hidden too: its fight button would start a battle against nobody.
void PVPUI_RecommandTapUI::InitUI() {
    const std::vector<UserInfoData>& opponents = PVPDataManager::Instance()->m_PVPRecommendInfoList;
    for (std::size_t index = 0; index < m_Rows.size(); ++index) {
        PVPUI_UserInfoObject& row = *m_Rows[index];
        if (index < opponents.size()) {
            row.SetActive(true);
            row.Init(opponents[index]);
            m_FirstShown |= index == 0;
        } else if (index > 0 || !m_FirstShown) {
            row.SetActive(false);
        }
    }
    for (PVPUI_UserInfoObject* row : m_Rows) row->SetAsRecommend();
}

// Bringing the rows back shows only those with an opponent, or the first one that showed one, for the reason above.
void PVPUI_RecommandTapUI::SetUserInfo(bool shown) {
    if (shown) {
        m_Rows.front()->SetActive(m_FirstShown);
        return InitUI();
    }
    for (PVPUI_UserInfoObject* row : m_Rows) row->SetActive(false);
}

bool PVPUI_FriendDisplayer::ShowsSearchResults() const {
    return Shows(PVPDataManager::Instance()->m_FriendSearchInfoList);
}

void PVPUI_FriendDisplayer::UpdateSpinner() {
    TurnSpinner(*m_LoadingSprite, m_LoadingCurFrame, m_LoadingUpdateframe,
                PVPDataManager::Instance()->IsLoadingFriendInfoList);
}

template <void (PVPUI_UserInfoObject::*setAs)()>
void PVPUI_FriendTapUI::ShowList(const std::vector<UserInfoData>& list) {
    m_Displayer->BindList(list);
    for (PVPUI_UserInfoObject* row : m_Displayer->m_FriendUIList) (row->*setAs)();
    m_Displayer->UpdateUIInfo();
}

void PVPUI_FriendTapUI::InitFriendList() {
    m_SearchFriendMode = false;
    ShowList<&PVPUI_UserInfoObject::SetAsFriend>(PVPDataManager::Instance()->m_FriendInfoList);
}

void PVPUI_FriendTapUI::InitFriendSearchList() {
    m_FriendSearchInfoDataList = &PVPDataManager::Instance()->m_FriendSearchInfoList;
    ShowList<&PVPUI_UserInfoObject::SetAsFriendSearch>(*m_FriendSearchInfoDataList);
}

void PVPUI_FriendTapUI::UpdateUI() {
    if (m_SearchFriendMode) return InitFriendSearchList();
    InitFriendList();
}

void PVPUI_FriendTapUI::OnSearchFriend() {
    PlayButtonFX();
    const std::string wanted = m_SearchFriendInput->Value();
    if (DecodeUtf8(wanted).size() < kShortestSearch) {
        return LeaveSearch(Constant::m_VX730_POPUP_PVP_FRIEND_SEARCH_LENGTH_ERROR);
    }

    // A try after a failure sends what the input holds by then.
    const auto request = [this] {
        const UserDataManager& player = *Managers::UserData();
        Managers::DataStream()->PVP_Request_FriendSearch(player.UserNickName, player.GetUserMaxClearStage(),
                                                         m_SearchFriendInput->Value());
    };
    // Only the answer to the latest search counts, and none once the search has been left: a late one would bring back
    // results that the player has left, or those of a search that they have replaced, out of search mode.
    const auto onAnswer = [this, number = ++m_SearchNumber](int code, const std::string& foundCount) {
        if (m_SearchFriendMode && number == m_SearchNumber) OnSearchAnswer(code, foundCount);
    };
    Managers::DataStream()->RetryPVP(request, {*this, onAnswer}, DataStreamManager::Resend::AtOnce);
    m_SearchFriendMode = true;
}

void PVPUI_FriendTapUI::OnSearchAnswer(int code, const std::string& foundCount) {
    // A failed search is sent again at once, but only a few times, and the last failure is told: a server that keeps
    // failing would otherwise be asked for ever, and the player never learn why nothing comes. The list
    // stays as it was, and so does the mode only when it shows results: a refresh would otherwise show stale ones.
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

void PVPUI_PVPList::InitUI(bool _showfriend) {
    _showfriend ? ShowFriendUI() : ShowRecommandUI();
}

void PVPUI_PVPList::ShowRecommandUI() {
    m_RecommandUI->SetActive(true);
    m_RecommandUI->InitUI();
    m_RecommandTapBlackUI->SetActive(false);
    m_FriendUI->SetActive(false);
    m_FriendTapBlackUI->SetActive(true);
}

void PVPUI_PVPList::ShowFriendUI() {
    m_FriendUI->SetActive(true);
    m_FriendUI->InitFriendList();
    m_FriendTapBlackUI->SetActive(false);
    m_RecommandUI->SetActive(false);
    m_RecommandTapBlackUI->SetActive(true);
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
