#pragma once

#include "social/pvp/pvp_panel.h"

namespace corvallen {

class PVPUI_DetailUI;
class PVPUI_History;
class PVPUI_PVPList;
class PVPUI_Ranking;

/// The button of a tab, which wears a frame while its tab is shown.
class PVPUI_Menu_Button : public Component {
public:
    Node* m_SelectedFrameSprite = nullptr;

    void SetSelected(bool selected) { m_SelectedFrameSprite->SetActive(selected); }
};

/// The lobby's PVP screen: one of three tabs, or the detail panel before a battle. Every list that it shows lives in
/// `PVPDataManager`. It never takes the back key.
class PVPUI : public PVPPanel {
public:
    PVPUI_PVPList* m_PVPUI = nullptr;
    PVPUI_Ranking* m_PVPRankingUI = nullptr;
    PVPUI_History* m_HistoryUI = nullptr;
    PVPUI_DetailUI* m_DetailUI = nullptr;
    PVPUI_Menu_Button* m_ListButton = nullptr;
    PVPUI_Menu_Button* m_RankingButton = nullptr;
    PVPUI_Menu_Button* m_HistoryButton = nullptr;
    Node* m_KakaoInviteButton = nullptr;
    Node* m_FacebookInviteButton = nullptr;

    void OnCreate() override;

    /// Starts over at the recommended opponents.
    void Init();
    void ShowPVPUI(bool showFriend);
    void ShowRankingUI();
    void ShowHistoryUI(bool attack);
    /// For the selected opponent.
    void ShowDetailUI();
    /// Redraws the list tab from the store.
    void UpdateUI();

    void OnClickMainButton();
    void OnClickPVPListButton();
    void OnClickRankButton();
    void OnClickHistoryButton();
    void OnClickKakaoInviteButton();
    void OnClickFacebookButton();
    /// The screen leaves the back key to the lobby.
    bool OnEscapePress() const { return false; }

private:
    enum class Panel { List, Ranking, History, Detail };

    void ShowOnly(Panel panel);
    void OnFriendAdded();
};

}  // namespace corvallen
