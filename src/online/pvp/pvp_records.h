#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/scrambled.h"

namespace corvallen {

class Json;

/// Another player, with the fleet that they fight with. `UserIndex` tells players apart.
struct UserInfoData {
    Scrambled<int> UserIndex;
    std::string UserNickName;
    Scrambled<int> RepairSecond;     // Until they can be attacked again.
    Scrambled<int> RewardAmount{1};  // The gold for beating them.
    Scrambled<int> CharacterIndex{1};
    Scrambled<int> TacticIndex{1};
    Scrambled<int> ShipIndex{1};
    Scrambled<int> ShipLevel{1};
    std::string Country;

    /// The escort in each formation slot, 0 for none, and its level. The server's players have four slots.
    std::vector<int> SubShipIndexList() const;
    std::vector<int> SubShipLevelList() const;
    void SetSubShipIndexList(const std::vector<int>& indexes);
    void SetSubShipLevelList(const std::vector<int>& levels);

    /// Reads a player entry of a PVP answer.
    static UserInfoData FromJson(const Json& entry);

    /// The same entry: every value equal, and the escort lists the very ones. A copy shares its original's lists, so
    /// it is found in the list it came from; an entry read from another answer never is.
    bool operator==(const UserInfoData& other) const;

private:
    using Slots = std::shared_ptr<const std::vector<Scrambled<int>>>;

    Slots m_SubShipIndexList = std::make_shared<const std::vector<Scrambled<int>>>(1);
    Slots m_SubShipLevelList = std::make_shared<const std::vector<Scrambled<int>>>(1);
};

/// One PVP battle, seen from the player's side.
struct UserHistoryData {
    UserInfoData m_UserInfoData;
    Scrambled<int> PastSecond;
    Scrambled<bool> Win;
    Scrambled<bool> AttackHistory;  // The player was the attacker.

    static UserHistoryData FromJson(const Json& entry, bool attack);
};

/// One row of a PVP ranking.
struct UserPVPRankInfoData {
    int UserIndex = 0;
    std::string UserNickName;
    std::string Country;
    Scrambled<int> Rank{1};
    Scrambled<int> CharacterIndex{1};
    Scrambled<int> ShipIndex{1};
    Scrambled<int> ShipLevel{1};
    Scrambled<int> WinCount{1};
    Scrambled<int> LoseCount{1};

    static UserPVPRankInfoData FromJson(const Json& entry);
};

/// One reward tier of the PVP ranking.
struct PVPRewardData {
    std::string WinColor;  // A colour code without its brackets.
    Scrambled<int> WinCount{1};
    Scrambled<int> ImageIndex{1};
    std::string RewardString;

    static PVPRewardData FromJson(const Json& entry);
};

}  // namespace corvallen
