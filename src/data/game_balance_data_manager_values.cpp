/*
 * Lets callers store balance rows from loose values instead of building the row themselves. Each
 * method packs its arguments into one row and passes it on to the setter that takes a row, so the
 * choice of table and key stays in one place. Texts arrive per language in the fixed order
 * English, Korean, Hant, Hans, Japanese, French, and are gathered into one localized value before
 * the row is built. Nearly all of this works by position, so the order of the arguments is the
 * main thing to keep when editing.
 */
#include "data/game_balance_data_manager.h"
#include "data/keyed_rows.h"

namespace corvallen {
namespace {

/// For a row's ids into the text table, which these forms do not take.
constexpr int kNoText = 0;

}  // namespace

void GameBalanceDataManager::SetGameCharacterInfoBalance(int indexNumber, int valueType, int characterValue,
                                                         int characterPreviousValue, bool isDiscount) {
    // The row is filled column by column here, so each value is tied to its column by name and not
    // by position. A column not named keeps the value it was constructed with.
    GameCharacterInfoBalance row;
    row.IndexNumber(indexNumber);
    row.ValueType(valueType);
    row.CharacterValue(characterValue);
    row.CharacterPreviousValue(characterPreviousValue);
    row.IsDiscount(isDiscount);
    // One argument of the row type selects the other overload, so this does not call itself.
    SetGameCharacterInfoBalance(row);
}

void GameBalanceDataManager::SetGameCharacterMessageData(
    int indexNumber, const RowText& gameCharacterNameEn, const RowText& gameCharacterMessageEn,
    const RowText& gameCharacterNameKo, const RowText& gameCharacterMessageKo, const RowText& gameCharacterNameHant,
    const RowText& gameCharacterMessageHant, const RowText& gameCharacterNameHans,
    const RowText& gameCharacterMessageHans, const RowText& gameCharacterNameJa, const RowText& gameCharacterMessageJa,
    const RowText& gameCharacterNameFr, const RowText& gameCharacterMessageFr,
    const RowText& GameCharacterSpecialMessageKo) {
    // The twelve texts go in as name and message pairs, one pair per language: the first two are
    // English, the next two Korean, and so on to French. They share one type, so a swapped pair
    // would compile and put a message where a name belongs. The result is split into one localized
    // name and one localized message.
    const auto [name, message] = NameAndMessageOf(
        {gameCharacterNameEn, gameCharacterMessageEn, gameCharacterNameKo, gameCharacterMessageKo,
         gameCharacterNameHant, gameCharacterMessageHant, gameCharacterNameHans, gameCharacterMessageHans,
         gameCharacterNameJa, gameCharacterMessageJa, gameCharacterNameFr, gameCharacterMessageFr});
    // The four ids into the text table stay unset.
    GameCharacterInfoMessageData row;
    // Number columns are set by calling them with the value, while the text columns below are
    // plainly assigned.
    row.IndexNumber(indexNumber);
    row.GameCharacterName = name;
    row.GameCharacterMessage = message;
    // Only Korean is taken for this text; GetGameCharacterSpecialMessage repeats it for the other
    // languages when reading.
    row.GameCharacterSpecialMessageKo = GameCharacterSpecialMessageKo;
    // The row setter has a slightly different name, with Info in it, so this is a call to another
    // method and not to an overload.
    SetGameCharacterInfoMessageData(row);
}

void GameBalanceDataManager::SetGameItemBalance(int itemType, int valueType, int itemValue, int itemPreviousValue,
                                                bool isDiscount) {
    // RowOf takes the values by position. The first four are all ints, so exchanging, say,
    // itemValue and itemPreviousValue would still compile and show the old price as the current
    // one.
    SetGameItemBalance(RowOf<GameItemBalance>(itemType, valueType, itemValue, itemPreviousValue, isDiscount));
}

void GameBalanceDataManager::SetGameItemMessageData(int itemType, const RowText& gameItemNameEn,
                                                    const RowText& gameItemMessageEn, const RowText& gameItemNameKo,
                                                    const RowText& gameItemMessageKo, const RowText& gameItemNameHant,
                                                    const RowText& gameItemMessageHant, const RowText& gameItemNameHans,
                                                    const RowText& gameItemMessageHans, const RowText& gameItemNameJa,
                                                    const RowText& gameItemMessageJa, const RowText& gameItemNameFr,
                                                    const RowText& gameItemMessageFr) {
    // The same alternation of name and message, and the same language order, as for the
    // characters.
    const auto [name, message] = NameAndMessageOf(
        {gameItemNameEn, gameItemMessageEn, gameItemNameKo, gameItemMessageKo, gameItemNameHant, gameItemMessageHant,
         gameItemNameHans, gameItemMessageHans, gameItemNameJa, gameItemMessageJa, gameItemNameFr, gameItemMessageFr});
    // The two kNoText values fill the id columns that come between the item type and the texts.
    // Leaving them out would shift name and message into the wrong positions.
    SetGameItemMessageData(RowOf<GameItemMessageData>(itemType, kNoText, kNoText, name, message));
}

void GameBalanceDataManager::SetGameEndMessageData(int indexNumber, const RowText& gameEndMessageEn,
                                                   const RowText& gameEndMessageKo, const RowText& gameEndMessageHant,
                                                   const RowText& gameEndMessageHans, const RowText& gameEndMessageJa,
                                                   const RowText& gameEndMessageFr) {
    // There is a single text per language here, so the localized value is built directly. Its
    // order is English, Korean, Hant, Hans, Japanese, French, and the compiler cannot tell one
    // language from another.
    const LocalizedText message{gameEndMessageEn,   gameEndMessageKo, gameEndMessageHant,
                                gameEndMessageHans, gameEndMessageJa, gameEndMessageFr};
    // indexNumber is what the random pick looks for, so new messages should continue the numbering
    // from 1 without a gap.
    SetGameEndMessageData(RowOf<GameEndMessageData>(indexNumber, message));
}

void GameBalanceDataManager::SetGameTipInfoMessageData(int indexNumber, const RowText& gameTipMessageEn,
                                                       const RowText& gameTipMessageKo,
                                                       const RowText& gameTipMessageHant,
                                                       const RowText& gameTipMessageHans,
                                                       const RowText& gameTipMessageJa,
                                                       const RowText& gameTipMessageFr) {
    const LocalizedText message{gameTipMessageEn,   gameTipMessageKo, gameTipMessageHant,
                                gameTipMessageHans, gameTipMessageJa, gameTipMessageFr};
    // As with the end messages, the number given here decides whether a random draw can reach the
    // tip.
    SetGameTipInfoMessageData(RowOf<GameTipInfoMessageData>(indexNumber, message));
}

void GameBalanceDataManager::SetPaymentGoldBuyInfoBalance(int paymentItemIndex, int paymentItemValueType,
                                                          float paymentItemValue, int productValueType,
                                                          int productValue, int bonusPercent, int chocolateCount) {
    // What is paid comes first, as a type and a float value, and then what is received, as a type
    // and an int value. The bonus percentage and the chocolate count are stored as given; nothing
    // is added to productValue here. The other three payment methods use the same order and differ
    // only in the table they end up in.
    SetPaymentGoldBuyInfoBalance(RowOf<PaymentBuyInfoBalance>(paymentItemIndex, paymentItemValueType, paymentItemValue,
                                                              productValueType, productValue, bonusPercent,
                                                              chocolateCount));
}

void GameBalanceDataManager::SetPaymentJewelBuyInfoBalance(int paymentItemIndex, int paymentItemValueType,
                                                           float paymentItemValue, int productValueType,
                                                           int productValue, int bonusPercent, int chocolateCount) {
    // Builds the same kind of row as the gold form, so the method called here is all that makes it
    // a jewel offer.
    SetPaymentJewelBuyInfoBalance(RowOf<PaymentBuyInfoBalance>(paymentItemIndex, paymentItemValueType, paymentItemValue,
                                                               productValueType, productValue, bonusPercent,
                                                               chocolateCount));
}

void GameBalanceDataManager::SetPaymentJewelIOSBuyInfoBalance(int paymentItemIndex, int paymentItemValueType,
                                                              float paymentItemValue, int productValueType,
                                                              int productValue, int bonusPercent, int chocolateCount) {
    // iOS jewel offers are kept apart from the other jewel offers. Storing one here leaves the row
    // with the same paymentItemIndex in the plain jewel table untouched.
    SetPaymentJewelIOSBuyInfoBalance(RowOf<PaymentBuyInfoBalance>(paymentItemIndex, paymentItemValueType,
                                                                  paymentItemValue, productValueType, productValue,
                                                                  bonusPercent, chocolateCount));
}

void GameBalanceDataManager::SetPaymentTorpedoBuyInfoBalance(int paymentItemIndex, int paymentItemValueType,
                                                             float paymentItemValue, int productValueType,
                                                             int productValue, int bonusPercent, int chocolateCount) {
    // Torpedo offers have a table of their own too, so their numbering need not avoid the numbers
    // of gold or jewel offers.
    SetPaymentTorpedoBuyInfoBalance(RowOf<PaymentBuyInfoBalance>(paymentItemIndex, paymentItemValueType,
                                                                 paymentItemValue, productValueType, productValue,
                                                                 bonusPercent, chocolateCount));
}

void GameBalanceDataManager::SetGameSubmarineInfoBalance(int indexNumber, int submarineGrade, int valueType,
                                                         int submarineValue, int submarinePreviousValue,
                                                         bool isDiscount, int _requiredAchievement) {
    // The grade stands between the index and the value type, a place where the character and item
    // rows have nothing. The required achievement goes last, after the discount flag.
    SetGameSubmarineInfoBalance(RowOf<GameSubmarineInfoBalance>(indexNumber, submarineGrade, valueType, submarineValue,
                                                                submarinePreviousValue, isDiscount,
                                                                _requiredAchievement));
}

void GameBalanceDataManager::SetGameSubmarineInfoMessageData(
    int indexNumber, const RowText& gameSubmarineNameEn, const RowText& gameSubmarineMessageEn,
    const RowText& gameSubmarineNameko, const RowText& gameSubmarineMessageKo, const RowText& gameSubmarineNameHant,
    const RowText& gameSubmarineMessageHant, const RowText& gameSubmarineNameHans,
    const RowText& gameSubmarineMessageHans, const RowText& gameSubmarineNameJa, const RowText& gameSubmarineMessageJa,
    const RowText& gameSubmarineNameFr, const RowText& gameSubmarineMessageFr) {
    // Twelve texts in name and message pairs again, with the languages in the same order as for
    // characters and items.
    const auto [name, message] = NameAndMessageOf(
        {gameSubmarineNameEn, gameSubmarineMessageEn, gameSubmarineNameko, gameSubmarineMessageKo,
         gameSubmarineNameHant, gameSubmarineMessageHant, gameSubmarineNameHans, gameSubmarineMessageHans,
         gameSubmarineNameJa, gameSubmarineMessageJa, gameSubmarineNameFr, gameSubmarineMessageFr});
    // Name and message directly follow the index. Unlike item texts, this row takes no kNoText
    // values in between.
    SetGameSubmarineInfoMessageData(RowOf<GameSubmarineInfoMessageData>(indexNumber, name, message));
}

void GameBalanceDataManager::SetGameSubmarineBulletInfoBalance(int submarineIndexNumber, int bulletIndexNumber,
                                                               int valueType, int bulletValue, int bulletPreviousValue,
                                                               bool isDiscount, int bulletType, float bulletDelayTime,
                                                               float bulletDamage, float bulletSpeed,
                                                               float sloweffect) {
    // The first two values form the key, submarine before bullet. Swapped, bullet 3 of submarine 2
    // would be stored as bullet 2 of submarine 3. The last four are floats in the order delay,
    // damage, speed and slow effect, and they too can be exchanged without a compile error.
    SetGameSubmarineBulletInfoBalance(RowOf<GameSubmarineBulletInfoBalance>(
        submarineIndexNumber, bulletIndexNumber, valueType, bulletValue, bulletPreviousValue, isDiscount, bulletType,
        bulletDelayTime, bulletDamage, bulletSpeed, sloweffect));
}

void GameBalanceDataManager::SetGameSubmarineEnergyInfoBalance(int submarineIndexNumber, int level, int valueType,
                                                               int costvalue, int costpreviousvalue, bool isDiscount,
                                                               float energyamount, float _hitdamageamount) {
    // The key is again the first two values, submarine and then energy level, so one call
    // describes one level. A submarine with five levels needs five calls.
    SetGameSubmarineEnergyInfoBalance(RowOf<GameSubmarineEnergyInfoBalance>(submarineIndexNumber, level, valueType,
                                                                            costvalue, costpreviousvalue, isDiscount,
                                                                            energyamount, _hitdamageamount));
}

void GameBalanceDataManager::SetMidBossEnemyBalance(int indexNumber, int midBossType, int midBossEnemyInitHealth,
                                                    int midBossEnemyWeightHealth, int midBossEnemyAttackNumber,
                                                    int midBossEnemyAttackCount, float midBossEnemyAttackGap,
                                                    int midBossEnemyKillScore, const std::string& midbossname,
                                                    const std::string& midbossdescription) {
    // The eight numbers before the two strings are ints apart from the attack gap, which is a
    // float. The name comes before the description, and both are single strings with no language
    // variants.
    SetMidBossEnemyBalance(RowOf<MidBossEnemyBalance>(
        indexNumber, midBossType, midBossEnemyInitHealth, midBossEnemyWeightHealth, midBossEnemyAttackNumber,
        midBossEnemyAttackCount, midBossEnemyAttackGap, midBossEnemyKillScore, midbossname, midbossdescription));
}

void GameBalanceDataManager::SetBossEnemyBalance(int bossEnemyFrontInitHealth, int bossEnemyFrontWeightHealth,
                                                 int bossEnemyHeadInitHealth, int bossEnemyHeadWeightHealth,
                                                 int bossEnemyLegInitHealth, int bossEnemyLegWeightHealth) {
    // No index is among these values, unlike for the mid bosses. The six ints are three pairs, for
    // front, head and leg, each with the initial health before the weight health.
    SetBossEnemyBalance(RowOf<BossEnemyBalance>(bossEnemyFrontInitHealth, bossEnemyFrontWeightHealth,
                                                bossEnemyHeadInitHealth, bossEnemyHeadWeightHealth,
                                                bossEnemyLegInitHealth, bossEnemyLegWeightHealth));
}

}  // namespace corvallen
