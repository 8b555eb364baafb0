/*
 * Ties the analytics queue to the component's life: it is loaded on the first frame, stored and
 * uploaded on pause, and stored on quit. Events without details are written here as a bare
 * `SetLog`, and the rest add their fields in the source file. The class has no data of its own, so
 * its calls act on the queue that `LogManager` shares with any other user. That manager must exist
 * by the first frame, when the load reaches for it.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scenes.h"
#include "online/json_fields.h"

namespace corvallen {

/// Records what the player does, one function for each kind of event. Records wait in `LogManager` until
/// `SendToServer`, and are stored when the game is paused or ends. A price's `type` is 1 for gold, else crystals.
class VX730KLogManager : public Component, public SceneSingleton<VX730KLogManager> {
public:
    // Each value is a position in the source file's name table, so a new tag goes into both at the
    // same place. Renumbering does not affect stored records, which hold the names.
    enum class TAG {
        LOGIN,
        TUTORIALSTART,
        EVENT_BANNER_CLICK,
        EXPERIENCE_START,
        MISSION_CLICK,
        FRIEND_INVITE,
        GAME_START,
        GAME_END,
        GAME_ITEM_USE,
        GAME_ITEM_PURCHASE_MID,
        GAME_BOAST,
        SHOP_SUBMARINE_CLICK,
        SHOP_CHARACTER_CLICK,
        SHOP_PET_CLICK,
        SHOP_JEWEL_BUY,
        SHOP_SPEND_CRYSTAL,
        SHOP_SPEND_GOLD,
        SHOP_BULLET_UPGRADE,
        SHOP_ENERGY_UPGRADE,
        SHOP_ITEM_PURCHASE,
        SHOP_CHARACTER_PURCHASE,
        SHOP_SUBMARINE_PURCHASE,
        SHOP_GACHA_PURCHASE,
        SHOP_PET_PURCHASE,
        GAME_PVP_START,
    };

    // A stored queue replaces the one in memory, so events belong after this load.
    void OnFirstFrame() override { LoadFromLocal(); }
    void OnPause() override;
    // Starts no upload: the stored records wait for one after the next start has loaded them.
    void OnQuit() override { SaveToLocal(); }

    // Call it before the first upload, which carries these values in its header.
    void Init(std::string loginid, std::string ver, std::string ostype, std::string service, std::string mtype,
              std::string codename);
    // Returns without waiting for the answer. Records stay queued if the upload fails.
    void SendToServer();
    void LoadFromLocal();
    void SaveToLocal();

    /// Makes a record of the tag, the server's time and the parameters.
    void SetLog(TAG tag, const JsonFields& params = {});
    // After a purchase call this extends the purchase record, not the spend record made just
    // before it.
    void AddParam(JsonField param);

    void SaveLogin() { SetLog(TAG::LOGIN); }
    void SaveTutorialStartLog() { SetLog(TAG::TUTORIALSTART); }
    void SaveEventBannerClick() { SetLog(TAG::EVENT_BANNER_CLICK); }
    void SaveExperienceStart() { SetLog(TAG::EXPERIENCE_START); }
    void SaveMissionClick() { SetLog(TAG::MISSION_CLICK); }
    void SaveFriendInvite(bool success, int curinvitedfriendcount);

    void SaveGameStart() { SetLog(TAG::GAME_START); }
    void SaveGamePVPStart() { SetLog(TAG::GAME_PVP_START); }
    // All fifteen arguments are `int`, so the compiler cannot catch two that are swapped.
    void SaveGameEnd(int stage, int shipIndex, int shipLevel, int subShipIndex1, int subShipLevel1, int subShipIndex2,
                     int subShipLevel2, int subShipIndex3, int subShipLevel3, int subShipIndex4, int subShipLevel4,
                     int character, int hitCount, int enemyKillCount, int crashCount);
    void SaveGameItemUse(int itemid);
    void SaveGameItemPurchaseMid(int itemid, int amount);
    void SaveGameBoast(std::string_view sendto);

    void SaveShopSubmarineClick() { SetLog(TAG::SHOP_SUBMARINE_CLICK); }
    void SaveShopCharacterClick() { SetLog(TAG::SHOP_CHARACTER_CLICK); }
    void SaveShopPetClick() { SetLog(TAG::SHOP_PET_CLICK); }
    void SaveShopJewelBuy(int jewelamount);
    // Here `type` is a text saying what the money went on, not the currency number that the
    // purchase calls take.
    void SaveShopSpendCrystal(std::string_view type, int spend);
    void SaveShopSpendGold(std::string_view type, int amount);
    void SaveShopBulletUpgrade(int submarineindex, int level, int amount);
    void SaveShopEnergyUpgrade(int submarineindex, int level, int amount);
    void SaveShopItemPurchase(int itemcode, int amount);
    void SaveShopCharacterPurchase(int characterindex, int type, int amount);
    void SaveShopSubmarinePurchase(int submarineindex, int type, int amount);
    void SaveGacha(int gachaindex, int index, int type, int amount);
    // The price comes first here, unlike in the other purchase calls, and both arguments are
    // `int`.
    void SaveShopPetPurchase(int amount, int petindex);

private:
    // Shared by the character, submarine and gacha purchases, whose currency varies.
    void SaveSpend(std::string_view what, int type, int amount);
};

}  // namespace corvallen
