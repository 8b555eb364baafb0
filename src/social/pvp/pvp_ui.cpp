#include "social/pvp/pvp_ui.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/managers.h"
#include "lobby/game_ui_manager.h"
#include "online/bridges/invitation_links.h"
#include "online/pvp/pvp_data_manager.h"
#include "social/pvp/detail_panel.h"
#include "social/pvp/history_tab.h"
#include "social/pvp/opponents_tab.h"
#include "social/pvp/ranking_tab.h"

namespace corvallen {

void PVPUI::OnCreate() {
    PVPDataManager::Instance()->FriendAdded.Add(*this, &PVPUI::OnFriendAdded);
    PVPDataManager::Instance()->FriendRemoved.Add(*this, &PVPUI::UpdateUI);
}

// The history rows wear the added-friend mark too, but only a shown screen refreshes them; a removal touches the
// list tab alone.
void PVPUI::OnFriendAdded() {
    if (!IsActiveInHierarchy()) return;
    UpdateUI();
    m_HistoryUI->m_Displayer->UpdateUIInfo();
}

void PVPUI::Init() {
    ShowPVPUI(false);
    m_KakaoInviteButton->SetActive(Managers::IsKorean());
    m_FacebookInviteButton->SetActive(!Managers::IsKorean());
}

void PVPUI::ShowPVPUI(bool showFriend) {
    ShowOnly(Panel::List);
    m_PVPUI->InitUI(showFriend);
}

void PVPUI::ShowRankingUI() {
    ShowOnly(Panel::Ranking);
    m_PVPRankingUI->InitUI();
}

void PVPUI::ShowHistoryUI(bool attack) {
    ShowOnly(Panel::History);
    attack ? m_HistoryUI->ShowAttackHistory() : m_HistoryUI->ShowDefendHistory();
}

// The ranking tab is left as it is: the detail opens only from the list and the history, with the ranking hidden.
void PVPUI::ShowDetailUI() {
    m_PVPUI->SetActive(false);
    m_HistoryUI->SetActive(false);
    m_DetailUI->SetActive(true);
    m_ListButton->SetSelected(false);
    m_RankingButton->SetSelected(false);
    m_HistoryButton->SetSelected(false);
    m_DetailUI->InitUI();
}

void PVPUI::ShowOnly(Panel panel) {
    m_PVPUI->SetActive(panel == Panel::List);
    m_PVPRankingUI->SetActive(panel == Panel::Ranking);
    m_HistoryUI->SetActive(panel == Panel::History);
    m_DetailUI->SetActive(panel == Panel::Detail);
    m_ListButton->SetSelected(panel == Panel::List);
    m_RankingButton->SetSelected(panel == Panel::Ranking);
    m_HistoryButton->SetSelected(panel == Panel::History);
}

void PVPUI::UpdateUI() {
    m_PVPUI->UpdateUI();
}

void PVPUI::OnClickMainButton() {
    PlayButtonFX();
    GameUIManager::Instance()->SwitchToGameMainUI();
}

void PVPUI::OnClickPVPListButton() {
    PlayButtonFX();
    ShowPVPUI(false);
}

void PVPUI::OnClickRankButton() {
    PlayButtonFX();
    ShowRankingUI();
}

void PVPUI::OnClickHistoryButton() {
    PlayButtonFX();
    ShowHistoryUI(true);
}

void PVPUI::OnClickKakaoInviteButton() {
    GameUIManager::Instance()->OnClickKakaoInviteButton();
}

// The shared link, not the lobby root's: this button invites with the link's first texts.
void PVPUI::OnClickFacebookButton() {
    PlayButtonFX();
    FacebookLink::g_Instance()->OnClickInviteFacebookFriend();
}

}  // namespace corvallen
