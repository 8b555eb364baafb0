/*
 * Turns game events into tagged, timed records and passes them to `LogManager`, which holds the
 * only queue; nothing is kept here. The event functions all go through `SetLog`, which opens the
 * record before any field is added, because `AddParam` reaches only the last one opened. A
 * purchase or upgrade makes two records: first what was spent, under a gold or crystal tag, then
 * what was bought. The calls need a live `LogManager`, and recording an event also needs the user
 * data manager for the time.
 */
#include "online/analytics/vx730k_log_manager.h"

#include "foundation/managers.h"
#include "online/analytics/log_manager.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

using TAG = VX730KLogManager::TAG;

constexpr int kPaidInGold = 1;

// Indexed by the value of `TAG`, so the order must match the enum line for line. These texts, not
// the numbers, are what gets stored and uploaded.
constexpr std::string_view kTagNames[] = {
    "LOGIN",
    "TUTORIALSTART",
    "EVENT_BANNER_CLICK",
    "EXPERIENCE_START",
    "MISSION_CLICK",
    "FRIEND_INVITE",
    "GAME_START",
    "GAME_END",
    "GAME_ITEM_USE",
    "GAME_ITEM_PURCHASE_MID",
    "GAME_BOAST",
    "SHOP_SUBMARINE_CLICK",
    "SHOP_CHARACTER_CLICK",
    "SHOP_PET_CLICK",
    "SHOP_JEWEL_BUY",
    "SHOP_SPEND_CRYSTAL",
    "SHOP_SPEND_GOLD",
    "SHOP_BULLET_UPGRADE",
    "SHOP_ENERGY_UPGRADE",
    "SHOP_ITEM_PURCHASE",
    "SHOP_CHARACTER_PURCHASE",
    "SHOP_SUBMARINE_PURCHASE",
    "SHOP_GACHA_PURCHASE",
    "SHOP_PET_PURCHASE",
    "GAME_PVP_START",
};
// GAME_PVP_START is 24, so 25 names are required. Only the count is checked: two swapped names
// would pass and mislabel their events. A tag added after GAME_PVP_START must take its place in
// this line, or a missing name would go unnoticed.
static_assert(std::size(kTagNames) == static_cast<std::size_t>(TAG::GAME_PVP_START) + 1);

// Looks the instance up at each call instead of keeping a pointer. The result is dereferenced at
// once, so the manager must exist by then.
LogManager& Queue() {
    return *LogManager::Instance();
}

}  // namespace

// Stores before sending, so the records survive if the game is closed while the answer is awaited.
// A successful upload then stores the shortened queue over this copy.
void VX730KLogManager::OnPause() {
    SaveToLocal();
    SendToServer();
}

void VX730KLogManager::Init(std::string loginid, std::string ver, std::string ostype, std::string service,
                            std::string mtype, std::string codename) {
    // This also starts the store's purchasing, so it does more than prepare the log.
    Queue().SetInitDataStream(std::move(loginid), std::move(ver), std::move(ostype), std::move(service),
                              std::move(mtype), std::move(codename));
}

void VX730KLogManager::SendToServer() {
    Queue().SendToServer();
}

void VX730KLogManager::LoadFromLocal() {
    Queue().LoadLocal();
}

void VX730KLogManager::SaveToLocal() {
    Queue().SaveToLocal();
}

// Fields keep a fixed order: tag, time, then the parameters as given. `SaveGameItemUse(7)` gives
// TAG "GAME_ITEM_USE", TIME, ITEMID 7.
void VX730KLogManager::SetLog(TAG tag, const JsonFields& params) {
    Queue().SetLog(kTagNames[static_cast<std::size_t>(tag)]);
    AddParam({"TIME", Managers::UserData()->GetSyncServerTime()});
    for (const JsonField& param : params) AddParam(param);
}

void VX730KLogManager::AddParam(JsonField param) {
    Queue().AddParam(std::move(param));
}

// A failed invitation is recorded as well, with Success false.
void VX730KLogManager::SaveFriendInvite(bool success, int curinvitedfriendcount) {
    SetLog(TAG::FRIEND_INVITE, {{"Success", success}, {"INVITED_FRIEND", curinvitedfriendcount}});
}

void VX730KLogManager::SaveGameEnd(int stage, int shipIndex, int shipLevel, int subShipIndex1, int subShipLevel1,
                                   int subShipIndex2, int subShipLevel2, int subShipIndex3, int subShipLevel3,
                                   int subShipIndex4, int subShipLevel4, int character, int hitCount,
                                   int enemyKillCount, int crashCount) {
    // The record puts CRASHCOUNT before ENEMYKILLCOUNT, while the parameters come the other way
    // round. The names bind the values, so match by name when editing.
    SetLog(TAG::GAME_END, {{"GAMESTAGE", stage},
                           {"SHIPINDEX", shipIndex},
                           {"SHIPLEVEL", shipLevel},
                           {"SUBSHIPINDEX1", subShipIndex1},
                           {"SUBSHIPLEVEL1", subShipLevel1},
                           {"SUBSHIPINDEX2", subShipIndex2},
                           {"SUBSHIPLEVEL2", subShipLevel2},
                           {"SUBSHIPINDEX3", subShipIndex3},
                           {"SUBSHIPLEVEL3", subShipLevel3},
                           {"SUBSHIPINDEX4", subShipIndex4},
                           {"SUBSHIPLEVEL4", subShipLevel4},
                           {"CHARACTER", character},
                           {"HITCOUNT", hitCount},
                           {"CRASHCOUNT", crashCount},
                           {"ENEMYKILLCOUNT", enemyKillCount}});
}

void VX730KLogManager::SaveGameItemUse(int itemid) {
    SetLog(TAG::GAME_ITEM_USE, {{"ITEMID", itemid}});
}

// The price appears only in the spend record. For item 7 at 300 the queue gets SHOP_SPEND_GOLD
// with AMOUNT 300, then GAME_ITEM_PURCHASE_MID with ITEM_CODE 7.
void VX730KLogManager::SaveGameItemPurchaseMid(int itemid, int amount) {
    SaveShopSpendGold("GAME_ITEM_PURCHASE_MID", amount);
    SetLog(TAG::GAME_ITEM_PURCHASE_MID, {{"ITEM_CODE", itemid}});
}

void VX730KLogManager::SaveGameBoast(std::string_view sendto) {
    SetLog(TAG::GAME_BOAST, {{"RECEIVER_ID", sendto}});
}

// Makes a single record; no spend record goes with it.
void VX730KLogManager::SaveShopJewelBuy(int jewelamount) {
    SetLog(TAG::SHOP_JEWEL_BUY, {{"JEWELAMOUNT", jewelamount}});
}

void VX730KLogManager::SaveShopSpendCrystal(std::string_view type, int spend) {
    SetLog(TAG::SHOP_SPEND_CRYSTAL, {{"TYPE", type}, {"AMOUNT", spend}});
}

void VX730KLogManager::SaveShopSpendGold(std::string_view type, int amount) {
    SetLog(TAG::SHOP_SPEND_GOLD, {{"TYPE", type}, {"AMOUNT", amount}});
}

// Only 1 counts as gold. Any other value, 0 and 2 alike, is recorded as crystals and none is
// refused.
void VX730KLogManager::SaveSpend(std::string_view what, int type, int amount) {
    if (type == kPaidInGold) return SaveShopSpendGold(what, amount);
    SaveShopSpendCrystal(what, amount);
}

// Upgrades take no currency argument: their price is always recorded as gold. The level is written
// as the caller gives it.
void VX730KLogManager::SaveShopBulletUpgrade(int submarineindex, int level, int amount) {
    SaveShopSpendGold("BULLET_UPGRADE", amount);
    SetLog(TAG::SHOP_BULLET_UPGRADE, {{"SUBMARINE_INDEX", submarineindex}, {"BULLET_LEVEL", level}});
}

void VX730KLogManager::SaveShopEnergyUpgrade(int submarineindex, int level, int amount) {
    SaveShopSpendGold("ENERGY_UPGRADE", amount);
    SetLog(TAG::SHOP_ENERGY_UPGRADE, {{"SUBMARINE_INDEX", submarineindex}, {"ENERGY_LEVEL", level}});
}

void VX730KLogManager::SaveShopItemPurchase(int itemcode, int amount) {
    SaveShopSpendGold("ITEM_PURCHASE", amount);
    SetLog(TAG::SHOP_ITEM_PURCHASE, {{"ITEM_CODE", itemcode}});
}

void VX730KLogManager::SaveShopCharacterPurchase(int characterindex, int type, int amount) {
    SaveSpend("CHARACTER_PURCHASE", type, amount);
    SetLog(TAG::SHOP_CHARACTER_PURCHASE, {{"CHARACTER_INDEX", characterindex}});
}

void VX730KLogManager::SaveShopSubmarinePurchase(int submarineindex, int type, int amount) {
    SaveSpend("SUBMARINE_PURCHASE", type, amount);
    SetLog(TAG::SHOP_SUBMARINE_PURCHASE, {{"SUBMARINE_INDEX", submarineindex}});
}

// The second argument, `index`, is stored as SHIP_INDEX, while the first names the gacha itself.
void VX730KLogManager::SaveGacha(int gachaindex, int index, int type, int amount) {
    SaveSpend("GACHA_PURCHASE", type, amount);
    SetLog(TAG::SHOP_GACHA_PURCHASE, {{"GACHA_INDEX", gachaindex}, {"SHIP_INDEX", index}});
}

// Always recorded as crystals. The spend is typed "PET_SUMMON", unlike the tag SHOP_PET_PURCHASE,
// so the two records cannot be paired by an equal name.
void VX730KLogManager::SaveShopPetPurchase(int amount, int petindex) {
    SaveShopSpendCrystal("PET_SUMMON", amount);
    SetLog(TAG::SHOP_PET_PURCHASE, {{"PET_INDEX", petindex}});
}

}  // namespace corvallen
