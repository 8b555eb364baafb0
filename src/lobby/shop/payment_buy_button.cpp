/*
 * Turns one row of a store tab into a button: its place, picture, price and goods. The shared base
 * decides where the button stands and whether it shows, looks the row up by shelf and index, then
 * hands it to the Draw of the gold, crystal or torpedo kind. InitLoadPaymentBuyButton stores the
 * index that a press later reports, and it needs the node that OnCreate keeps, so OnCreate has to
 * run first.
 */
#include "lobby/shop/payment_buy_button.h"

#include <cmath>
#include <string>

#include "data/item_records.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/text/numbers.h"
#include "foundation/constant_colors.h"
#include "foundation/images/image_resource_manager.h"
#include "foundation/managers.h"
#include "online/store/payment_manager.h"

namespace corvallen {
namespace {

using namespace Constant;

constexpr int kNoRow = -1;
// Rows from 4 up get the second glow picture, lower rows the first.
constexpr int kFirstLargePack = 4;
/// Where each row's button stands before the tab's grid lays the buttons out.
constexpr float kFirstRowX = -262;
// Row 3, for instance, stands at -262 + 105 * 2 = -52.
constexpr float kRowPitchX = 105;
constexpr float kRowY = -55;
/// Stands before the balance's price where the market has not told its own price text.
constexpr FixedText kPriceSign = "\\";

// Rounds to the nearest whole number with halves away from zero, so a price of 4.5 shows as 5.
std::string PriceText(const PaymentBuyInfoBalance& row) {
    return GroupedOrZero(std::llround(row.PaymentItemValue.Get()));
}

}  // namespace

void PaymentBuyButton::OnCreate() {
    _thisGameObject = &GetNode();
    _thisTransform = &GetNode();
}

void PaymentBuyButton::InitLoadPaymentBuyButton(int paymentBuyButtonIndexNumber) {
    _paymentBuyButtonIndexNumber = paymentBuyButtonIndexNumber;
    // An index outside the shelf leaves the position alone but still goes on to the drawing step,
    // where -1 hides the button.
    if (paymentBuyButtonIndexNumber >= 1 && paymentBuyButtonIndexNumber <= kRowsPerShelf) {
        const float x = kFirstRowX + kRowPitchX * static_cast<float>(paymentBuyButtonIndexNumber - 1);
        _thisTransform->SetLocalPosition({x, kRowY, 0});
    }
    SetPaymentBuyButton(paymentBuyButtonIndexNumber);
}

void PaymentBuyButton::SetPaymentBuyButton(int paymentBuyButtonIndexNumber) {
    // Visibility is settled before the balance is looked for. The index passed in is not stored,
    // so drawing another row here does not change the row that a press reports.
    _thisGameObject->SetActive(paymentBuyButtonIndexNumber != kNoRow);
    if (paymentBuyButtonIndexNumber == kNoRow || !Managers::GameBalanceData()) return;
    Draw(StoreRow(m_Shelf, paymentBuyButtonIndexNumber), paymentBuyButtonIndexNumber);
}

void PaymentPackBadges::DrawBadges(const PaymentBuyInfoBalance& row, int paymentBuyButtonIndexNumber) const {
    m_EffectSprite->SetSprite(paymentBuyButtonIndexNumber >= kFirstLargePack ? "storeui_effect_2" : "storeui_effect_1");
    m_EffectSprite->UseNaturalSize();
    const bool bonus = row.BonusPercent != 0;
    m_BonusLabel->SetText(std::to_string(row.BonusPercent) + "%");
    // A row without a bonus still gets the text 0%, which stays hidden.
    m_BonusLabel->GetNode().SetActive(bonus);
    m_BonusSprite->SetActive(bonus);
}

void PaymentGoldBuyButton::Draw(const PaymentBuyInfoBalance& row, int paymentBuyButtonIndexNumber) {
    m_ItemImage->SetSprite(ImageResourceManager::GetMainUIShopCoinImageName(paymentBuyButtonIndexNumber));
    m_ItemImage->UseNaturalSize();
    _cashValueInfoLabel->SetText(COLOR_STORE_ITEMCOST + PriceText(row));
    _valueInfoLabel->SetText(COLOR_STORE_ITEMCOUNT + SplitGoodsText(row));
    DrawBadges(row, paymentBuyButtonIndexNumber);
}

void PaymentJewelBuyButton::Draw(const PaymentBuyInfoBalance& row, int paymentBuyButtonIndexNumber) {
    m_ItemImage->SetSprite(ImageResourceManager::GetMainUIShopGoldImageName(paymentBuyButtonIndexNumber));
    m_ItemImage->UseNaturalSize();
    const std::string price = Managers::Payment()->GetProductCost(row.PaymentItemIndex, kPriceSign + PriceText(row));
    _cashValueInfoLabel->SetText(COLOR_STORE_ITEMCOST + price);
    _valueInfoLabel->SetText(COLOR_STORE_ITEMCOUNT + SplitGoodsText(row));
    DrawBadges(row, paymentBuyButtonIndexNumber);
    // Goes by the row's own index from the balance, not by the index the button was given.
    m_OutLineSprite->SetActive(row.PaymentItemIndex == kRowsPerShelf);
}

void PaymentTorpedoBuyButton::Draw(const PaymentBuyInfoBalance& row, int paymentBuyButtonIndexNumber) {
    m_ItemImage->SetSprite("pop_img_missile" + std::to_string(paymentBuyButtonIndexNumber));
    m_ItemImage->UseNaturalSize();
    _cashValueInfoLabel->SetText(PriceText(row));
    _valueInfoLabel->SetText(GroupedOrZero(row.ProductValue));
}

}  // namespace corvallen
