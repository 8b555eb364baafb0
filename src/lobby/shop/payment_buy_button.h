#pragma once

#include "engine/scene/component.h"
#include "lobby/shop/store_shelf.h"

namespace corvallen {

class Label;
class Sprite;
struct PaymentBuyInfoBalance;

/// One offer of a store tab: the row it stands for, drawn as a picture, the goods and the price. Each kind of button
/// reads the rows of its own tab and draws them in its own way; a press reports the button and its row.
class PaymentBuyButton : public Component {
public:
    /// Set in the scene only.
    Sprite* _buttonBackgroundSprite = nullptr;
    Label* _cashValueInfoLabel = nullptr;
    Label* _valueInfoLabel = nullptr;
    Sprite* m_ItemImage = nullptr;

    void OnCreate() override;

    /// Places the button in its row of the tab, then draws it.
    void InitLoadPaymentBuyButton(int paymentBuyButtonIndexNumber);
    /// Draws that row; -1 hides the button.
    void SetPaymentBuyButton(int paymentBuyButtonIndexNumber);
    int PaymentBuyButtonIndexNumber() const { return _paymentBuyButtonIndexNumber; }
    virtual void OnClickPaymentBuyButton() = 0;

protected:
    explicit PaymentBuyButton(StoreShelf shelf) : m_Shelf(shelf) {}
    virtual void Draw(const PaymentBuyInfoBalance& row, int paymentBuyButtonIndexNumber) = 0;

    int _paymentBuyButtonIndexNumber = 0;

private:
    StoreShelf m_Shelf;
    Node* _thisGameObject = nullptr;
    Node* _thisTransform = nullptr;
};

/// A kind of buy button, whose listener hears the button itself.
template <class Self>
class PaymentBuyButtonOf : public PaymentBuyButton {
public:
    /// The button and its row; one listener.
    Slot<Self&, int> PaymentBuyButtonEvent;

    void OnClickPaymentBuyButton() final {
        PaymentBuyButtonEvent(static_cast<Self&>(*this), _paymentBuyButtonIndexNumber);
    }

protected:
    using PaymentBuyButton::PaymentBuyButton;
};

/// What a pack of gold or crystals shows beside its goods: a glow that grows with the pack, and its bonus.
struct PaymentPackBadges {
    Sprite* m_EffectSprite = nullptr;
    /// Holds the bonus label.
    Node* m_BonusSprite = nullptr;
    Label* m_BonusLabel = nullptr;

    void DrawBadges(const PaymentBuyInfoBalance& row, int paymentBuyButtonIndexNumber) const;
};

/// A pack of gold on the gold tab, paid for in crystals.
class PaymentGoldBuyButton final : public PaymentBuyButtonOf<PaymentGoldBuyButton>, public PaymentPackBadges {
public:
    PaymentGoldBuyButton() : PaymentBuyButtonOf(StoreShelf::Gold) {}

private:
    void Draw(const PaymentBuyInfoBalance& row, int paymentBuyButtonIndexNumber) override;
};

/// A pack of crystals on the crystal tab, priced in the market's own money where the market has told its price.
class PaymentJewelBuyButton final : public PaymentBuyButtonOf<PaymentJewelBuyButton>, public PaymentPackBadges {
public:
    /// Sets off the largest pack.
    Node* m_OutLineSprite = nullptr;

    PaymentJewelBuyButton() : PaymentBuyButtonOf(StoreShelf::Jewel) {}

private:
    void Draw(const PaymentBuyInfoBalance& row, int paymentBuyButtonIndexNumber) override;
};

/// A load of torpedoes, drawn plainly.
class PaymentTorpedoBuyButton final : public PaymentBuyButtonOf<PaymentTorpedoBuyButton> {
public:
    PaymentTorpedoBuyButton() : PaymentBuyButtonOf(StoreShelf::Torpedo) {}

private:
    void Draw(const PaymentBuyInfoBalance& row, int paymentBuyButtonIndexNumber) override;
};

}  // namespace corvallen
