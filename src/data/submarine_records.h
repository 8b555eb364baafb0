/*
 * Holds what submarines, their bullets and energy, pets and sub-weapons cost, do and are called,
 * as passive records with public fields. Each record names its fields once more, through
 * CORVALLEN_RECORD or a hand-written Members, so that code reading or writing a document can match
 * them by name. Nothing here joins or checks records: a bullet or energy record points to its
 * submarine by SubmarineIndexNumber alone, and the caller has to look it up. Numbers and flags are
 * Scrambled, while texts and lists are plain.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/localized_text.h"
#include "engine/json/record.h"
#include "foundation/scrambled.h"

namespace corvallen {

/// A submarine on sale until a due time.
struct SaleSubmarineInfo {
    // The first five fields are those of GameSubmarineInfoBalance, so a sale carries its own price
    // and leaves the listed one untouched.
    Scrambled<int> IndexNumber;
    Scrambled<int> SubmarineGrade;
    Scrambled<int> ValueType;
    Scrambled<int> SubmarineValue;
    Scrambled<int> SubmarinePreviousValue;
    Scrambled<int> DueTime;
    // Stored apart from DueTime, and nothing here clears it when that time passes, so the two can
    // disagree.
    Scrambled<bool> IsActive;

    // The macro knows just the fields named here, so a new field has to be added to this list as
    // well as declared.
    CORVALLEN_RECORD(IndexNumber, SubmarineGrade, ValueType, SubmarineValue, SubmarinePreviousValue, DueTime, IsActive)
};

/// A submarine's price.
struct GameSubmarineInfoBalance {
    Scrambled<int> IndexNumber;
    Scrambled<int> SubmarineGrade;
    Scrambled<int> ValueType;
    Scrambled<int> SubmarineValue;
    Scrambled<int> SubmarinePreviousValue;
    // Stored, not worked out from the two values: 80 with a previous 100 and a false flag is kept
    // exactly so. Whoever fills the record keeps the three in step.
    Scrambled<bool> IsDiscount;
    Scrambled<int> RequiredAchievement;

    CORVALLEN_RECORD(IndexNumber, SubmarineGrade, ValueType, SubmarineValue, SubmarinePreviousValue, IsDiscount,
                     RequiredAchievement)
};

/// A submarine's name and description.
struct GameSubmarineInfoMessageData {
    Scrambled<int> IndexNumber;
    LocalizedText GameSubmarineName;
    LocalizedText GameSubmarineMessage;

    /// The document pairs each language's name with its description.
    void Members(auto& visit) {
        // Written by hand because a LocalizedText holds one text in several languages, while the
        // document has a separate key for each text and language: GameSubmarineName.Ko is found
        // under GameSubmarineNameKo. The strings are the document's keys, so changing one cuts the
        // field off from existing documents.
        visit("IndexNumber", IndexNumber);
        visit("GameSubmarineNameEn", GameSubmarineName.En);
        visit("GameSubmarineMessageEn", GameSubmarineMessage.En);
        visit("GameSubmarineNameKo", GameSubmarineName.Ko);
        visit("GameSubmarineMessageKo", GameSubmarineMessage.Ko);
        visit("GameSubmarineNameHant", GameSubmarineName.Hant);
        visit("GameSubmarineMessageHant", GameSubmarineMessage.Hant);
        visit("GameSubmarineNameHans", GameSubmarineName.Hans);
        visit("GameSubmarineMessageHans", GameSubmarineMessage.Hans);
        visit("GameSubmarineNameJa", GameSubmarineName.Ja);
        visit("GameSubmarineMessageJa", GameSubmarineMessage.Ja);
        // A further language needs two such lines, one for the name and one for the description.
        visit("GameSubmarineNameFr", GameSubmarineName.Fr);
        visit("GameSubmarineMessageFr", GameSubmarineMessage.Fr);
    }
};

/// A submarine's bullet at one level, which is BulletIndexNumber.
struct GameSubmarineBulletInfoBalance {
    // Identifies a record only together with BulletIndexNumber: level 3 of submarine 2 and level 3
    // of submarine 5 are separate records.
    Scrambled<int> SubmarineIndexNumber;
    Scrambled<int> BulletIndexNumber;
    Scrambled<int> ValueType;
    Scrambled<int> BulletValue;
    Scrambled<int> BulletPreviousValue;
    Scrambled<bool> IsDiscount;
    Scrambled<int> BulletType;
    Scrambled<float> BulletDelayTime;
    Scrambled<float> BulletDamage;
    Scrambled<float> BulletSpeed;
    // Starts at 1, where the other numbers read 0 until set.
    Scrambled<float> SlowEffect{1};

    CORVALLEN_RECORD(SubmarineIndexNumber, BulletIndexNumber, ValueType, BulletValue, BulletPreviousValue, IsDiscount,
                     BulletType, BulletDelayTime, BulletDamage, BulletSpeed, SlowEffect)
};

/// A submarine's energy at one level.
struct GameSubmarineEnergyInfoBalance {
    Scrambled<int> SubmarineIndexNumber;
    // A fresh record stands at level 1, unlike GamePetBalance, whose Level starts at 0.
    Scrambled<int> EnergyLevel{1};
    Scrambled<int> ValueType;
    Scrambled<int> CostValue;
    Scrambled<int> CostPreviousValue;
    Scrambled<bool> IsDiscount;
    Scrambled<float> EnergyAmount;
    Scrambled<float> HitDamageAmount;

    CORVALLEN_RECORD(SubmarineIndexNumber, EnergyLevel, ValueType, CostValue, CostPreviousValue, IsDiscount,
                     EnergyAmount, HitDamageAmount)
};

/// A pet at one level.
struct GamePetBalance {
    Scrambled<int> IndexNumber;
    Scrambled<int> PetType;
    Scrambled<int> Level;
    Scrambled<float> BulletDelayTime;
    Scrambled<float> BulletDamage;
    Scrambled<float> EffectDuration;
    Scrambled<float> ItemEffectDuration;
    std::optional<std::vector<int>> ItemSpawnIndexList;  // Absent, not empty, when the document leaves it out.
    // Can be absent while ItemSpawnIndexList is present, and their lengths are not compared here,
    // so both need a check before they are walked together.
    std::optional<std::vector<int>> ItemSpawnProbabilityList;

    CORVALLEN_RECORD(IndexNumber, PetType, Level, BulletDelayTime, BulletDamage, EffectDuration, ItemEffectDuration,
                     ItemSpawnIndexList, ItemSpawnProbabilityList)
};

/// A pet's rank and texts.
struct GamePetDescription {
    Scrambled<int> IndexNumber;
    Scrambled<int> Rank;
    // One plain string in a single language, unlike the submarine texts.
    std::string PetName;
    std::string PetDescription;

    CORVALLEN_RECORD(IndexNumber, Rank, PetName, PetDescription)
};

/// What a sub-weapon adds to its submarine.
struct GameSubweaponBalance {
    Scrambled<int> IndexNumber;
    Scrambled<float> BulletDelayTime;
    Scrambled<float> BulletDamage;
    Scrambled<float> MagnetTime;
    Scrambled<float> DoubleScoreTime;
    Scrambled<float> BoosterTime;
    Scrambled<float> PowerShotTime;
    // The probabilities are whole numbers, so 2.5 would have to become 2 or 3.
    Scrambled<int> BigGoldProbability;
    Scrambled<int> SpecialAttackMissileProbability;
    Scrambled<int> SpecialAttackLaserProbability;
    Scrambled<int> EnergyItemProbability;

    CORVALLEN_RECORD(IndexNumber, BulletDelayTime, BulletDamage, MagnetTime, DoubleScoreTime, BoosterTime,
                     PowerShotTime, BigGoldProbability, SpecialAttackMissileProbability, SpecialAttackLaserProbability,
                     EnergyItemProbability)
};

/// A sub-weapon's own shots.
struct GameSubweaponAttackBalance {
    Scrambled<int> IndexNumber;
    Scrambled<int> SubweaponGrade;
    Scrambled<int> SubweaponType;
    Scrambled<int> BulletType;
    // The sub-weapon's own delay and damage; the fields of the same names in GameSubweaponBalance
    // apply to the submarine.
    Scrambled<float> BulletDelayTime;
    Scrambled<float> BulletDamage;
    Scrambled<float> BulletSpeed;

    CORVALLEN_RECORD(IndexNumber, SubweaponGrade, SubweaponType, BulletType, BulletDelayTime, BulletDamage, BulletSpeed)
};

/// The price of another sub-weapon slot.
struct GameSubweaponSlotBalance {
    // No field tells which slot this prices, so that must come from where the record is kept.
    Scrambled<int> ValueType;
    Scrambled<int> SlotValue;
    Scrambled<int> SlotPreviousValue;
    Scrambled<bool> IsDiscount;

    CORVALLEN_RECORD(ValueType, SlotValue, SlotPreviousValue, IsDiscount)
};

/// The price of a sub-weapon.
struct GameSubweaponPurchaseBalance {
    Scrambled<int> ValueType;
    Scrambled<int> PurchaseValue;
    Scrambled<int> PurchasePreviousValue;
    Scrambled<bool> IsDiscount;

    CORVALLEN_RECORD(ValueType, PurchaseValue, PurchasePreviousValue, IsDiscount)
};

}  // namespace corvallen
