#pragma once

#include "online/pvp/pvp_records.h"
#include "social/pvp/lazy_list.h"
#include "social/pvp/pvp_panel.h"
#include "social/pvp/recycled_list.h"

namespace corvallen {

class Label;
class Sprite;

/// A player's place in a PVP ranking.
class PVPUI_Rank_InfoObject : public Component {
public:
    Sprite* m_BackgroundSprite = nullptr;
    Sprite* m_CharacterSprite = nullptr;
    Sprite* m_FlagSprite = nullptr;
    Sprite* m_RankSprite = nullptr;
    Label* m_RankLabel = nullptr;
    Label* m_NickNameLabel = nullptr;
    Label* m_ShipLabel = nullptr;
    Label* m_RateLabel = nullptr;

    void InitUI(bool _ismine, int _rank, const std::string& _nickname, int _characterindex, int _shipindex,
                int _shiplevel, int _win, int _lose, const std::string& _country);

private:
    void ShowRank(int rank);
};

/// The places of the ranking that is shown, the player's own first, with a spinner while there are none.
class PVPUI_RankingDisplay : public RecycledListOf<PVPUI_Rank_InfoObject, UserPVPRankInfoData> {
public:
    using RecycledListOf::RecycledListOf;

    const std::vector<UserPVPRankInfoData>*& m_RankInfoDataList = m_Entries;
    std::vector<PVPUI_Rank_InfoObject*>& m_RankUserInfoUIList = m_Rows;
    Node* m_LoadingSprite = nullptr;
    int m_LoadingCurFrame = 0;
    int m_LoadingUpdateframe = 3;

    void InitRankList(const std::vector<UserPVPRankInfoData>& _list) { InitList(_list); }
    /// Only sounds.
    void OnClickSearchPlayer();

private:
    void Fill(Row& row, const UserPVPRankInfoData& place, int index) override {
        row.InitUI(index == 0, place.Rank(), place.UserNickName, place.CharacterIndex(), place.ShipIndex(),
                   place.ShipLevel(), place.WinCount(), place.LoseCount(), place.Country);
    }
    void UpdateSpinner() override;
};

/// What a number of wins earns.
class PVPUI_Rank_RewardObject : public Component {
public:
    Label* m_WinLabel = nullptr;
    Sprite* m_RewardSprite = nullptr;
    Label* m_RewardLabel = nullptr;

    void InitUI(const std::string& _wintext, int _imageindex, const std::string& _rewardtext);
};

class PVPUI_Rank_RewardDisplayer : public RecycledListOf<PVPUI_Rank_RewardObject, PVPRewardData> {
public:
    using RecycledListOf::RecycledListOf;

    const std::vector<PVPRewardData>*& m_InfoDataList = m_Entries;
    std::vector<PVPUI_Rank_RewardObject*>& m_InfoUIList = m_Rows;

    Label* m_TapLabel = nullptr;
    Label* m_DescriptionLabel = nullptr;

    /// Shows the tiers of the last ranking that arrived.
    void InitUI();
    /// Back to the ranking.
    void OnClickCloseButton();

private:
    /// The win count's line in the tier's colour.
    void Fill(Row& row, const PVPRewardData& tier, int) override;
};

/// The PVP screen's tab with the ranking of everybody or of the player's friends, and a second page with the rewards
/// for wins. That page stays open until it is closed, also while another tab is shown.
class PVPUI_Ranking : public ClosablePVPPanel {
public:
    Label* m_TitleLabel = nullptr;
    Label* m_WorldRankingLabel = nullptr;
    Label* m_FriendRankingLabel = nullptr;
    /// The ranking has been asked for in this visit to the lobby.
    bool m_WorldRankInitFlag = false;
    bool m_FriendRankInitFlag = false;
    Node* m_RankPage = nullptr;
    PVPUI_RankingDisplay* m_RankDisplayer = nullptr;
    /// Each darkens the header of its ranking while the other one is shown.
    Node* m_WorldRankBlackImage = nullptr;
    Node* m_FriendRankBlackImage = nullptr;
    Node* m_RewardPage = nullptr;
    PVPUI_Rank_RewardDisplayer* m_RewardDisplayer = nullptr;

    void InitUI() { ShowWorldRank(); }
    void ShowWorldRank() { ShowRanking(true); }
    void ShowFriendRank() { ShowRanking(false); }
    void ShowRankUI();
    void ShowRewardUI();

    void OnClickWorldRankButton();
    void OnClickFriendRankButton();
    void OnClickRewardButton();

    void OnCreate() override;

private:
    void ShowRanking(bool world);

    LazyList m_WorldRank;
    LazyList m_FriendRank;
    bool m_ShowsWorld = true;
};

}  // namespace corvallen
