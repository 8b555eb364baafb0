/*
 * Turns the entries of PVP answers into records and decides when two player entries count as the
 * same. Each reader starts from a default record and fills it field by field; a battle record
 * reads its opponent from the same entry as its own fields. Escort lists are shared, unchangeable
 * vectors that the setters replace whole, and equality rests on that sharing.
 */
#include "online/pvp/pvp_records.h"

#include "engine/json/json.h"

namespace corvallen {
namespace {

constexpr std::size_t kFormationSlots = 4;

// The result is const, so copies of a player can share it without one changing the other's
// escorts.
std::shared_ptr<const std::vector<Scrambled<int>>> Scramble(const std::vector<int>& values) {
    std::vector<Scrambled<int>> scrambled;
    for (const int value : values) scrambled.emplace_back() = value;
    return std::make_shared<const std::vector<Scrambled<int>>>(std::move(scrambled));
}

std::vector<int> ReadSlots(const Json& list) {
    std::vector<int> slots;
    for (const Json& item : list.Items()) slots.push_back(item.AsInt());
    // Brings the list to four slots whatever was sent: 7, 9 becomes 7, 9, 0, 0, where 0 means no
    // escort, and a fifth number would be dropped.
    slots.resize(kFormationSlots);
    return slots;
}

}  // namespace

// Unscrambles into a new vector, so changes to the result do not reach the record. A record whose
// list was never set gives one slot, not four. One that has been moved from has no list left and
// must not be asked.
std::vector<int> UserInfoData::SubShipIndexList() const {
    return {m_SubShipIndexList->begin(), m_SubShipIndexList->end()};
}

std::vector<int> UserInfoData::SubShipLevelList() const {
    return {m_SubShipLevelList->begin(), m_SubShipLevelList->end()};
}

bool UserInfoData::operator==(const UserInfoData& other) const {
    // The two escort lists are compared as pointers, not by content. Two entries that both hold 3,
    // 0, 0, 0 differ if each was read on its own, and so do two default records.
    return UserIndex() == other.UserIndex() && UserNickName == other.UserNickName &&
           RepairSecond() == other.RepairSecond() && RewardAmount() == other.RewardAmount() &&
           CharacterIndex() == other.CharacterIndex() && TacticIndex() == other.TacticIndex() &&
           ShipIndex() == other.ShipIndex() && ShipLevel() == other.ShipLevel() && Country == other.Country &&
           m_SubShipIndexList == other.m_SubShipIndexList && m_SubShipLevelList == other.m_SubShipLevelList;
}

// Makes a new list even for the same numbers: copies taken earlier keep the old one, and this
// record no longer equals them.
void UserInfoData::SetSubShipIndexList(const std::vector<int>& indexes) {
    m_SubShipIndexList = Scramble(indexes);
}

void UserInfoData::SetSubShipLevelList(const std::vector<int>& levels) {
    m_SubShipLevelList = Scramble(levels);
}

UserInfoData UserInfoData::FromJson(const Json& entry) {
    UserInfoData player;
    player.UserIndex(entry["pvp_user_index"].AsInt());
    player.UserNickName = entry["nickname"].AsText();
    player.RewardAmount(entry["winning_reward"].AsInt());
    player.RepairSecond(entry["sec_under_repair"].AsInt());
    player.Country = entry["country"].AsText();

    const Json& fleet = entry["armed_data"];
    player.CharacterIndex(fleet["CharacterIndex"].AsInt());
    player.TacticIndex(fleet["TacticIndex"].AsInt());
    player.ShipIndex(fleet["ShipIndex"].AsInt());
    player.ShipLevel(fleet["ShipLevel"].AsInt());
    player.SetSubShipIndexList(ReadSlots(fleet["SubShipIndexList"]));
    player.SetSubShipLevelList(ReadSlots(fleet["SubShipLeveList"]));  // The wire's spelling.
    return player;
}

// The side comes from the caller, who knows which history was asked for; the entry is not
// consulted for it.
UserHistoryData UserHistoryData::FromJson(const Json& entry, bool attack) {
    UserHistoryData battle;
    battle.m_UserInfoData = UserInfoData::FromJson(entry);
    battle.PastSecond(entry["psec"].AsInt());
    battle.Win(entry["Win"].AsFlag());
    battle.AttackHistory(attack);
    return battle;
}

UserPVPRankInfoData UserPVPRankInfoData::FromJson(const Json& entry) {
    UserPVPRankInfoData row;
    row.UserIndex = entry["pvp_user_index"].AsInt();
    row.UserNickName = entry["nickname"].AsText();
    row.Country = entry["country"].AsText();
    row.Rank(entry["rank"].AsInt());
    row.WinCount(entry["win_count"].AsInt());
    row.LoseCount(entry["lose_count"].AsInt());

    // Only the character and the ship are taken from the fleet, as a ranking row has no place for
    // escorts or a tactic.
    const Json& fleet = entry["armed_data"];
    row.CharacterIndex(fleet["CharacterIndex"].AsInt());
    row.ShipIndex(fleet["ShipIndex"].AsInt());
    row.ShipLevel(fleet["ShipLevel"].AsInt());
    return row;
}

PVPRewardData PVPRewardData::FromJson(const Json& entry) {
    PVPRewardData tier;
    tier.ImageIndex(entry["image_index"].AsInt());
    tier.WinCount(entry["win_count"].AsInt());
    tier.WinColor = entry["color_code"].AsText();
    tier.RewardString = entry["reward_string"].AsText();
    return tier;
}

}  // namespace corvallen
