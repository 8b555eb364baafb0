#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scenes.h"
#include "online/pvp/pvp_records.h"

namespace corvallen {

/// What the game knows of other players. The PVP requests fill it before they report; it outlives every scene, so the
/// battle finds the opponent that the lobby chose.
class PVPDataManager : public Component, public SceneSingleton<PVPDataManager> {
public:
    /// As of the last battle result that the server stored.
    int MyWinCount = 0;
    int MyLoseCount = 0;
    std::vector<UserInfoData> m_PVPRecommendInfoList;
    /// While a friend-list request is out.
    bool IsLoadingFriendInfoList = false;
    std::vector<UserInfoData> m_FriendInfoList;
    std::vector<UserInfoData> m_FriendSearchInfoList;
    std::vector<UserInfoData> m_PVPUserInfoList;
    UserInfoData m_SelectedPVPUserInfo;
    /// The first row of a ranking is the player's own.
    std::vector<UserPVPRankInfoData> m_WorldRankList;
    std::vector<UserPVPRankInfoData> m_FriendRankList;
    std::vector<PVPRewardData> m_RewardList;
    std::vector<UserHistoryData> m_HistoryAttackList;
    std::vector<UserHistoryData> m_HistoryDefendList;

    /// The server has agreed to a change and the lists show it: screens that list players redraw now.
    Signal<> FriendAdded;
    Signal<> FriendRemoved;

    void OnCreate() override { CacheInstance(*this); }

    /// Ask the server. `done` gets the result code after the lists have changed; a failure changes nothing.
    void AddToFriend(const UserInfoData& player, Listener<int> done = {});
    void RemoveFromFriend(const UserInfoData& player, Listener<int> done = {});
    bool IsInFriendList(int userIndex) const;

    void SetPVPRecommendList(std::vector<UserInfoData> list) { m_PVPRecommendInfoList = std::move(list); }
    void SetSelectPVPUserInfo(const UserInfoData& player) { m_SelectedPVPUserInfo = player; }
    void AddPVPFriendList(const UserInfoData& player);
    void RemovePVPFriendList(const UserInfoData& player);
    void AddFriendSearchList(const UserInfoData& player);
    void RemoveFriendSearchList(const UserInfoData& player);

    void SetUserInfoData(const UserInfoData& player);
    UserInfoData GetUserInfoDataByNickName(std::string_view nickname) const;
    /// A random test opponent, whatever the id.
    UserInfoData GetUserInfoDataById(std::string_view userId);
};

}  // namespace corvallen
