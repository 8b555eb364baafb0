/*
 * Applies a gift to the player's data by its code and tells whether anything was granted.
 * GrantGift sorts out characters and ships by code range and hands the rest to GrantSupplies,
 * which checks code and count itself.
 */
#include "social/rewards/gift.h"

#include "data/game_balance_data_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/managers.h"
#include "online/player/torpedo_manager.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

using namespace Constant;

bool GrantCharacter(int number) {
    // A record that carries another number than the one asked for counts as no such character.
    if (Managers::GameBalanceData()->GetGameCharacterInfoBalance(number).IndexNumber() != number) return false;
    Managers::UserData()->SetPurchaseGameCharacter(number);
    return true;
}

bool GrantShip(int number) {
    if (Managers::GameBalanceData()->GetShipDescriptionInfo(number).ShipIndex != number) return false;
    // Works on a copy: the purchase mark reaches the player's data through the call that hands the
    // ship back.
    UserShipData ship = Managers::UserData()->GetUserShipData(number);
    ship.IsPurchase = true;
    Managers::UserData()->SetSelectedUserShipData(ship);
    return true;
}

}  // namespace

bool Gift::IsCurrency() const {
    return code == VX730_ITEM_COIN || code == VX730_ITEM_JEWEL;
}

bool Gift::IsSupplies() const {
    return IsCurrency() || code == VX730_ITEM_HEART || (code >= VX730_ITEM_SHOUT && code <= VX730_ITEM_REVIVE);
}

bool GrantSupplies(Gift gift) {
    // Refusing counts of 0 and below keeps a gift from taking anything away.
    if (!gift.IsSupplies() || gift.count <= 0) return false;
    UserDataManager& player = *Managers::UserData();
    if (gift.code == VX730_ITEM_HEART) {
        Managers::Torpedo()->AddTorpedo(gift.count);
    } else if (gift.code == VX730_ITEM_COIN) {
        player.SetPurchaseGold(gift.count);
    } else if (gift.code == VX730_ITEM_JEWEL) {
        player.SetGainJewel(gift.count);
    } else {
        // IsSupplies has already passed, so what is left here lies between SHOUT and REVIVE.
        player.SetPurchaseGameItem(gift.code, gift.count);
    }
    return true;
}

bool GrantGift(Gift gift) {
    if (gift.code >= VX730_ITEM_CHARACTER_STARTCODE && gift.code < VX730_ITEM_SHIP_STARTCODE) {
        // Numbers start at 1: the start code itself is character 1, and the start code plus 4 is
        // character 5. The count plays no part for characters and ships.
        return GrantCharacter(gift.code - VX730_ITEM_CHARACTER_STARTCODE + 1);
    }
    if (gift.code >= VX730_ITEM_SHIP_STARTCODE && gift.code < VX730_ITEM_SUBSHIP_STARTCODE) {
        return GrantShip(gift.code - VX730_ITEM_SHIP_STARTCODE + 1);
    }
    return GrantSupplies(gift);
}

}  // namespace corvallen
