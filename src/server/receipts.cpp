/*
 * Books store purchases and mails a gift with a player's first one. SaveChargeData takes product
 * and order out of the receipt, refuses an unknown product or a missing order, and stores the
 * order's fingerprint as the key that ties it to one player and product. HasPurchased reads the
 * same table.
 */
#include "server/receipts.h"

#include <algorithm>

#include "server/inbox.h"

namespace corvallen::server {
namespace {

constexpr const char* kReceiptRefused = "RECEIPT_REFUSED";
constexpr std::size_t kOneStoreCodeLength = 10;

struct Purchase {
    std::string product;
    std::string order;
};

/// Each store spells its receipt in its own way. Apple's lists the purchases; Google's test purchases have no order.
Purchase PurchaseOf(const Json& receipt) {
    if (const Json& list = Member(receipt, "inAppPurchaseReceipts"); list.is_array() && !list.empty()) {
        return {TextOf(list.back(), "productID"), TextOf(list.back(), "transactionID")};
    }
    // The first key with text wins, so a receipt with an empty OrderId is booked under its
    // PurchaseToken.
    for (const char* key : {"OrderId", "PurchaseToken", "Txid"}) {
        if (std::string order = TextOf(receipt, key); !order.empty()) return {TextOf(receipt, "ProductId"), order};
    }
    return {};
}

bool IsProduct(const std::string& product, const Seed& seed) {
    // A product passes when the seed lists it or when it is a code of exactly ten digits.
    if (std::ranges::find(seed.products, product) != seed.products.end()) return true;
    return product.size() == kOneStoreCodeLength && product.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

Reply SaveChargeData(Call& call) {
    const auto [product, order] = PurchaseOf(call.request.body);
    if (order.empty() || !IsProduct(product, call.seed)) throw Refusal(kReceiptRefused);
    // Asked before the insert, after which the answer would be yes even for a first purchase.
    if (!HasPurchased(call)) SendGift(call, call.seed.first_purchase_gift);

    const std::string key = Fingerprint(order);
    call.db.Run("INSERT OR IGNORE INTO receipts (order_key, player, product, received_at) VALUES (?, ?, ?, ?)", key,
                call.player, product, call.now);
    // The insert skips an order that is already stored. The same player sending it again for the
    // same product still finds the row and succeeds; another player or product is refused.
    if (!call.db.Exists("SELECT 1 FROM receipts WHERE order_key = ? AND player = ? AND product = ?", key, call.player,
                        product)) {
        throw Refusal(kReceiptRefused);
    }
    return {Dump({{"ProductId", product}, {"Txid", order}})};
}

bool HasPurchased(Call& call) {
    return call.db.Exists("SELECT 1 FROM receipts WHERE player = ?", call.player);
}

}  // namespace corvallen::server
