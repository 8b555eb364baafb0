#include "lobby/shop/payment_popup_info_view.h"

#include <cmath>

#include "data/item_records.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/text/numbers.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_colors.h"
#include "foundation/images/image_resource_manager.h"
#include "foundation/managers.h"
#include "online/store/payment_manager.h"

namespace corvallen {
namespace {

using namespace Constant;

constexpr int kNoRow = -1;
constexpr int kFirstLargePack = 4;
/// Stands before the balance's price where the market has not told its own price text.
constexpr FixedText kPriceSign = "\\";

std::string PriceText(const PaymentBuyInfoBalance& row) {
    return GroupedOrZero(std::llround(row.PaymentItemValue.Get()));
}

}  // namespace

void PaymentBuyButton::InitLoadPaymentBuyButton(StoreShelf shelf, int rowIndex) {
    m_Shelf = shelf;
    _paymentBuyButtonIndexNumber = rowIndex;
    SetPaymentBuyButton(rowIndex);
}

void PaymentBuyButton::SetPaymentBuyButton(int rowIndex) {
    SetActive(rowIndex != kNoRow);
    if (rowIndex == kNoRow || !Managers::GameBalanceData()) return;

    const PaymentBuyInfoBalance row = StoreRow(m_Shelf, rowIndex);
    if (m_Shelf == StoreShelf::Torpedo) return DrawTorpedoes(row, rowIndex);
    DrawCurrency(row, rowIndex);
}

void PaymentBuyButton::DrawTorpedoes(const PaymentBuyInfoBalance& row, int rowIndex) {
    m_ItemImage->SetSprite("pop_img_missile" + std::to_string(rowIndex));
    _cashValueInfoLabel->SetText(PriceText(row));
    _valueInfoLabel->SetText(GroupedOrZero(row.ProductValue));
}

void PaymentBuyButton::DrawCurrency(const PaymentBuyInfoBalance& row, int rowIndex) {
    const bool crystals = m_Shelf == StoreShelf::Jewel;
    m_ItemImage->SetSprite(crystals ? ImageResourceManager::GetMainUIShopGoldImageName(rowIndex)
                                    : ImageResourceManager::GetMainUIShopCoinImageName(rowIndex));
    m_EffectSprite->SetSprite(rowIndex >= kFirstLargePack ? "storeui_effect_2" : "storeui_effect_1");
    m_OutLineSprite->SetActive(crystals && row.PaymentItemIndex == kRowsPerShelf);

    std::string price = PriceText(row);
    if (crystals) price = Managers::Payment()->GetProductCost(row.PaymentItemIndex, kPriceSign + price);
    _cashValueInfoLabel->SetText(COLOR_STORE_ITEMCOST + price);
    _valueInfoLabel->SetText(COLOR_STORE_ITEMCOUNT + SplitGoodsText(row));
    m_BonusSprite->SetActive(row.BonusPercent != 0);
    m_BonusLabel->SetText(std::to_string(row.BonusPercent) + "%");
}

void PaymentPopupInfoView::OnShow() {
    int rowIndex = 1;
    for (PaymentBuyButton* button : m_Buttons) {
        button->PaymentBuyButtonEvent.Set(*this, [this](StoreShelf shelf, int row) { BuyEvent(shelf, row); });
        button->InitLoadPaymentBuyButton(m_Shelf, rowIndex++);
    }
}

void PaymentPopupInfoView::OnClickTab(StoreShelf shelf) {
    PlayButtonFX();
    TabEvent(m_Shelf, shelf);
}

}  // namespace corvallen
