#include "lobby/shop/store_shelf.h"

#include "data/game_balance_data_manager.h"
#include "engine/text/numbers.h"
#include "foundation/managers.h"

namespace corvallen {

PaymentBuyInfoBalance StoreRow(StoreShelf shelf, int rowIndex) {
    if (!Managers::GameBalanceData()) return {};
    const GameBalanceDataManager& balance = *Managers::GameBalanceData();
    if (shelf == StoreShelf::Gold) return balance.GetPaymentGoldBuyInfoBalance(rowIndex);
    if (shelf == StoreShelf::Jewel) return balance.GetPaymentJewelBuyInfoBalance(rowIndex);
    return balance.GetPaymentTorpedoBuyInfoBalance(rowIndex);
}

std::string SplitGoodsText(const PaymentBuyInfoBalance& row) {
    const std::int64_t total = row.ProductValue;
    // The base is worked out in single precision. The product is kept whole where 32 bits would wrap it into a negative
    // amount; without a bonus nothing is split off, as single precision would split a spurious one off amounts above
    // 2^24, and a bonus of -100 % or less has no base.
    const bool split = row.BonusPercent != 0 && row.BonusPercent > -100;
    const float hundredths = static_cast<float>(total * 100);
    const std::int64_t base =
        split ? static_cast<std::int64_t>(hundredths / static_cast<float>(row.BonusPercent + 100)) : total;
    return base == total ? Grouped(total) : Grouped(base) + " +" + Grouped(total - base);
}

}  // namespace corvallen
