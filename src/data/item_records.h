#pragma once

#include "data/localized_text.h"
#include "engine/json/record.h"
#include "foundation/scrambled.h"

namespace corvallen {

/// The price of a battle item.
struct GameItemBalance {
    Scrambled<int> ItemType;   // 4000 to 4004.
    Scrambled<int> ValueType;  // 1 gold, 2 crystals.
    Scrambled<int> ItemValue;
    Scrambled<int> ItemPreviousValue;
    Scrambled<bool> IsDiscount;

    CORVALLEN_RECORD(ItemType, ValueType, ItemValue, ItemPreviousValue, IsDiscount)
};

/// A battle item's texts. The shop shows the text table's entries, not the strings here. The document pairs each
/// language's name with its description.
struct GameItemMessageData {
    Scrambled<int> ItemType;
    Scrambled<int> ItemNameTextIndex;
    Scrambled<int> ItemDescriptionTextIndex;
    LocalizedText GameItemName;
    LocalizedText GameItemMessage;

    void Members(auto& visit) {
        visit("ItemType", ItemType);
        visit("ItemNameTextIndex", ItemNameTextIndex);
        visit("ItemDescriptionTextIndex", ItemDescriptionTextIndex);
        visit("GameItemNameEn", GameItemName.En);
        visit("GameItemMessageEn", GameItemMessage.En);
        visit("GameItemNameKo", GameItemName.Ko);
        visit("GameItemMessageKo", GameItemMessage.Ko);
        visit("GameItemNameHant", GameItemName.Hant);
        visit("GameItemMessageHant", GameItemMessage.Hant);
        visit("GameItemNameHans", GameItemName.Hans);
        visit("GameItemMessageHans", GameItemMessage.Hans);
        visit("GameItemNameJa", GameItemName.Ja);
        visit("GameItemMessageJa", GameItemMessage.Ja);
        visit("GameItemNameFr", GameItemName.Fr);
        visit("GameItemMessageFr", GameItemMessage.Fr);
    }
};

/// One offer of the currency store.
struct PaymentBuyInfoBalance {
    Scrambled<int> PaymentItemIndex;      // The number of its buy button.
    Scrambled<int> PaymentItemValueType;  // Paid in: 1 gold, 2 crystals, 3 real money.
    Scrambled<float> PaymentItemValue;
    Scrambled<int> ProductValueType;  // Gives: 1 gold, 2 crystals, 4 torpedoes.
    Scrambled<int> ProductValue;      // The bonus is included.
    Scrambled<int> BonusPercent;
    Scrambled<int> ChocolateCount;

    CORVALLEN_RECORD(PaymentItemIndex, PaymentItemValueType, PaymentItemValue, ProductValueType, ProductValue,
                     BonusPercent, ChocolateCount)
};

/// What a lucky chest can hold.
struct LuckyPresent {
    Scrambled<int> IndexNumber;
    Scrambled<int> Grade;
    Scrambled<int> ItemType;  // A present code: 1 torpedoes, 2 gold, 3 crystals, 1000 + n battle item n.
    Scrambled<int> ItemAmount;

    CORVALLEN_RECORD(IndexNumber, Grade, ItemType, ItemAmount)
};

/// The relative weight of a grade of lucky presents.
struct LuckyPresentGradeProbability {
    Scrambled<int> Grade;
    Scrambled<int> Probability;

    CORVALLEN_RECORD(Grade, Probability)
};

}  // namespace corvallen
