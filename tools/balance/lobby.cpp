/*
 * Writes the rows for battle items, the store, presents, missions and messages. Each method goes
 * through one table, and one row may feed several lists that share an index. The store, presents
 * and missions also have demands on a whole list, such as its length, which are checked after the
 * last row and reported against the file. Store goods, presents and messages have no number in
 * their tables and get one from their place in the list.
 */
#include "balance/builder.h"

namespace corvallen::balance {
namespace {

using content::BuildError;

// The ItemType of the one battle item whose currency is restricted.
constexpr int kShout = 4000;
constexpr int kBattleItems = 5;
constexpr std::size_t kShelfButtons = 6;
constexpr std::size_t kChests = 3;

constexpr char kGoldShelf[] = "_paymentGoldBuyInfoBalanceList";
constexpr char kCrystalShelf[] = "_paymentJewelBuyInfoBalanceList";
constexpr char kTorpedoShelf[] = "_paymentTorpedoBuyInfoBalanceList";
constexpr const char* kMissionLists[] = {"_missionInfoDataGrade1List", "_missionInfoDataGrade2List",
                                         "_missionInfoDataGrade3List"};

}  // namespace

void Builder::AddBattleItems() {
    for (const Row& row : ReadNumberedTable(m_Folder / "battle_items.txt", kBattleItems, kShout)) {
        const int item = row["Item"].Whole();
        const Price price = row["Price"].AsPrice();
        if (item == kShout && price.currency != kGold) row["Price"].Fail("must be in gold, as the tutorial shows it");
        // The price and the texts go to separate lists, joined by ItemType.
        Append("_gameItemBalanceList",
               {{"ItemType", item}, {"ValueType", price.currency}, {"ItemValue", price.amount}});
        Append("_gameItemMessageDataList", {{"ItemType", item},
                                            {"ItemNameTextIndex", TextId(row["Text"])},
                                            {"ItemDescriptionTextIndex", TextId(row["Text"], 1)},
                                            {"GameItemNameKo", Text(row["Text"])},
                                            {"GameItemMessageKo", Text(row["Text"], 1)}});
    }
}

void Builder::AddStore() {
    const content::Path file = m_Folder / "store.txt";
    for (const Row& row : ReadTable(file)) {
        const int goods = row["Shelf"].OneOf({{"gold", kGold}, {"crystals", kCrystals}, {"torpedoes", kTorpedoes}});
        const char* shelf = goods == kGold ? kGoldShelf : goods == kCrystals ? kCrystalShelf : kTorpedoShelf;
        const Price price = row["Price"].AsPrice(0, goods == kCrystals);
        const int bonus = row["Bonus"].Whole(0, 100);
        // The index is taken before the row is appended, so each shelf counts from 1. The bonus is
        // already included in ProductValue: 1000 with a bonus of 20 gives 1000 * 120 / 100 = 1200.
        // Multiplying first keeps the fraction until the end, where it is cut off: 15 with 10
        // gives 16. The largest product, 1'000'000 * 200, still fits an int.
        Append(shelf, {{"PaymentItemIndex", m_Document[shelf].size() + 1},
                       {"PaymentItemValueType", price.currency},
                       {"PaymentItemValue", price.amount},
                       {"ProductValueType", goods},
                       {"ProductValue", row["Amount"].Whole(1, 1'000'000) * (100 + bonus) / 100},
                       {"BonusPercent", bonus}});
    }
    // A shelf without rows has size 0 and fails here too. The torpedo shelf may have any length.
    if (m_Document[kGoldShelf].size() != kShelfButtons || m_Document[kCrystalShelf].size() != kShelfButtons) {
        throw BuildError(file.string(), "the gold and crystal shelves need {} rows each", kShelfButtons);
    }
    // This is a copy, so it has to wait until the crystal shelf is complete.
    m_Document["_paymentJewelIOSBuyInfoBalanceList"] = m_Document[kCrystalShelf];
}

void Builder::AddPresents() {
    const content::Path file = m_Folder / "presents.txt";
    // The reference stays valid while Append adds another list to m_Document, because Json keeps
    // its objects in a std::map, whose elements do not move.
    Json& presents = m_Document["_luckyPresentList"];
    for (const Row& row : ReadNumberedTable(file)) {
        const int grade = row["Grade"].Whole();
        Append("_luckyPresentGradeProbabilityList", {{"Grade", grade}, {"Probability", row["Weight"].Whole()}});
        if (row["Presents"].IsNone()) row["Presents"].Fail("leaves nothing to draw");
        for (const auto& [name, amount] : row["Presents"].List()) {
            // The index runs on across grades: if the first has two presents, the second begins at
            // 3. ItemType uses the numbers written here, not the currency constants of the store.
            presents.push_back({{"IndexNumber", presents.size() + 1},
                                {"Grade", grade},
                                {"ItemType", name.OneOf({{"torpedoes", 1}, {"gold", 2}, {"crystals", 3}})},
                                {"ItemAmount", amount}});
        }
    }
    if (presents.size() < kChests) throw BuildError(file.string(), "{} chests need as many presents", kChests);
}

void Builder::AddMissions() {
    const content::Path file = m_Folder / "missions.txt";
    for (const Row& row : ReadKeyedTable(file)) {
        const int grade = row["Grade"].Whole(1, 6);
        const Price reward = row["Reward"].AsPrice();
        // Two grades share a list: 1 and 2 give 0, 3 and 4 give 1, 5 and 6 give 2. The range check
        // on the grade keeps the index inside the array.
        Append(kMissionLists[(grade - 1) / 2], {{"IndexNumber", row["Mission"].Whole()},
                                                {"MissionType", row["Type"].Whole()},
                                                {"GradeInfo", grade},
                                                {"MissionCondition", row["Target"].Whole()},
                                                {"CompensationType", reward.currency},
                                                {"CompensationNumber", reward.amount}});
        // The target replaces &mark in both texts, so "Sink &mark ships" with target 20 reads
        // "Sink 20 ships".
        Append("_missionMessageDataList", {{"IndexNumber", row["Mission"].Whole()},
                                           {"MissionNameKo", Text(row["Text"], 0, row["Target"].text)},
                                           {"MissionMessageKo", Text(row["Text"], 1, row["Target"].text)}});
    }
    // The grade decides the list, so 701 with grade 3 lands in the second and does not count. For
    // the third list it is enough to exist, as Append creates a list only along with a row.
    if (!Has(kMissionLists[0], "IndexNumber", 701) || !Has(kMissionLists[1], "IndexNumber", 702) ||
        !m_Document.contains(kMissionLists[2])) {
        throw BuildError(file.string(),
                         "a new player needs 701 in grade 1 or 2, 702 in grade 3 or 4, and one of grade 5 or 6");
    }
}

void Builder::AddMessages() {
    for (const Row& row : ReadTable(m_Folder / "messages.txt")) {
        const bool isTip = row["Kind"].OneOf({{"tip", true}, {"end", false}});
        Json& messages = m_Document[isTip ? "_gameTipInfoMessageDataList" : "_gameEndMessageDataList"];
        for (const Cell& id : row["Texts"].Split()) {
            // Tips and endings are numbered separately, and rows of one kind continue the count:
            // after a row with two tips, the next tip is 3, even if endings came between.
            messages.push_back(
                {{"IndexNumber", messages.size() + 1}, {isTip ? "GameTipMessageKo" : "GameEndMessageKo", Text(id)}});
        }
    }
}

}  // namespace corvallen::balance
