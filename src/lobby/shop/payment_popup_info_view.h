#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "lobby/shop/store_shelf.h"

namespace corvallen {

class Label;
class Sprite;

/// One offer of the store: its picture, its goods and its price.
class PaymentBuyButton : public Component {
public:
    Slot<StoreShelf, int> PaymentBuyButtonEvent;

    Label* _cashValueInfoLabel = nullptr;
    Label* _valueInfoLabel = nullptr;
    Sprite* m_ItemImage = nullptr;
    Sprite* m_EffectSprite = nullptr;
    /// Holds the bonus label.
    Node* m_BonusSprite = nullptr;
    Label* m_BonusLabel = nullptr;
    /// Sets off the largest pack of crystals.
    Node* m_OutLineSprite = nullptr;

    void InitLoadPaymentBuyButton(StoreShelf shelf, int rowIndex);
    /// Draws that row; -1 hides the button.
    void SetPaymentBuyButton(int rowIndex);
    int PaymentBuyButtonIndexNumber() const { return _paymentBuyButtonIndexNumber; }
    void OnClickPaymentBuyButton() { PaymentBuyButtonEvent(m_Shelf, _paymentBuyButtonIndexNumber); }

private:
    void DrawTorpedoes(const PaymentBuyInfoBalance& row, int rowIndex);
    void DrawCurrency(const PaymentBuyInfoBalance& row, int rowIndex);

    StoreShelf m_Shelf = StoreShelf::Gold;
    int _paymentBuyButtonIndexNumber = 0;
};

/// One tab of the store. It draws its buttons anew at each showing, because the market's prices arrive late.
class PaymentPopupInfoView : public Component {
public:
    explicit PaymentPopupInfoView(StoreShelf shelf) : m_Shelf(shelf) {}

    /// A buy button was pressed: its shelf and row.
    Slot<StoreShelf, int> BuyEvent;
    /// One of the view's own tab buttons was pressed: this view's shelf, and the one asked for.
    Slot<StoreShelf, StoreShelf> TabEvent;

    /// In row order.
    std::vector<PaymentBuyButton*> m_Buttons;

    void OnShow() override;

    void OnClickGoldInfoViewButton() { OnClickTab(StoreShelf::Gold); }
    void OnClickJewelInfoViewButton() { OnClickTab(StoreShelf::Jewel); }
    void OnClickTorpedoInfoViewButton() { OnClickTab(StoreShelf::Torpedo); }

private:
    void OnClickTab(StoreShelf shelf);

    StoreShelf m_Shelf;
};

}  // namespace corvallen
