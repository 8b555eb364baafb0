/*
 * Carries out the lobby's purchases and holds small helpers for its panels. PayFor takes the
 * price, grants the goods, saves and refreshes the top bar, in that order; a player who is short
 * is sent to OfferStoreFor instead. PriceButtons shows a price on the button of its currency.
 */
#include "lobby/purchase.h"

#include "engine/render/label.h"
#include "engine/text/numbers.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_colors.h"
#include "foundation/managers.h"
#include "lobby/game_ui_manager.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {

bool PayFor(Price price, const std::function<void()>& grant, const std::function<void()>& afterSave) {
    const bool inGold = price.currency == ValueType::kGold;
    // Refuses real money, torpedoes and the currency 0 of a missing row before anything is spent.
    if (!inGold && price.currency != ValueType::kCrystals) return false;

    UserDataManager& player = *Managers::UserData();
    // The spending call is also the test: false means that the price was not paid.
    const bool paid = inGold ? player.SetSpendGold(price.amount) : player.SetSpendJewel(price.amount);
    if (!paid) {
        OfferStoreFor(price.currency);
        return false;
    }
    PlayFX(FX_SOUND::FX_Button_Purchase);
    // Granted before the save, so that the save can carry both the payment and the goods.
    grant();
    if (DataStreamManager* stream = Managers::DataStream()) {
        stream->Event_Delegate_DataStreamManager_SaveUserData.Clear();
        stream->SaveQuietly();
    }
    if (afterSave) afterSave();
    // Comes last, so the bar also shows what grant and afterSave changed.
    GameUIManager::Instance()->LoadGameGoldAndGameJewelInfo();
    return true;
}

void OfferStoreFor(int currency) {
    const bool gold = currency == ValueType::kGold;
    ShowLobbyAlert(gold ? Constant::VX730_POPUP_RECHARGE_COIN : Constant::VX730_POPUP_RECHARGE_JEWEL);
}

void PriceButtons::Show(bool offered, Price price, std::string_view tag) const {
    gold->SetActive(offered && price.currency == ValueType::kGold);
    crystals->SetActive(offered && price.currency != ValueType::kGold);
    const std::string amount = std::string(tag) + GroupedOrZero(price.amount);
    goldLabel->SetText(amount);
    crystalsLabel->SetText(amount);
}

MainUI& MainLobby() {
    return *GameUIManager::Instance()->m_MainUI;
}

void ShowLobbyAlert(int alertType) {
    GameUIManager::Instance()->LoadUIRootAlertView(alertType);
}

bool CloseIfShown(Node& popup) {
    // A hidden popup makes no sound and leaves the key to the caller.
    if (!popup.IsActiveSelf()) return false;
    PlayButtonFX();
    popup.SetActive(false);
    return true;
}

}  // namespace corvallen
