#pragma once

#include <vector>

#include "social/pvp/player_rows.h"
#include "social/pvp/pvp_panel.h"
#include "social/pvp/recycled_list.h"

namespace corvallen {

class TextInput;

/// The opponents that the server proposes, as many as there are rows for.
class PVPUI_RecommandTapUI : public PVPPanel {
public:
    /// The three slots, and the rows in them; `m_Rows` lists the rows in order.
    Node* m_FirstObject = nullptr;
    Node* m_SecondObject = nullptr;
    Node* m_ThirdObject = nullptr;
    PVPUI_UserInfoObject* m_FirstRecommandUserInfo = nullptr;
    PVPUI_UserInfoObject* m_SecondRecommandUserInfo = nullptr;
    PVPUI_UserInfoObject* m_ThirdRecommandUserInfo = nullptr;
    std::vector<PVPUI_UserInfoObject*> m_Rows;

    void InitUI();
    void UpdateUI() { InitUI(); }
    /// Hides all rows, or brings back those that have an opponent.
    void SetUserInfo(bool shown);
    /// The panel takes no back key.
    bool OnEscapePress() const { return false; }

private:
    /// The first slot has shown an opponent.
    bool m_FirstShown = false;
};

/// The rows of the friend list or of the search results, with a spinner while the friend list is on its way.
class PVPUI_FriendDisplayer : public RecycledListOf<PVPUI_UserInfoObject, UserInfoData> {
public:
    using RecycledListOf::RecycledListOf;

    const std::vector<UserInfoData>*& m_CurInfoList = m_Entries;
    std::vector<PVPUI_UserInfoObject*>& m_FriendUIList = m_Rows;
    int& m_FriendUIMaxCount = m_UIMaxCount;
    float& m_FriendUIScrollViewHeight = m_UIScrollViewHeight;
    float& m_FriendUIObjectHeight = m_UIObjectHeight;
    Node* m_LoadingSprite = nullptr;
    int m_LoadingCurFrame = 0;
    int m_LoadingUpdateframe = 3;

    bool ShowsSearchResults() const;

private:
    void Fill(Row& row, const UserInfoData& player, int) override { row.Init(player); }
    bool IsRowActive(const Node& row) const override { return row.IsActiveSelf(); }
    void UpdateSpinner() override;
};

/// The friend list, which gives way to the results of a search by nickname.
class PVPUI_FriendTapUI : public PVPPanel {
public:
    PVPUI_FriendDisplayer* m_Displayer = nullptr;
    TextInput* m_SearchFriendInput = nullptr;
    Label* m_SearchNickNameLabel = nullptr;
    /// The search results, once they have been shown.
    const std::vector<UserInfoData>* m_FriendSearchInfoDataList = nullptr;

    /// Also sets the search's caption.
    void ShowUI();
    /// Leaves the search; an answer that is still to come is dropped.
    void InitFriendList();
    /// Shows the last results, in search mode or not.
    void InitFriendSearchList();
    /// Shows the results of the last search from the moment that a search is sent, before any answer.
    void UpdateUI();

    void OnSearchFriend();
    void OnClickCancleFriendSearch();
    /// True when the key has ended a search.
    bool OnEscapePress();

private:
    void OnSearchAnswer(int code, const std::string& foundCount);
    void LeaveSearch(int alertType);
    /// Sets every row for `list`, and fills them from it.
    template <void (PVPUI_UserInfoObject::*setAs)()>
    void ShowList(const std::vector<UserInfoData>& list);

    /// From the moment that a search is sent.
    bool m_SearchFriendMode = false;
    /// Only the latest search's answer counts.
    int m_SearchNumber = 0;
};

/// The PVP screen's first tab. It sends no request when it opens: the lobby has fetched both of its lists.
class PVPUI_PVPList : public PVPPanel {
public:
    Label* m_TitleLabel = nullptr;
    Label* m_RecommandLabel = nullptr;
    Label* m_FriendLabel = nullptr;
    PVPUI_RecommandTapUI* m_RecommandUI = nullptr;
    PVPUI_FriendTapUI* m_FriendUI = nullptr;
    /// Each darkens the header of its sub-tab while the other one is shown.
    Node* m_RecommandTapBlackUI = nullptr;
    Node* m_FriendTapBlackUI = nullptr;

    void OnCreate() override;
    void InitUI(bool _showfriend);
    void ShowRecommandUI();
    void ShowFriendUI();
    void HideAll();
    void UpdateUI();

    void OnClickPVPRecommand();
    void OnClickFriend();
    bool OnEscapePress() { return m_RecommandUI->OnEscapePress() || m_FriendUI->OnEscapePress(); }
};

}  // namespace corvallen
