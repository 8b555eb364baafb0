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
    int UserIndex() const { return m_UserIndex; }
    void UserIndex(int value) { m_UserIndex = value; }
    std::string UserNickName;
    /// Until they can be attacked again.
    int RepairSecond() const { return m_RepairSecond; }
    void RepairSecond(int value) { m_RepairSecond = value; }
    /// The gold for beating them.
    int RewardAmount() const { return m_RewardAmount; }
    void RewardAmount(int value) { m_RewardAmount = value; }
    int CharacterIndex() const { return m_CharacterIndex; }
    void CharacterIndex(int value) { m_CharacterIndex = value; }
    int TacticIndex() const { return m_TacticIndex; }
    void TacticIndex(int value) { m_TacticIndex = value; }
    int ShipIndex() const { return m_ShipIndex; }
    void ShipIndex(int value) { m_ShipIndex = value; }
    int ShipLevel() const { return m_ShipLevel; }
    void ShipLevel(int value) { m_ShipLevel = value; }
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
    int PastSecond() const { return m_PastSecond; }
    void PastSecond(int value) { m_PastSecond = value; }
    bool Win() const { return m_Win; }
    void Win(bool value) { m_Win = value; }
    /// The player was the attacker.
    bool AttackHistory() const { return m_AttackHistory; }
    void AttackHistory(bool value) { m_AttackHistory = value; }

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
    int Rank() const { return m_Rank; }
    void Rank(int value) { m_Rank = value; }
    int CharacterIndex() const { return m_CharacterIndex; }
    void CharacterIndex(int value) { m_CharacterIndex = value; }
    int ShipIndex() const { return m_ShipIndex; }
    void ShipIndex(int value) { m_ShipIndex = value; }
    int ShipLevel() const { return m_ShipLevel; }
    void ShipLevel(int value) { m_ShipLevel = value; }
    int WinCount() const { return m_WinCount; }
    void WinCount(int value) { m_WinCount = value; }
    int LoseCount() const { return m_LoseCount; }
    void LoseCount(int value) { m_LoseCount = value; }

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
    int WinCount() const { return m_WinCount; }
    void WinCount(int value) { m_WinCount = value; }
    int ImageIndex() const { return m_ImageIndex; }
    void ImageIndex(int value) { m_ImageIndex = value; }
    std::string RewardString;

    static PVPRewardData FromJson(const Json& entry);

private:
    Scrambled<int> m_WinCount{1};
    Scrambled<int> m_ImageIndex{1};
};

}  // namespace corvallen
