#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/localized_text.h"
#include "engine/json/record.h"
#include "foundation/scrambled.h"

namespace corvallen {

/// A character's price and what it allows in battle. Characters are numbered from 1 without gaps. The numbers are
/// properties over scrambled fields; the document names them by the properties.
class GameCharacterInfoBalance {
public:
    CORVALLEN_SCRAMBLED_PROPERTY(int, IndexNumber, _indexNumber)
    CORVALLEN_SCRAMBLED_PROPERTY(int, ValueType, _valueType)  // 1 gold, 2 crystals.
    CORVALLEN_SCRAMBLED_PROPERTY(int, CharacterValue, _characterValue)
    CORVALLEN_SCRAMBLED_PROPERTY(int, CharacterPreviousValue, _characterPreviousValue)
    CORVALLEN_SCRAMBLED_PROPERTY(bool, IsDiscount, _isDiscount)
    CORVALLEN_SCRAMBLED_PROPERTY(int, AvailableTacticSlot, m_AvailableTacticSlot)  // How many escorts sail along.
    /// The formations on offer. A row without a list (left out, or null in the document) offers formation 1 alone:
    /// the read gives this copy a new list [1], while the row in the store stays without one.
    const std::vector<int>& AvailableTacticList() const {
        if (!m_AvailableTacticList.held) m_AvailableTacticList.held = TacticList::Default();
        return *m_AvailableTacticList.held;
    }
    void AvailableTacticList(std::vector<int> value) { m_AvailableTacticList.held = std::move(value); }

    void Members(auto& visit) {
        visit("IndexNumber", _indexNumber);
        visit("ValueType", _valueType);
        visit("CharacterValue", _characterValue);
        visit("CharacterPreviousValue", _characterPreviousValue);
        visit("IsDiscount", _isDiscount);
        visit("AvailableTacticSlot", m_AvailableTacticSlot);
        visit("AvailableTacticList", m_AvailableTacticList);
    }

private:
    Scrambled<int> _indexNumber;
    Scrambled<int> _valueType;
    Scrambled<int> _characterValue;
    Scrambled<int> _characterPreviousValue;
    Scrambled<bool> _isDiscount;
    /// The list as the document gives it, null included; it is written as the property reads.
    struct TacticList {
        using value_type = std::optional<std::vector<int>>;
        static std::vector<int> Default() { return {1}; }
        value_type Get() const { return held ? held : Default(); }
        TacticList& operator=(value_type value) {
            held = std::move(value);
            return *this;
        }
        value_type held;
    };

    Scrambled<int> m_AvailableTacticSlot{2};
    mutable TacticList m_AvailableTacticList;
};

/// A character's texts. Screens show the text table's entries, not the strings here. The document pairs each
/// language's name with its message.
class GameCharacterInfoMessageData {
public:
    CORVALLEN_SCRAMBLED_PROPERTY(int, IndexNumber, _indexNumber)
    CORVALLEN_SCRAMBLED_PROPERTY(int, GameCharacterNameIndex, m_GameCharacterNameIndex)    // The second name line.
    CORVALLEN_SCRAMBLED_PROPERTY(int, GameCharacterName2Index, m_GameCharacterName2Index)  // The name.
    CORVALLEN_SCRAMBLED_PROPERTY(int, GameCharacterDescription1Index, m_GameCharacterDescription1Index)
    CORVALLEN_SCRAMBLED_PROPERTY(int, GameCharacterDescription2Index, m_GameCharacterDescription2Index)  // The ability.
    LocalizedText GameCharacterName;
    LocalizedText GameCharacterMessage;
    RowText GameCharacterSpecialMessageKo;  // In Korean only.

    void Members(auto& visit) {
        visit("IndexNumber", _indexNumber);
        visit("GameCharacterNameIndex", m_GameCharacterNameIndex);
        visit("GameCharacterName2Index", m_GameCharacterName2Index);
        visit("GameCharacterDescription1Index", m_GameCharacterDescription1Index);
        visit("GameCharacterDescription2Index", m_GameCharacterDescription2Index);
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

private:
    Scrambled<int> _indexNumber;
    Scrambled<int> m_GameCharacterNameIndex;
    Scrambled<int> m_GameCharacterName2Index;
    Scrambled<int> m_GameCharacterDescription1Index;
    Scrambled<int> m_GameCharacterDescription2Index;
};

/// A character on sale until a due time.
class SaleCharacterInfo {
public:
    CORVALLEN_SCRAMBLED_PROPERTY(int, IndexNumber, _indexNumber)
    CORVALLEN_SCRAMBLED_PROPERTY(int, ValueType, _valueType)
    CORVALLEN_SCRAMBLED_PROPERTY(int, CharacterValue, _characterValue)
    CORVALLEN_SCRAMBLED_PROPERTY(int, CharacterPreviousValue, _characterPreviousValue)
    CORVALLEN_SCRAMBLED_PROPERTY(int, DueTime, _dueTime)
    CORVALLEN_SCRAMBLED_PROPERTY(bool, IsActive, _isActive)

    void Members(auto& visit) {
        visit("IndexNumber", _indexNumber);
        visit("ValueType", _valueType);
        visit("CharacterValue", _characterValue);
        visit("CharacterPreviousValue", _characterPreviousValue);
        visit("DueTime", _dueTime);
        visit("IsActive", _isActive);
    }

private:
    Scrambled<int> _indexNumber;
    Scrambled<int> _valueType;
    Scrambled<int> _characterValue;
    Scrambled<int> _characterPreviousValue;
    Scrambled<int> _dueTime;
    Scrambled<bool> _isActive;
};

}  // namespace corvallen
