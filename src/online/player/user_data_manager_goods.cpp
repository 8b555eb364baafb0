/*
 * Changes what the player holds: battle items, gold, crystals, lucky coupons, and the list of
 * purchases to report. Gains are added with saturation, while spends and item uses are checked
 * against the holding first and leave it untouched when refused. Each balance change passes
 * through one setter, which keeps the shop's display copy in step. Presents are sorted by code and
 * handed to the same methods, except torpedoes, which go to their own manager.
 */
#include <algorithm>

#include "data/keyed_rows.h"
#include "foundation/constant_codes.h"
#include "foundation/managers.h"
#include "online/analytics/vx730k_log_manager.h"
#include "online/player/saturating.h"
#include "online/player/torpedo_manager.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

constexpr int kCrystalsPerCoupon = 5;
/// A present code in this range is the first of them plus an item's code.
constexpr int kFirstItemPresent = 1000;
constexpr int kLastItemPresent = 1999;

}  // namespace

GameItem UserDataManager::GetGameItem(int code) {
    // Reading an unknown item records it with a count of 0, so `GetCountGameItem` gives 0 for it
    // afterwards instead of -1.
    if (!RowWith(_gameItemList, &GameItem::ItemType, code)) SetGameItem(code, 0);
    return FindRow(_gameItemList, &GameItem::ItemType, code);
}

int UserDataManager::GetGameItemCount(int code) const {
    return FindRow(_gameItemList, &GameItem::ItemType, code).ItemCount;
}

int UserDataManager::GetCountGameItem(int code) const {
    const GameItem* item = RowWith(_gameItemList, &GameItem::ItemType, code);
    return item ? item->ItemCount.Get() : -1;
}

void UserDataManager::SetGameItem(int code, int count) {
    GameItem item;
    item.ItemType = code;
    item.ItemCount = count;
    SetGameItem(item);
}

void UserDataManager::SetGameItem(const GameItem& item) {
    UpsertRow(_gameItemList, item, &GameItem::ItemType);
}

int UserDataManager::SetPurchaseGameItem(int code, int count) {
    SetGameItem(code, SaturatingAdd(GetGameItemCount(code), count));
    return 1;
}

// A use of no items or fewer is refused as well: taking away a negative count would add items.
int UserDataManager::SetUseGameItem(int code, int count) {
    const int held = GetGameItemCount(code);
    // With 3 held, using 2 leaves 1, while using 4 or -1 leaves all 3. The result is 1 each time,
    // so a caller that needs to know must check the count itself.
    if (count > 0 && count <= held) SetGameItem(code, held - count);
    return 1;
}

void UserDataManager::ResetGameItemEquip() {
    for (auto& [code, chosen] : m_ItemEquipDic) chosen = false;
}

void UserDataManager::BeforeGameStart() {
    // The flags are taken once here and do not follow later changes of the counts. An item never
    // recorded counts as -1 and so reads as not held.
    ItemShout = GetCountGameItem(Constant::VX730_ITEM_SHOUT) > 0;
    ItemSingijeon = GetCountGameItem(Constant::VX730_ITEM_SINGIJEON) > 0;
    ItemRevive = GetCountGameItem(Constant::VX730_ITEM_REVIVE) > 0;
    HaveItemPowerUp = GetCountGameItem(Constant::VX730_ITEM_POWERUP) > 0;
    HaveItemHealthUp = GetCountGameItem(Constant::VX730_ITEM_HEALTHUP) > 0;
}

void UserDataManager::SetGameCoin(int gold) {
    // Overwrites the display copy as well, so whatever the shop had taken off it for a pending
    // choice is dropped.
    ShopDisplayGameCoin = m_GameCoin = gold;
}

void UserDataManager::SetGainGold(int amount) {
    SetGameCoin(SaturatingAdd(m_GameCoin, amount));
}

// The prices come from the server's balance and store rows: a negative one would turn a purchase into a gift.
bool UserDataManager::SetSpendGold(int amount) {
    // A spend of the whole balance is allowed: with 100 held, 100 leaves 0 and 101 is refused.
    // Having passed both checks, the subtraction can neither wrap nor go below zero.
    if (amount < 0 || amount > m_GameCoin) return false;
    SetGameCoin(m_GameCoin - amount);
    return true;
}

void UserDataManager::SetGameJewel(int crystals) {
    ShopDisplayGameJewel = m_GameJewel = crystals;
}

void UserDataManager::SetGainJewel(int amount) {
    SetGameJewel(SaturatingAdd(m_GameJewel, amount));
}

void UserDataManager::SetPurchaseJewel(int amount) {
    SetGainJewel(amount);
    // Whole division, and the rest is not carried over to the next purchase: 14 crystals give 2
    // coupons, 4 give none.
    AddLuckyCoupon(amount / kCrystalsPerCoupon);
    VX730KLogManager::Instance()->SaveShopJewelBuy(amount);
}

bool UserDataManager::SetSpendJewel(int amount) {
    if (amount < 0 || amount > m_GameJewel) return false;
    SetGameJewel(m_GameJewel - amount);
    return true;
}

void UserDataManager::AddLuckyCoupon(int count) {
    LuckyCoupon = SaturatingAdd(LuckyCoupon, count);
}

void UserDataManager::GivePresent(int itemtype, int itemamount) {
    if (itemtype == Constant::ITEM_CODE_Torpedo) {
        // `AddTorpedo` keeps to the cap, unlike `RechargeTorpedo`, so part of a large present may
        // be lost.
        Managers::Torpedo()->AddTorpedo(itemamount);
    } else if (itemtype == Constant::ITEM_CODE_Gold) {
        SetGainGold(itemamount);
    } else if (itemtype == Constant::ITEM_CODE_Crystal) {
        // Presented crystals bring no coupons and no purchase log, unlike `SetPurchaseJewel`.
        SetGainJewel(itemamount);
    } else if (itemtype >= kFirstItemPresent && itemtype <= kLastItemPresent) {
        // Present code 1003 adds to item 3. A code that fits no branch gives nothing.
        SetPurchaseGameItem(itemtype - kFirstItemPresent, itemamount);
    }
}

void UserDataManager::RemovePurchaseList(int code) {
    // Takes out one entry only, so a code bought twice is still listed once; a code not listed
    // changes nothing.
    if (const auto found = std::ranges::find(PurchaseList, code); found != PurchaseList.end())
        PurchaseList.erase(found);
}

}  // namespace corvallen
