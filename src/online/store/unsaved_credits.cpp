/*
 * Keeps a list of credited transactions as one JSON text in the device's preferences. Nothing is
 * cached: each call reads the list afresh, and Add and Remove write it back whole.
 */
#include "online/store/unsaved_credits.h"

#include <algorithm>

#include "engine/json/record.h"
#include "engine/storage/prefs.h"

namespace corvallen::UnsavedCredits {
namespace {

constexpr const char* kKey = "STORE_UNSAVED_CREDITS";

struct Credit {
    std::string transactionId;
    int firstSequence = 0;

    CORVALLEN_RECORD(transactionId, firstSequence)
};

std::vector<Credit> Load() {
    // A missing or unreadable text counts as an empty list.
    return ReadRecord<std::vector<Credit>>(Prefs::GetString(kKey)).value_or(std::vector<Credit>{});
}

}  // namespace

void Add(const std::string& transactionId, int firstSequence) {
    std::vector<Credit> credits = Load();
    // Does not look for duplicates; PaymentManager checks Contains before it sends a receipt.
    credits.push_back({transactionId, firstSequence});
    Prefs::SetString(kKey, WriteRecord(credits));
}

bool Contains(const std::string& transactionId) {
    return std::ranges::count(Load(), transactionId, &Credit::transactionId) > 0;
}

std::vector<std::string> HeldBy(int sequence) {
    std::vector<std::string> held;
    for (const Credit& credit : Load()) {
        // A credit with firstSequence 7 is held by documents 7 and 8, but not by 6.
        if (credit.firstSequence <= sequence) held.push_back(credit.transactionId);
    }
    return held;
}

void Remove(const std::string& transactionId) {
    std::vector<Credit> credits = Load();
    std::erase_if(credits, [&](const Credit& credit) { return credit.transactionId == transactionId; });
    Prefs::SetString(kKey, WriteRecord(credits));
}

void Clear() {
    Prefs::DeleteKey(kKey);
}

}  // namespace corvallen::UnsavedCredits
