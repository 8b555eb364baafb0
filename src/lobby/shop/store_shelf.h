#pragma once

#include <string>

namespace corvallen {

struct PaymentBuyInfoBalance;

/// A tab of the currency store, named for what it sells.
enum class StoreShelf { Gold = 1, Jewel, Torpedo };

/// A shelf's rows are numbered from 1.
inline constexpr int kRowsPerShelf = 6;

/// All zeros for a row that the balance lacks, and without the balance, so that nothing is bought then.
PaymentBuyInfoBalance StoreRow(StoreShelf shelf, int rowIndex);
/// The goods with their bonus set apart: "1,000 +100".
std::string SplitGoodsText(const PaymentBuyInfoBalance& row);

}  // namespace corvallen
