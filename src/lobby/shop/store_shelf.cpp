#include "lobby/shop/store_shelf.h"

#include "data/game_balance_data_manager.h"
#include "engine/text/numbers.h"
#include "foundation/managers.h"

namespace corvallen {

PaymentBuyInfoBalance StoreRow(StoreShelf shelf, int rowIndex) {
    const GameBalanceDataManager& balance = *Managers::GameBalanceData();
    if (shelf == StoreShelf::Gold) return balance.GetPaymentGoldBuyInfoBalance(rowIndex);
    if (shelf == StoreShelf::Jewel) return balance.GetPaymentJewelBuyInfoBalance(rowIndex);
    return balance.GetPaymentTorpedoBuyInfoBalance(rowIndex);
}

std::string SplitGoodsText(const PaymentBuyInfoBalance& row) {
    const std::int64_t total = row.ProductValue;
    const std::int64_t base = row.BonusPercent > 0 ? total * 100 / (row.BonusPercent + std::int64_t{100}) : total;
    return base == total ? Grouped(total) : Grouped(base) + " +" + Grouped(total - base);
}

}  // namespace corvallen
