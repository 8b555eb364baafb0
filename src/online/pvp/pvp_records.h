#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/scrambled.h"

namespace corvallen {

class Json;

/// Another player, with the fleet that they fight with. `UserIndex` tells players apart. The numbers are properties
/// over scrambled fields, which read the default until set; the texts are plain.
class UserInfoData {
public:
    CORVALLEN_SCRAMBLED_PROPERTY(int, UserIndex, m_UserIndex)
    std::string UserNickName;
    /// Until they can be attacked again.
    CORVALLEN_SCRAMBLED_PROPERTY(int, RepairSecond, m_RepairSecond)
    /// The gold for beating them.
    CORVALLEN_SCRAMBLED_PROPERTY(int, RewardAmount, m_RewardAmount)
    CORVALLEN_SCRAMBLED_PROPERTY(int, CharacterIndex, m_CharacterIndex)
    CORVALLEN_SCRAMBLED_PROPERTY(int, TacticIndex, m_TacticIndex)
    CORVALLEN_SCRAMBLED_PROPERTY(int, ShipIndex, m_ShipIndex)
    CORVALLEN_SCRAMBLED_PROPERTY(int, ShipLevel, m_ShipLevel)
    /// The escort in each formation slot, 0 for none, and its level. The server's players have four slots.
    std::vector<int> SubShipIndexList() const;
    std::vector<int> SubShipLevelList() const;
    void SetSubShipIndexList(const std::vector<int>& indexes);
    void SetSubShipLevelList(const std::vector<int>& levels);
    std::string Country;

    /// Reads a player entry of a PVP answer.
    static UserInfoData FromJson(const Json& entry);

    /// The same entry: every value equal, and the escort lists the very ones. A copy shares its original's lists, so
    /// it is found in the list it came from; an entry read from another answer never is.
    bool operator==(const UserInfoData& other) const;

private:
    using Slots = std::shared_ptr<const std::vector<Scrambled<int>>>;

    Scrambled<int> m_UserIndex;
    Scrambled<int> m_RepairSecond;
    Scrambled<int> m_RewardAmount{1};
    Scrambled<int> m_CharacterIndex{1};
    Scrambled<int> m_TacticIndex{1};
    Scrambled<int> m_ShipIndex{1};
    Scrambled<int> m_ShipLevel{1};
    Slots m_SubShipIndexList = std::make_shared<const std::vector<Scrambled<int>>>(1);
    Slots m_SubShipLevelList = std::make_shared<const std::vector<Scrambled<int>>>(1);
};

/// One PVP battle, seen from the player's side.
class UserHistoryData {
public:
    UserInfoData m_UserInfoData;
    CORVALLEN_SCRAMBLED_PROPERTY(int, PastSecond, m_PastSecond)
    CORVALLEN_SCRAMBLED_PROPERTY(bool, Win, m_Win)
    /// The player was the attacker.
    CORVALLEN_SCRAMBLED_PROPERTY(bool, AttackHistory, m_AttackHistory)

    static UserHistoryData FromJson(const Json& entry, bool attack);

private:
    Scrambled<int> m_PastSecond;
    Scrambled<bool> m_Win;
    Scrambled<bool> m_AttackHistory;
};

/// One row of a PVP ranking.
class UserPVPRankInfoData {
public:
    int UserIndex = 0;
    std::string UserNickName;
    std::string Country;
    CORVALLEN_SCRAMBLED_PROPERTY(int, Rank, m_Rank)
    CORVALLEN_SCRAMBLED_PROPERTY(int, CharacterIndex, m_CharacterIndex)
    CORVALLEN_SCRAMBLED_PROPERTY(int, ShipIndex, m_ShipIndex)
    CORVALLEN_SCRAMBLED_PROPERTY(int, ShipLevel, m_ShipLevel)
    CORVALLEN_SCRAMBLED_PROPERTY(int, WinCount, m_WinCount)
    CORVALLEN_SCRAMBLED_PROPERTY(int, LoseCount, m_LoseCount)

    static UserPVPRankInfoData FromJson(const Json& entry);

private:
    Scrambled<int> m_Rank{1};
    Scrambled<int> m_CharacterIndex{1};
    Scrambled<int> m_ShipIndex{1};
    Scrambled<int> m_ShipLevel{1};
    Scrambled<int> m_WinCount{1};
    Scrambled<int> m_LoseCount{1};
};

/// One reward tier of the PVP ranking.
class PVPRewardData {
public:
    std::string WinColor;  // A colour code without its brackets.
    CORVALLEN_SCRAMBLED_PROPERTY(int, WinCount, m_WinCount)
    CORVALLEN_SCRAMBLED_PROPERTY(int, ImageIndex, m_ImageIndex)
    std::string RewardString;

    static PVPRewardData FromJson(const Json& entry);

private:
    Scrambled<int> m_WinCount{1};
    Scrambled<int> m_ImageIndex{1};
};

}  // namespace corvallen
