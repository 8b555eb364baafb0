/*
 * Runs the item shop before a battle on two sets of balances: the real ones, and the shown ones,
 * from which the price of equipped but unowned items is already taken. `OpenBill` works out that
 * price, and `UpdateUI` uses it first to check that the player can pay and then to write the shown
 * balances. Starting the battle turns the bill into a purchase: the items enter the stock, the
 * shown balances become the real ones, and the battle loads once the save is accepted.
 */
#include "lobby/shop/game_shop_manager.h"

#include <utility>
#include <vector>

#include "data/game_balance_data_manager.h"
#include "engine/render/label.h"
#include "engine/scene/scenes.h"
#include "engine/text/numbers.h"
#include "foundation/alert/indicator_popup_view.h"
#include "foundation/alert/ui_root_alert_view.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_colors.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/game_ui_manager.h"
#include "lobby/purchase.h"
#include "lobby/shop/game_shop_parts.h"
#include "online/analytics/vx730k_log_manager.h"
#include "online/player/torpedo_manager.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

using namespace Constant;

constexpr int kTextTitle = 115;
constexpr int kTextReady = 116;
constexpr int kLogPageItemShop = 4;

UserDataManager& Player() {
    return *Managers::UserData();
}

GameUIManager& Lobby() {
    return *GameUIManager::Instance();
}

bool CostsGold(const GameItemBalance& item) {
    return item.ValueType == ValueType::kGold;
}

bool HavePlayerAndBalance() {
    return Managers::UserData() && Managers::GameBalanceData();
}

// An item that is in stock adds nothing to the bill, since equipping it uses what the player
// already holds.
bool EquippedWithoutStock(int code) {
    return Player().GetGameItemEquip(code) && Player().GetGameItemCount(code) <= 0;
}

/// What the equipped items that the player holds none of cost, summed over the balance rows.
struct Bill {
    int gold = 0;
    int crystals = 0;
};

// Two equipped items at 500 and 300 gold with none held, and a third with stock left, give 800
// gold and 0 crystals. Every price that is not in gold is counted as crystals.
Bill OpenBill() {
    Bill bill;
    for (const GameItemBalance& item : Managers::GameBalanceData()->_gameItemBalanceList) {
        if (!EquippedWithoutStock(item.ItemType)) continue;
        (CostsGold(item) ? bill.gold : bill.crystals) += item.ItemValue;
    }
    return bill;
}

}  // namespace

void GameShopManager::OnCreate() {
    m_TitleLabel->SetText(COLOR_READY_TITLE + Text(kTextTitle));
    m_ReadyLabel->SetText(COLOR_MAIN_SHIP_READY + Text(kTextReady));
    _indicatorPopupView->IndicatorPopupViewEvent.Clear();
    PlayBGM(BGM_SOUND::BGM_Main);
    // Set before the first `UpdateUI`, which marks the selected item's button and draws its texts
    // and price.
    _selectItemIndex = VX730_ITEM_SHOUT;
    UpdateUI();
    _indicatorPopupView->InitLoadIndicatorPopupView();
}

// The order matters. Items are taken off first, so that the buttons show what is still equipped
// and the shown balances are not lowered by a bill that the player cannot pay.
void GameShopManager::UpdateUI() {
    UnequipWhatCannotBePaid();
    DrawButtons();
    DrawExplanation();
    ShowBalancesLessEquipped();
}

void GameShopManager::UnequipWhatCannotBePaid() const {
    if (!HavePlayerAndBalance()) return;
    const Bill bill = OpenBill();
    // A shortfall in either currency takes everything off: with 1000 gold and a bill of 1200,
    // items priced in crystals go too, however many crystals there are.
    if (Player().GameCoin() < bill.gold || Player().GameJewel() < bill.crystals) Player().ResetGameItemEquip();
}

void GameShopManager::DrawButtons() {
    if (!Managers::UserData()) return;
    const std::pair<GameShopItemButtonObject*, int> buttons[] = {
        {m_ShoutItem, VX730_ITEM_SHOUT},     {m_SingijeonItem, VX730_ITEM_SINGIJEON},
        {m_PowerUpItem, VX730_ITEM_POWERUP}, {m_HealthUpItem, VX730_ITEM_HEALTHUP},
        {m_ContinueItem, VX730_ITEM_REVIVE},
    };
    for (const auto& [button, code] : buttons) {
        button->UpdateUI(code == _selectItemIndex, Player().GetGameItemEquip(code), Player().GetGameItemCount(code));
    }
}

void GameShopManager::DrawExplanation() {
    if (!Managers::GameBalanceData()) return;
    const GameItemMessageData texts = Managers::GameBalanceData()->GetGameItemMessage(_selectItemIndex);
    _itemNameLabel->SetText(COLOR_READY_ITEMNAME + Text(texts.ItemNameTextIndex));
    _itemExplainLabel->SetText(COLOR_READY_ITEMDESCRIPTION + Text(texts.ItemDescriptionTextIndex));

    const GameItemBalance item = Managers::GameBalanceData()->GetGameItemBalance(_selectItemIndex);
    // For a price in any other currency both buttons keep the state they had; `OnClickGameItemBuy`
    // turns such a price away.
    if (CostsGold(item) || item.ValueType == ValueType::kCrystals) {
        m_BuyButton_Coin->SetActive(CostsGold(item));
        m_BuyButton_Cash->SetActive(!CostsGold(item));
    }
    const std::string price = COLOR_WHITE + Grouped(item.ItemValue);
    m_ItemPurchaseValueLabel->SetText(price);
    m_ItemPurchaseValueLabel2->SetText(price);
}

// Starts from the real balances each time and not from the last shown ones, so that repeated calls
// do not take a price off twice: 1000 gold with a 300 item equipped shows 700 after every call.
// The lobby is refreshed last, once both amounts are written.
void GameShopManager::ShowBalancesLessEquipped() const {
    if (!HavePlayerAndBalance()) return;
    const Bill bill = OpenBill();
    Player().ShopDisplayGameCoin = Player().GameCoin() - bill.gold;
    Player().ShopDisplayGameJewel = Player().GameJewel() - bill.crystals;
    Lobby().LoadGameGoldAndGameJewelInfo();
}

void GameShopManager::TapItem(int code) {
    PlayButtonFX();
    // Set ahead of `TapCheck`, which works on the selected item. The selection stays even when the
    // item cannot be paid for, so the player sees the texts and price of what was refused.
    _selectItemIndex = code;
    TapCheck();
    UpdateUI();
}

void GameShopManager::TapCheck() const {
    if (!HavePlayerAndBalance()) return;
    const GameItemBalance item = Managers::GameBalanceData()->GetGameItemBalance(_selectItemIndex);
    // Taking an item off, or equipping one that is in stock, costs nothing and so skips the price
    // check.
    const bool pricedOnTap =
        !Player().GetGameItemEquip(_selectItemIndex) && Player().GetGameItemCount(_selectItemIndex) <= 0;
    // Held against the displayed amount, which items equipped earlier have already lowered: of
    // 1000 gold with a 700 item equipped, 300 remain, and a 400 item is refused.
    const int shown = CostsGold(item) ? Player().GetCoinDisplayGold() : Player().GetJewelDisplay();
    // Leaves before the toggle, so the refused item stays off.
    if (pricedOnTap && shown < item.ItemValue) return OfferStoreFor(item.ValueType);
    Player().ToggleGameItemEquip(_selectItemIndex);
}

void GameShopManager::OnClickGameItemBuy() {
    PlayButtonFX();
    if (!HavePlayerAndBalance()) return;
    const GameItemBalance item = Managers::GameBalanceData()->GetGameItemBalance(_selectItemIndex);
    if (item.ValueType != ValueType::kGold && item.ValueType != ValueType::kCrystals) return;
    // The copy ties both callbacks to the item selected now, whatever `_selectItemIndex` holds
    // when they run.
    const int code = _selectItemIndex;
    PayFor(
        {item.ValueType, item.ItemValue},
        [this, code] {
            Player().SetPurchaseGameItem(code, 1);
            DrawButtons();
        },
        [code, item] {
            DataStreamManager* stream = Managers::DataStream();
            if (stream) stream->StartRoutine(stream->Network_SaveLog(kLogPageItemShop, code));
            if (CostsGold(item)) VX730KLogManager::Instance()->SaveShopItemPurchase(code, item.ItemValue);
        });
}

// Hands over the items without charging for them. A caller that wants them paid needs
// `PayShownBalances` too.
void GameShopManager::BuyEquippedZeroCountItems(bool listed) {
    if (!HavePlayerAndBalance()) return;
    for (const GameItemBalance& item : Managers::GameBalanceData()->_gameItemBalanceList) {
        if (!Player().GetGameItemEquip(item.ItemType) || Player().GetGameItemCount(item.ItemType) != 0) continue;
        Player().SetPurchaseGameItem(item.ItemType, 1);
        if (listed) Player().AddPurchaseList(item.ItemType);
    }
}

// Replaces the real balances and subtracts nothing: with 1000 real and 700 shown, the player is
// left with 700. The shown amounts must therefore come from the current real ones, or any change
// in between is lost.
void GameShopManager::PayShownBalances() {
    if (!Managers::UserData()) return;
    Player().SetGameJewel(Player().ShopDisplayGameJewel);
    Player().SetGameCoin(Player().ShopDisplayGameCoin);
}

void GameShopManager::OnClickGameStartButton() {
    PlayFX(FX_SOUND::FX_Button_GameStart);
    // Raised before the torpedo check, so the refusal has to lower it again; after a save,
    // `OnGameStartSaved` does.
    _dontTouchPanel->SetActive(true);
    if (!Managers::Torpedo()->HaveTorpedo()) {
        _dontTouchPanel->SetActive(false);
        Lobby().LoadUIRootAlertView(VX730_POPUP_RECHARGE_HEART);
        return;
    }
    _indicatorPopupView->LoadIndicatorPopupView();
    // A purchase since the last refresh, here or in a store over the shop, has written the real balances.
    UpdateUI();
    // No `UpdateUI` may come between this and `PayShownBalances`. Once the items are in stock the
    // bill is empty, so the shown balances would rise to the full amount and the items would cost
    // nothing.
    BuyEquippedZeroCountItems(true);
    // Spent before the result of the save is known; `OnGameStartSaved` gives one back on either
    // kind of failure.
    Managers::Torpedo()->ConsumeTorpedo();
    PayShownBalances();
    if (!Managers::DataStream() || !Managers::UserData()) return;
    Managers::DataStream()->Save({*this, &GameShopManager::OnGameStartSaved});
}

// The items stay bought after a failure, with the balances paid for them, so that a second start charges nothing twice.
void GameShopManager::OnGameStartSaved(int resultCode) {
    _indicatorPopupView->RemoveIndicatorPopupView();
    _dontTouchPanel->SetActive(false);
    // The start is logged and the scene changed only here, so a save that fails leaves the player
    // in the shop.
    if (resultCode == NETWORK_RESULTCODE_OK) {
        VX730KLogManager::Instance()->SaveGameStart();
        VX730KLogManager::Instance()->SendToServer();
        Scenes::Load(SCENE_GameMainLoadingScene);
        return;
    }
    if (resultCode == NETWORK_RESULTCODE_Error_Network) {
        Lobby().LoadUIRootAlertView(VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD);
        Managers::Torpedo()->AddTorpedo(1);
        return;
    }
    Managers::Torpedo()->AddTorpedo(1);
    Lobby().LoadUIRootAlertView(SequenceOrNetworkAlert(resultCode));
}

// The items stay equipped. Only the gold is shown whole again: the crystals stay lowered by the equipped items' prices
// until the next write of the real crystals.
void GameShopManager::OnClickExit() {
    PlayButtonFX();
    if (Managers::UserData()) Player().ShopDisplayGameCoin = Player().GameCoin();
    Lobby().SwitchToStageSelectManager();
}

}  // namespace corvallen
