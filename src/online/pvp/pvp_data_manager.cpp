/*
 * Keeps the lists of other players in step with what the server has agreed to. A friend change
 * first sets its listener and then sends the request; on OK the lists change, the signal tells the
 * screens, and last the caller hears the code. Friends and stored profiles are told apart by
 * player index, while search results go by the whole entry.
 */
#include "online/pvp/pvp_data_manager.h"

#include "engine/core/random.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

// The friend list tells players apart by their index, not by the whole entry: a friend added again from the search
// would be listed twice, and one removed through a row read from another answer would stay listed although the server
// has dropped them. The search results go by the whole entry.
bool HoldsPlayer(const std::vector<UserInfoData>& list, int userIndex) {
    return std::ranges::any_of(list, [&](const UserInfoData& player) { return player.UserIndex() == userIndex; });
}

void AddOnce(std::vector<UserInfoData>& list, const UserInfoData& player) {
    if (!HoldsPlayer(list, player.UserIndex())) list.push_back(player);
}

// The index is a copy, because the caller's record may lie in the list.
void Remove(std::vector<UserInfoData>& list, int userIndex) {
    std::erase_if(list, [&](const UserInfoData& other) { return other.UserIndex() == userIndex; });
}

// Takes out one entry at most. An entry read from another answer matches nothing, even with the
// same numbers, because equality also asks for the very same escort lists.
void RemoveFirstEqual(std::vector<UserInfoData>& list, UserInfoData player) {
    const auto found = std::ranges::find(list, player);
    if (found != list.end()) list.erase(found);
}

/// Four numbers from 1 to `highest`.
std::vector<int> RandomSlots(int highest) {
    std::vector<int> slots(4);
    // The upper bound of `Range` is left out, hence the one added: for a highest of 4 the call is
    // `Range(1, 5)`, which gives 1 to 4.
    for (int& slot : slots) slot = Random::Range(1, highest + 1);
    return slots;
}

}  // namespace

void PVPDataManager::AddToFriend(const UserInfoData& player, Listener<int> done) {
    DataStreamManager& stream = *Managers::DataStream();
    // The listener holds a copy of the player, since the answer comes later, when the caller's
    // record may have changed or gone.
    stream.Event_Delegate_DataStreamManager_PVP.Set(*this, [this, player, done](int code, const std::string&) {
        if (code == Constant::NETWORK_RESULTCODE_OK) {
            AddPVPFriendList(player);
            RemoveFriendSearchList(player);
            // Raised after both lists have changed, so a screen that redraws on it finds the
            // player among the friends and no longer in the results.
            FriendAdded();
        }
        // Runs after a failure as well, with the server's code and the lists as they were.
        done(code);
    });
    stream.PVP_Request_FriendAdd(player.UserIndex());
    // A PVP request reports to the listener that was set when it started, so clearing the slot now
    // does not lose this answer. It keeps a later request that sets no listener from reporting
    // here.
    stream.Event_Delegate_DataStreamManager_PVP.Clear();
}

void PVPDataManager::RemoveFromFriend(const UserInfoData& player, Listener<int> done) {
    DataStreamManager& stream = *Managers::DataStream();
    stream.Event_Delegate_DataStreamManager_PVP.Set(*this, [this, player, done](int code, const std::string&) {
        if (code == Constant::NETWORK_RESULTCODE_OK) {
            // Goes by index, so the player may come from a search or a ranking answer and need not
            // be a copy of the friend's row.
            RemovePVPFriendList(player);
            FriendRemoved();
        }
        done(code);
    });
    stream.PVP_Request_FriendRemove(player.UserIndex());
    stream.Event_Delegate_DataStreamManager_PVP.Clear();
}

bool PVPDataManager::IsInFriendList(int userIndex) const {
    return HoldsPlayer(m_FriendInfoList, userIndex);
}

void PVPDataManager::AddPVPFriendList(const UserInfoData& player) {
    AddOnce(m_FriendInfoList, player);
}

void PVPDataManager::RemovePVPFriendList(const UserInfoData& player) {
    Remove(m_FriendInfoList, player.UserIndex());
}

void PVPDataManager::AddFriendSearchList(const UserInfoData& player) {
    if (std::ranges::find(m_FriendSearchInfoList, player) == m_FriendSearchInfoList.end()) {
        m_FriendSearchInfoList.push_back(player);
    }
}

void PVPDataManager::RemoveFriendSearchList(const UserInfoData& player) {
    RemoveFirstEqual(m_FriendSearchInfoList, player);
}

void PVPDataManager::SetUserInfoData(const UserInfoData& player) {
    // Keeps one profile per index: a known player is overwritten in place and holds their
    // position, a new one goes to the end.
    const auto found = std::ranges::find_if(
        m_PVPUserInfoList, [&](const UserInfoData& kept) { return kept.UserIndex() == player.UserIndex(); });
    if (found == m_PVPUserInfoList.end()) {
        m_PVPUserInfoList.push_back(player);
    } else {
        *found = player;
    }
}

UserInfoData PVPDataManager::GetUserInfoDataByNickName(std::string_view nickname) const {
    // The first match wins if two players share a nickname. An unknown nickname gives a default
    // record, not an error.
    const auto found = std::ranges::find(m_PVPUserInfoList, nickname, &UserInfoData::UserNickName);
    return found == m_PVPUserInfoList.end() ? UserInfoData{} : *found;
}

UserInfoData PVPDataManager::GetUserInfoDataById(std::string_view /*userId*/) {
    UserInfoData player;
    // The index is fixed, so each call replaces whatever profile was stored for player 1.
    player.UserIndex(1);
    player.ShipIndex(Random::Range(1, 8));
    player.ShipLevel(Random::Range(1, 11));
    player.UserNickName = fmt::format("FRIENDO{}", Random::Range(0, 100));
    player.SetSubShipIndexList(RandomSlots(10));
    player.SetSubShipLevelList(RandomSlots(4));
    SetUserInfoData(player);
    return player;
}

}  // namespace corvallen
