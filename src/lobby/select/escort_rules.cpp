/*
 * Orders, upgrades and equips escorts for the lobby's screens. It reads the balance and writes
 * changed escorts back to the player's records. The check, the price and the purchase of an
 * upgrade all start from NextLevelOf, so they look at the same row.
 */
#include "lobby/select/escort_rules.h"

#include <algorithm>

#include "data/game_balance_data_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/managers.h"
#include "lobby/select/sub_ship_display_ui_object.h"
#include "online/player/saturating.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

SubShipStatInfo NextLevelOf(int escort) {
    const int level = Managers::UserData()->GetUserSubShipData(escort).Level;
    // A row with ShipIndex 0 means that there is no such level, which is what HasNextLevel tests.
    return Managers::GameBalanceData()->GetSubShipStatInfo(escort, SaturatingAdd(level, 1));
}

}  // namespace

std::vector<int> EscortsByGrade() {
    std::vector<std::pair<int, int>> graded;
    for (const auto& row : Managers::GameBalanceData()->m_SubShipDescriptionInfoList) {
        graded.emplace_back(row.Grade.Get(), row.ShipIndex.Get());
    }
    // Only the grade is compared, so escorts of equal grade keep the balance's order.
    std::ranges::stable_sort(graded, {}, &std::pair<int, int>::first);

    std::vector<int> escorts;
    for (const auto& [grade, escort] : graded) escorts.push_back(escort);
    return escorts;
}

bool HasNextLevel(int escort) {
    return NextLevelOf(escort).ShipIndex != 0;
}

Price UpgradePrice(int escort) {
    const SubShipStatInfo next = NextLevelOf(escort);
    return {next.ValueType, next.Cost};
}

bool UpgradeEscort(int escort) {
    const bool upgraded = PayFor(UpgradePrice(escort), [escort] {
        UserSubShipData record = Managers::UserData()->GetUserSubShipData(escort);
        ++record.Level;
        Managers::UserData()->SetUserSubShipData(record);
    });
    if (upgraded) ShowLobbyAlert(Constant::VX730_POPUP_PURCHASE_OK);
    return upgraded;
}

void EquipEscort(int escort, int usableSlots) {
    UserDataManager& player = *Managers::UserData();
    for (int slot = 1; slot <= Managers::GameBalanceData()->SubShipEquipAvailableMaxCount(); ++slot) {
        // The captain's limit is tested before the number of slots bought, so a slot that this
        // captain could not use is not offered. With two slots bought and both filled, slot 3 is
        // offered if usableSlots is 3, but refused if it is 2.
        if (slot > usableSlots) return ShowLobbyAlert(Constant::m_VX730_POPUP_MESSAGE_SUBSHIP_UNABLETO_EQUIP_CHARACTER);
        if (slot > player.SubShipEquipAvailableSlotCount) return OfferNextSubShipSlot();
        if (player.GetEquipedSubShipIndex(slot) != 0) continue;

        UserSubShipData record = player.GetUserSubShipData(escort);
        // IsSelect holds the number of the slot, not just a flag.
        record.IsSelect = slot;
        return player.SetUserSubShipData(record);
    }
    ShowLobbyAlert(Constant::m_VX730_POPUP_MESSAGE_SUBSHIP_UNALBLE_TO_EQUIP);
}

}  // namespace corvallen
