#include "lobby/shop/game_shop_manager.h"

#include <utility>
#include <vector>

#include "data/game_balance_data_manager.h"
#include "engine/render/label.h"
#include "engine/text/numbers.h"
#include "foundation/alert/indicator_popup_view.h"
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
#include "online/requests/waited_save.h"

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

/// The items that are equipped without being owned, and what they cost together.
struct Bill {
    std::vector<int> items;
    int gold = 0;
    int crystals = 0;
};

Bill OpenBill() {
    Bill bill;
    for (const GameItemBalance& item : Managers::GameBalanceData()->_gameItemBalanceList) {
        if (!Player().GetGameItemEquip(item.ItemType) || Player().GetGameItemCount(item.ItemType) > 0) continue;
        bill.items.push_back(item.ItemType);
        (CostsGold(item) ? bill.gold : bill.crystals) += item.ItemValue;
    }
    return bill;
}

void ShowBalancesLess(const Bill& bill) {
    Player().ShopDisplayGameCoin = Player().GameCoin() - bill.gold;
    Player().ShopDisplayGameJewel = Player().GameJewel() - bill.crystals;
    Lobby().LoadGameGoldAndGameJewelInfo();
}

bool CanToggle(const GameItemBalance& item) {
    if (Player().GetGameItemEquip(item.ItemType) || Player().GetGameItemCount(item.ItemType) > 0) return true;
    return (CostsGold(item) ? Player().GetCoinDisplayGold() : Player().GetJewelDisplay()) >= item.ItemValue;
}

}  // namespace

void GameShopManager::OnCreate() {
    m_TitleLabel->SetText(COLOR_READY_TITLE + Text(kTextTitle));
    m_ReadyLabel->SetText(COLOR_MAIN_SHIP_READY + Text(kTextReady));
    PlayBGM(BGM_SOUND::BGM_Main);
    UpdateUI();
    _indicatorPopupView->InitLoadIndicatorPopupView();
}

void GameShopManager::UpdateUI() {
    const Bill bill = OpenBill();
    if (bill.gold > Player().GameCoin() || bill.crystals > Player().GameJewel()) Player().ResetGameItemEquip();
    DrawButtons();
    DrawExplanation();
    ShowBalancesLess(OpenBill());
}

void GameShopManager::DrawButtons() {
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
    const GameItemMessageData texts = Managers::GameBalanceData()->GetGameItemMessage(_selectItemIndex);
    _itemNameLabel->SetText(COLOR_READY_ITEMNAME + Text(texts.ItemNameTextIndex));
    _itemExplainLabel->SetText(COLOR_READY_ITEMDESCRIPTION + Text(texts.ItemDescriptionTextIndex));

    const GameItemBalance item = Managers::GameBalanceData()->GetGameItemBalance(_selectItemIndex);
    if (CostsGold(item) || item.ValueType == ValueType::kCrystals) {
        m_BuyButton_Coin->SetActive(CostsGold(item));
        m_BuyButton_Cash->SetActive(!CostsGold(item));
    }
    const std::string price = COLOR_WHITE + Grouped(item.ItemValue);
    m_ItemPurchaseValueLabel->SetText(price);
    m_ItemPurchaseValueLabel2->SetText(price);
}

void GameShopManager::TapItem(int code) {
    PlayButtonFX();
    _selectItemIndex = code;
    const GameItemBalance item = Managers::GameBalanceData()->GetGameItemBalance(code);
    if (CanToggle(item)) {
        Player().ToggleGameItemEquip(code);
    } else {
        OfferStoreFor(item.ValueType);
    }
    UpdateUI();
}

void GameShopManager::OnClickGameItemBuy() {
    PlayButtonFX();
    const GameItemBalance item = Managers::GameBalanceData()->GetGameItemBalance(_selectItemIndex);
    const bool bought = PayFor({item.ValueType, item.ItemValue}, [this] {
        Player().SetPurchaseGameItem(_selectItemIndex, 1);
        DrawButtons();
    });
    if (!bought) return;

    DataStreamManager& stream = *Managers::DataStream();
    stream.StartRoutine(stream.Network_SaveLog(kLogPageItemShop, _selectItemIndex));
    if (CostsGold(item)) VX730KLogManager::Instance()->SaveShopItemPurchase(_selectItemIndex, item.ItemValue);
}

void GameShopManager::StartBattle(Charge charge) {
    PlayFX(FX_SOUND::FX_Button_GameStart);
    if (!Managers::Torpedo()->HaveTorpedo()) return Lobby().LoadUIRootAlertView(VX730_POPUP_RECHARGE_HEART);
    // A purchase since the last refresh has reset the shown balances, and with them the bill.
    if (charge == Charge::AtListPrices) UpdateUI();
    for (const int code : OpenBill().items) {
        Player().SetPurchaseGameItem(code, 1);
        if (charge == Charge::AtListPrices) Player().AddPurchaseList(code);
    }
    Managers::Torpedo()->ConsumeTorpedo();
    Player().SetGameJewel(Player().ShopDisplayGameJewel);
    Player().SetGameCoin(Player().ShopDisplayGameCoin);
    // The items stay bought after a failure, so that a second try charges nothing twice.
    SaveWhileWaiting(*this, {.blocker = _dontTouchPanel,
                             .indicator = _indicatorPopupView,
                             .alerts = Lobby().m_UIRootAlertView,
                             .saved =
                                 [] {
                                     VX730KLogManager::Instance()->SaveGameStart();
                                     VX730KLogManager::Instance()->SendToServer();
                                     Scenes::Load(SCENE_GameMainLoadingScene);
                                 },
                             .failed = [] { Managers::Torpedo()->AddTorpedo(1); },
                             .alertFor = SequenceOrNetworkAlert});
}

// The items stay equipped. Only the gold is shown whole again: the crystals stay lowered by the equipped items' prices
// until the next write of the real crystals.
void GameShopManager::OnClickExit() {
    PlayButtonFX();
    Player().ShopDisplayGameCoin = Player().GameCoin();
    Lobby().SwitchToStageSelectManager();
}

}  // namespace corvallen
