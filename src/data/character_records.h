#pragma once

#include <string>
#include <vector>

#include "data/localized_text.h"
#include "engine/json/record.h"
#include "foundation/scrambled.h"

namespace corvallen {

/// A character's price and what it allows in battle. Characters are numbered from 1 without gaps.
struct GameCharacterInfoBalance {
    Scrambled<int> IndexNumber;
    Scrambled<int> ValueType;  // 1 gold, 2 crystals.
    Scrambled<int> CharacterValue;
    Scrambled<int> CharacterPreviousValue;
    Scrambled<bool> IsDiscount;
    Scrambled<int> AvailableTacticSlot{2};    // How many escorts sail along.
    std::vector<int> AvailableTacticList{1};  // The formations on offer.

    CORVALLEN_RECORD(IndexNumber, ValueType, CharacterValue, CharacterPreviousValue, IsDiscount, AvailableTacticSlot,
                     AvailableTacticList)
};

/// A character's texts. Screens show the text table's entries, not the strings here. The document pairs each
/// language's name with its message.
struct GameCharacterInfoMessageData {
    Scrambled<int> IndexNumber;
    Scrambled<int> GameCharacterNameIndex;   // The second name line.
    Scrambled<int> GameCharacterName2Index;  // The name.
    Scrambled<int> GameCharacterDescription1Index;
    Scrambled<int> GameCharacterDescription2Index;  // The special ability.
    LocalizedText GameCharacterName;
    LocalizedText GameCharacterMessage;
    RowText GameCharacterSpecialMessageKo;  // In Korean only.

    void Members(auto& visit) {
        visit("IndexNumber", IndexNumber);
        visit("GameCharacterNameIndex", GameCharacterNameIndex);
        visit("GameCharacterName2Index", GameCharacterName2Index);
        visit("GameCharacterDescription1Index", GameCharacterDescription1Index);
        visit("GameCharacterDescription2Index", GameCharacterDescription2Index);
        visit("GameCharacterNameEn", GameCharacterName.En);
        visit("GameCharacterMessageEn", GameCharacterMessage.En);
        visit("GameCharacterNameKo", GameCharacterName.Ko);
        visit("GameCharacterMessageKo", GameCharacterMessage.Ko);
        visit("GameCharacterNameHant", GameCharacterName.Hant);
        visit("GameCharacterMessageHant", GameCharacterMessage.Hant);
        visit("GameCharacterNameHans", GameCharacterName.Hans);
        visit("GameCharacterMessageHans", GameCharacterMessage.Hans);
        visit("GameCharacterNameJa", GameCharacterName.Ja);
        visit("GameCharacterMessageJa", GameCharacterMessage.Ja);
        visit("GameCharacterNameFr", GameCharacterName.Fr);
        visit("GameCharacterMessageFr", GameCharacterMessage.Fr);
        visit("GameCharacterSpecialMessageKo", GameCharacterSpecialMessageKo);
    }
};

/// A character on sale until a due time.
struct SaleCharacterInfo {
    Scrambled<int> IndexNumber;
    Scrambled<int> ValueType;
    Scrambled<int> CharacterValue;
    Scrambled<int> CharacterPreviousValue;
    Scrambled<int> DueTime;
    Scrambled<bool> IsActive;

    CORVALLEN_RECORD(IndexNumber, ValueType, CharacterValue, CharacterPreviousValue, DueTime, IsActive)
};

}  // namespace corvallen
