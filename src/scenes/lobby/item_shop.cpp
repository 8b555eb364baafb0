/*
 * Builds the lobby's item shop as a hidden screen and wires it to one `GameShopManager`, which
 * sits on the screen's root node. `BuildItemShop` creates that manager first, because the helpers
 * hang their nodes beneath it and store pointers to the finished widgets in its fields. Clicks on
 * cards, prices, Back and Start go straight to the manager's handlers. An item is known here by
 * its index from 0 to 4, which settles its place, picture and name text together.
 */
#include "lobby/game_ui_manager.h"
#include "lobby/shop/game_shop_manager.h"
#include "lobby/shop/game_shop_parts.h"
#include "scenes/common/popups.h"
#include "scenes/lobby/lobby_layout.h"

namespace corvallen {
namespace {

constexpr int kTextBack = 110;
constexpr int kTextHint = 2410;
constexpr int kTextEquipped = 2411;
constexpr int kTextEquip = 2412;
constexpr int kTextBuyOne = 2413;
constexpr int kTextFirstItemName = 40001;
// Name ids lie ten apart: item 0 uses 40001 and item 4 uses 40001 + 4 * 10 = 40041.
constexpr int kTextsPerItem = 10;

constexpr Vec2 kCardSize{146, 178};
constexpr Vec2 kCardPitch{155, 187};
constexpr float kFirstRowY = 198;
constexpr int kItemsInFirstRow = 3;
constexpr int kItemCount = 5;

// Items 0 to 2 fill the upper row and the rest share the lower one, spread by their own count.
// Item 4 becomes place 4 - 3 = 1 of 5 - 3 = 2, at y = 198 - 187 = 11. A new item must also be
// counted in `kItemCount`, or the lower row is spread for too few.
Vec2 PlaceOfItem(int item) {
    if (item < kItemsInFirstRow) return {kit::Spread(item, kItemsInFirstRow, kCardPitch.x), kFirstRowY};
    return {kit::Spread(item - kItemsInFirstRow, kItemCount - kItemsInFirstRow, kCardPitch.x),
            kFirstRowY - kCardPitch.y};
}

// Both state tags of a card get the same place and size, so they overlap. The node is returned for
// the button object to hold.
Node& BuildState(Node& card, std::string name, const kit::Look& look, int textId) {
    constexpr Vec2 kSize{122, 38};
    Sprite& tag = kit::Panel(card, std::move(name), {0, -59}, kSize, look.sprite);
    kit::Caption(tag, "Label", {0, 2}, look.text.Sized(16).Within(kSize.x - 20), textId);
    return tag.GetNode();
}

GameShopItemButtonObject& BuildItem(Node& parent, std::string name, int item, Listener<> onClick) {
    Node& card = kit::Panel(parent, std::move(name), PlaceOfItem(item), kCardSize, kit::kCard).GetNode();
    card.Add<Button>(kCardSize).OnClick(std::move(onClick));
    auto& button = card.Add<GameShopItemButtonObject>();

    button.m_SelectedSprite = &kit::Panel(card, "Selected", {0, 0}, kCardSize, "card_selected").GetNode();
    // Picture names end in the index, so item 3 needs `shop_img_item3`.
    button._itemButtonImageSprite =
        &kit::Picture(card, "Picture", {0, 36}, "shop_img_item" + std::to_string(item), {88, 88});
    kit::Caption(card, "Name", {0, -24}, kit::kOnPaper.Sized(18).Heavy().Within(124),
                 kTextFirstItemName + item * kTextsPerItem);
    button.m_InActiveSprite = &BuildState(card, "Equip", kit::kPaperButton, kTextEquip);
    button.m_ActiveSprite = &BuildState(card, "Equipped", kit::kBuy, kTextEquipped);
    // A child of the equipped tag, so it shows and hides along with it. Its offset counts from the
    // tag: 124 - 59 = 65 puts it near the card's top left corner, across from the stock badge.
    kit::PopIn(kit::Picture(*button.m_ActiveSprite, "Check", {-48, 124}, "icon_check", {32, 32}));
    button._itemNumberLabel = &kit::Badge(card, "Stock", {50, 66}).label;
    return button;
}

void BuildItems(GameShopManager& shop) {
    Node& items = kit::Group(shop, "Items");
    shop.m_ShoutItem = &BuildItem(items, "Shout", 0, {shop, &GameShopManager::OnClickShoutButton});
    shop.m_SingijeonItem = &BuildItem(items, "Singijeon", 1, {shop, &GameShopManager::OnClickSingijeonButton});
    shop.m_PowerUpItem = &BuildItem(items, "PowerUp", 2, {shop, &GameShopManager::OnClickPowerUpButton});
    shop.m_HealthUpItem = &BuildItem(items, "HealthUp", 3, {shop, &GameShopManager::OnClickHealthUpButton});
    shop.m_ContinueItem = &BuildItem(items, "Revive", 4, {shop, &GameShopManager::OnClickReviveButton});
}

void BuildDetails(GameShopManager& shop) {
    Sprite& sheet = kit::Panel(shop, "Details", {0, -196}, {kit::kContentWidth, 170}, kit::kFramedPaper);
    shop._itemNameLabel = &kit::Plaque(sheet, "Name", {0, 78}, kit::kRibbon).label;
    shop._itemExplainLabel = &kit::Text(sheet, "Explanation", {-74, -4}, kit::kOnPaper.Sized(18).Wrapped({244, 100}));

    constexpr float kBuyX = 128;
    kit::Caption(sheet, "BuyOne", {kBuyX, 30}, kit::kOnPaper.Sized(16).Within(136), kTextBuyOne);
    // Both price buttons lie on the same spot and report to the same handler, which takes no
    // argument, so the click alone doesn't say which currency was pressed. The manager holds each
    // node and label separately.
    const auto buy = [&](std::string name, std::string_view icon) {
        return kit::PriceButton(sheet, std::move(name), {kBuyX, -16}, icon, {136, 54})
            .OnClick(shop, &GameShopManager::OnClickGameItemBuy);
    };
    const auto gold = buy("BuyGold", "icon_gold");
    const auto crystals = buy("BuyCrystals", "icon_crystal");
    shop.m_BuyButton_Coin = &gold.node;
    shop.m_BuyButton_Cash = &crystals.node;
    shop.m_ItemPurchaseValueLabel = &gold.label;
    shop.m_ItemPurchaseValueLabel2 = &crystals.label;
}

void BuildActions(GameShopManager& shop) {
    Sprite& bar = BuildBottomBar(shop, "Bar");
    BuildBackButton(bar, kTextBack).OnClick(shop, &GameShopManager::OnClickExit);
    // No text id is passed, so the caption is left to the holder of `m_ReadyLabel`. Start spans x
    // = -80 to 224 and Back ends at -164 + 64 = -100, which leaves 20 between them.
    const auto start = kit::Button(bar, "Start", {72, -2}, kit::kPrimary.Sized({304, 62}))
                           .WithIcon("icon_torpedo")
                           .WithKey(Key::Enter)
                           .OnClick(shop, &GameShopManager::OnClickGameStartButton);
    kit::Pulse(start, 1.03f);
    shop.m_ReadyLabel = &start.label;
}

}  // namespace

void BuildItemShop(const LobbyLayout& lobby) {
    Node& screen = kit::Hide(kit::Group(lobby.screens, "ItemShop"));
    auto& shop = screen.Add<GameShopManager>();
    lobby.root.m_GameShopManager = &shop;

    kit::Backdrop(screen, "bg_shop");
    shop.m_TitleLabel = &kit::Plaque(screen, "Title", {0, kBelowTopBar - 46}).label;
    BuildItems(shop);
    kit::Caption(kit::Panel(screen, "Hint", {0, -316}, {kit::kContentWidth, 50}, kit::kSmoke), "Label", {0, 0},
                 kit::kOnWood.Sized(15).Wrapped({432, 42}), kTextHint);
    BuildDetails(shop);
    BuildActions(shop);

    // Hidden until needed: once shown, its screen-sized touch area at the busy depth takes the
    // touches meant for the shop beneath.
    shop._dontTouchPanel = &kit::Hide(kit::Lift(kit::Group(screen, "DontTouch"), kit::kBusyDepth));
    shop._dontTouchPanel->Add<TouchArea>(kScreenSize);
    shop._indicatorPopupView = &BuildIndicator(screen);
    shop._itemSelectSprite = &kit::Hide(kit::Group(screen, "Selector")).Add<ItemButtonSelectorSpriteObject>();
}

}  // namespace corvallen
