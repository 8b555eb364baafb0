#pragma once

#include "engine/scene/component.h"
#include "foundation/constant_codes.h"

namespace corvallen {

class GameShopItemButtonObject;
class IndicatorPopupView;
class ItemButtonSelectorSpriteObject;
class Label;

/// The item shop before a stage battle, and the battle's start. An item may be equipped without being owned: its price
/// then comes off the balances that the top bar shows, and is paid when the battle starts.
class GameShopManager : public Component {
public:
    GameShopItemButtonObject* m_ShoutItem = nullptr;
    GameShopItemButtonObject* m_SingijeonItem = nullptr;
    GameShopItemButtonObject* m_PowerUpItem = nullptr;
    GameShopItemButtonObject* m_HealthUpItem = nullptr;
    GameShopItemButtonObject* m_ContinueItem = nullptr;
    Label* m_TitleLabel = nullptr;
    Label* m_ReadyLabel = nullptr;
    Label* _itemNameLabel = nullptr;
    Label* _itemExplainLabel = nullptr;
    Node* m_BuyButton_Coin = nullptr;
    Node* m_BuyButton_Cash = nullptr;
    Label* m_ItemPurchaseValueLabel = nullptr;
    Label* m_ItemPurchaseValueLabel2 = nullptr;
    Node* _dontTouchPanel = nullptr;
    IndicatorPopupView* _indicatorPopupView = nullptr;
    /// The shop never moves it.
    ItemButtonSelectorSpriteObject* _itemSelectSprite = nullptr;

    void OnCreate() override;
    /// Also takes every item off when the player can no longer pay for them all.
    void UpdateUI();
    bool OnEscapePress() const { return IsActiveSelf(); }

    /// Selects the item, and equips it or takes it off. One that the player cannot pay for raises an alert instead.
    void TapItem(int code);
    void OnClickShoutButton() { TapItem(Constant::VX730_ITEM_SHOUT); }
    void OnClickSingijeonButton() { TapItem(Constant::VX730_ITEM_SINGIJEON); }
    void OnClickPowerUpButton() { TapItem(Constant::VX730_ITEM_POWERUP); }
    void OnClickHealthUpButton() { TapItem(Constant::VX730_ITEM_HEALTHUP); }
    void OnClickReviveButton() { TapItem(Constant::VX730_ITEM_REVIVE); }
    /// Buys one of the selected item for the player's stock.
    void OnClickGameItemBuy();

    /// Spends a torpedo, buys the equipped items that the player does not hold, pays what the top bar shows, and sails
    /// once the save is accepted.
    void OnClickGameStartButton();
    void OnClickExit();

    /// The start's purchase: each equipped item that the player holds none of gets one, walking the balance rows in
    /// order, so that a code listed twice is bought once. `listed` also adds each to the purchase list.
    static void BuyEquippedZeroCountItems(bool listed);
    /// Makes the balances that the top bar shows the real ones: the equipped items so bought are paid.
    static void PayShownBalances();

private:
    void UnequipWhatCannotBePaid() const;
    void DrawButtons();
    void DrawExplanation();
    void ShowBalancesLessEquipped() const;
    void TapCheck() const;
    void OnGameStartSaved(int resultCode);

    int _selectItemIndex = Constant::VX730_ITEM_SHOUT;
};

}  // namespace corvallen
