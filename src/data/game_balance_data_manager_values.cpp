#include "data/game_balance_data_manager.h"
#include "data/keyed_rows.h"

namespace corvallen {
namespace {

/// For a row's ids into the text table, which these forms do not take.
constexpr int kNoText = 0;

}  // namespace

void GameBalanceDataManager::SetGameCharacterInfoBalance(int indexNumber, int valueType, int value, int previousValue,
                                                         bool isDiscount) {
    GameCharacterInfoBalance row;
    row.IndexNumber(indexNumber);
    row.ValueType(valueType);
    row.CharacterValue(value);
    row.CharacterPreviousValue(previousValue);
    row.IsDiscount(isDiscount);
    SetGameCharacterInfoBalance(row);
}

void GameBalanceDataManager::SetGameCharacterMessageData(
    int indexNumber, const RowText& gameCharacterNameEn, const RowText& gameCharacterMessageEn,
    const RowText& gameCharacterNameKo, const RowText& gameCharacterMessageKo, const RowText& gameCharacterNameHant,
    const RowText& gameCharacterMessageHant, const RowText& gameCharacterNameHans,
    const RowText& gameCharacterMessageHans, const RowText& gameCharacterNameJa, const RowText& gameCharacterMessageJa,
    const RowText& gameCharacterNameFr, const RowText& gameCharacterMessageFr,
    const RowText& GameCharacterSpecialMessageKo) {
    const LocalizedText name{gameCharacterNameEn,   gameCharacterNameKo, gameCharacterNameHant,
                             gameCharacterNameHans, gameCharacterNameJa, gameCharacterNameFr};
    const LocalizedText message{gameCharacterMessageEn,   gameCharacterMessageKo, gameCharacterMessageHant,
                                gameCharacterMessageHans, gameCharacterMessageJa, gameCharacterMessageFr};
    // The four ids into the text table stay unset.
    GameCharacterInfoMessageData row;
    row.IndexNumber(indexNumber);
    row.GameCharacterName = name;
    row.GameCharacterMessage = message;
    row.GameCharacterSpecialMessageKo = GameCharacterSpecialMessageKo;
    SetGameCharacterInfoMessageData(row);
}

void GameBalanceDataManager::SetGameItemBalance(int itemType, int valueType, int value, int previousValue,
                                                bool isDiscount) {
    SetGameItemBalance(RowOf<GameItemBalance>(itemType, valueType, value, previousValue, isDiscount));
}

void GameBalanceDataManager::SetGameItemMessageData(int itemType, const RowText& gameItemNameEn,
                                                    const RowText& gameItemMessageEn, const RowText& gameItemNameKo,
                                                    const RowText& gameItemMessageKo, const RowText& gameItemNameHant,
                                                    const RowText& gameItemMessageHant, const RowText& gameItemNameHans,
                                                    const RowText& gameItemMessageHans, const RowText& gameItemNameJa,
                                                    const RowText& gameItemMessageJa, const RowText& gameItemNameFr,
                                                    const RowText& gameItemMessageFr) {
    const LocalizedText name{gameItemNameEn,   gameItemNameKo, gameItemNameHant,
                             gameItemNameHans, gameItemNameJa, gameItemNameFr};
    const LocalizedText message{gameItemMessageEn,   gameItemMessageKo, gameItemMessageHant,
                                gameItemMessageHans, gameItemMessageJa, gameItemMessageFr};
    SetGameItemMessageData(RowOf<GameItemMessageData>(itemType, kNoText, kNoText, name, message));
}

void GameBalanceDataManager::SetGameEndMessageData(int indexNumber, const RowText& gameEndMessageEn,
                                                   const RowText& gameEndMessageKo, const RowText& gameEndMessageHant,
                                                   const RowText& gameEndMessageHans, const RowText& gameEndMessageJa,
                                                   const RowText& gameEndMessageFr) {
    const LocalizedText message{gameEndMessageEn,   gameEndMessageKo, gameEndMessageHant,
                                gameEndMessageHans, gameEndMessageJa, gameEndMessageFr};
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
    SetGameTipInfoMessageData(RowOf<GameTipInfoMessageData>(indexNumber, message));
}

void GameBalanceDataManager::SetPaymentGoldBuyInfoBalance(int index, int priceType, float price, int productType,
                                                          int product, int bonusPercent, int chocolateCount) {
    SetPaymentGoldBuyInfoBalance(
        RowOf<PaymentBuyInfoBalance>(index, priceType, price, productType, product, bonusPercent, chocolateCount));
}

void GameBalanceDataManager::SetPaymentJewelBuyInfoBalance(int index, int priceType, float price, int productType,
                                                           int product, int bonusPercent, int chocolateCount) {
    SetPaymentJewelBuyInfoBalance(
        RowOf<PaymentBuyInfoBalance>(index, priceType, price, productType, product, bonusPercent, chocolateCount));
}

void GameBalanceDataManager::SetPaymentJewelIOSBuyInfoBalance(int index, int priceType, float price, int productType,
                                                              int product, int bonusPercent, int chocolateCount) {
    SetPaymentJewelIOSBuyInfoBalance(
        RowOf<PaymentBuyInfoBalance>(index, priceType, price, productType, product, bonusPercent, chocolateCount));
}

void GameBalanceDataManager::SetPaymentTorpedoBuyInfoBalance(int index, int priceType, float price, int productType,
                                                             int product, int bonusPercent, int chocolateCount) {
    SetPaymentTorpedoBuyInfoBalance(
        RowOf<PaymentBuyInfoBalance>(index, priceType, price, productType, product, bonusPercent, chocolateCount));
}

void GameBalanceDataManager::SetGameSubmarineInfoBalance(int indexNumber, int grade, int valueType, int value,
                                                         int previousValue, bool isDiscount, int requiredAchievement) {
    SetGameSubmarineInfoBalance(RowOf<GameSubmarineInfoBalance>(indexNumber, grade, valueType, value, previousValue,
                                                                isDiscount, requiredAchievement));
}

void GameBalanceDataManager::SetGameSubmarineInfoMessageData(
    int indexNumber, const RowText& gameSubmarineNameEn, const RowText& gameSubmarineMessageEn,
    const RowText& gameSubmarineNameko, const RowText& gameSubmarineMessageKo, const RowText& gameSubmarineNameHant,
    const RowText& gameSubmarineMessageHant, const RowText& gameSubmarineNameHans,
    const RowText& gameSubmarineMessageHans, const RowText& gameSubmarineNameJa, const RowText& gameSubmarineMessageJa,
    const RowText& gameSubmarineNameFr, const RowText& gameSubmarineMessageFr) {
    const LocalizedText name{gameSubmarineNameEn,   gameSubmarineNameko, gameSubmarineNameHant,
                             gameSubmarineNameHans, gameSubmarineNameJa, gameSubmarineNameFr};
    const LocalizedText message{gameSubmarineMessageEn,   gameSubmarineMessageKo, gameSubmarineMessageHant,
                                gameSubmarineMessageHans, gameSubmarineMessageJa, gameSubmarineMessageFr};
    SetGameSubmarineInfoMessageData(RowOf<GameSubmarineInfoMessageData>(indexNumber, name, message));
}

void GameBalanceDataManager::SetGameSubmarineBulletInfoBalance(int submarine, int level, int valueType, int value,
                                                               int previousValue, bool isDiscount, int bulletType,
                                                               float delayTime, float damage, float speed,
                                                               float slowEffect) {
    SetGameSubmarineBulletInfoBalance(RowOf<GameSubmarineBulletInfoBalance>(submarine, level, valueType, value,
                                                                            previousValue, isDiscount, bulletType,
                                                                            delayTime, damage, speed, slowEffect));
}

void GameBalanceDataManager::SetGameSubmarineEnergyInfoBalance(int submarine, int level, int valueType, int value,
                                                               int previousValue, bool isDiscount, float energy,
                                                               float hitDamage) {
    SetGameSubmarineEnergyInfoBalance(RowOf<GameSubmarineEnergyInfoBalance>(
        submarine, level, valueType, value, previousValue, isDiscount, energy, hitDamage));
}

void GameBalanceDataManager::SetMidBossEnemyBalance(int indexNumber, int type, int initHealth, int weightHealth,
                                                    int attackNumber, int attackCount, float attackGap, int killScore,
                                                    const std::string& name, const std::string& description) {
    SetMidBossEnemyBalance(RowOf<MidBossEnemyBalance>(indexNumber, type, initHealth, weightHealth, attackNumber,
                                                      attackCount, attackGap, killScore, name, description));
}

void GameBalanceDataManager::SetBossEnemyBalance(int frontInitHealth, int frontWeightHealth, int headInitHealth,
                                                 int headWeightHealth, int legInitHealth, int legWeightHealth) {
    SetBossEnemyBalance(RowOf<BossEnemyBalance>(frontInitHealth, frontWeightHealth, headInitHealth, headWeightHealth,
                                                legInitHealth, legWeightHealth));
}

}  // namespace corvallen
