#pragma once

#include "social/pvp/lazy_list.h"
#include "social/pvp/player_rows.h"
#include "social/pvp/pvp_panel.h"
#include "social/pvp/recycled_list.h"

namespace corvallen {

/// The battles of the history that is shown, latest first.
class PVPUI_History_Displayer : public RecycledListOf<PVPUI_History_UserInfoObject, UserHistoryData> {
public:
    using RecycledListOf::RecycledListOf;

    const std::vector<UserHistoryData>*& m_InfoDataList = m_Entries;
    std::vector<PVPUI_History_UserInfoObject*>& m_UserInfoUIList = m_Rows;

    /// Only sounds.
    void OnClickSearchPlayer();

private:
    void Fill(Row& row, const UserHistoryData& battle, int) override { row.Init(battle); }
};

/// The PVP screen's tab of past battles: the player's attacks, and the defences of their saved fleet.
class PVPUI_History : public ClosablePVPPanel {
public:
    Label* m_TitleLabe = nullptr;
    Label* m_AttackLable = nullptr;
    Label* m_DefendLabel = nullptr;
    /// The list has been asked for in this visit to the lobby.
    bool m_AttackInit = false;
    bool m_DefendInit = false;
    PVPUI_History_Displayer* m_Displayer = nullptr;
    /// Each darkens the header of its list while the other one is shown.
    Node* m_AttackBlackObject = nullptr;
    Node* m_DefendBlackObject = nullptr;

    void OnCreate() override;
    /// The attacks, or the defences.
    void InitUI(bool _attack) { ShowList(_attack); }
    void ShowAttackHistory() { ShowList(true); }
    void ShowDefendHistory() { ShowList(false); }

    void OnClickAttackHistory();
    void OnClickDefendHistory();

private:
    void ShowList(bool attack);

    LazyList m_Attacks;
    LazyList m_Defences;
};

}  // namespace corvallen
