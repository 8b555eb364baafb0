/*
 * Reads and writes the in-memory game balance tables by key. Each getter hands FindRow a list, a
 * pointer to the key column and the wanted number, and returns the row by value, so callers hold a
 * copy and not a place in the table. Each setter hands UpsertRow the list, the row and the key
 * column, and the key is read out of the row itself. A getter and a setter for the same table must
 * name the same list and the same key columns, or a row would be stored under one key and looked
 * up under another.
 */
#include "data/game_balance_data_manager.h"
#include "data/keyed_rows.h"

namespace corvallen {

// A number that no row carries yields a row of defaults and not an error, which holds for the
// other getters below too. Changing the returned row leaves the table as it was; the change has to
// go back through SetStageData.
StageData GameBalanceDataManager::GetStageData(int index) const {
    return FindRow(_stageDataList, &StageData::Index, index);
}

StageWaveData GameBalanceDataManager::GetStageWaveData(int index) const {
    return FindRow(_stageWaveDataList, &StageWaveData::Index, index);
}

StageEnemyData GameBalanceDataManager::GetStageEnemyData(int index) const {
    return FindRow(_stageEnemyDataList, &StageEnemyData::Index, index);
}

StageItemData GameBalanceDataManager::GetStageItemData(int index) const {
    // This list lacks the List suffix that the spawn table beside it has. SetStageItemData writes
    // to the same member, so the two must be renamed together.
    return FindRow(m_StageItemData, &StageItemData::Index, index);
}

StageItemSpawnData GameBalanceDataManager::GetStageItemSpawnData(int index) const {
    return FindRow(m_StageItemSpawnDataList, &StageItemSpawnData::Index, index);
}

ShipStatInfo GameBalanceDataManager::GetShipStatInfo(int index, int level) const {
    // The key has two parts, and a row matches only if both do: index 3 with level 5 skips the row
    // for ship 3 at level 4. Each column pointer is followed by its own value. Both values are
    // ints, so swapping them would still compile and look up ship 5 at level 3.
    return FindRow(_shipStatInfoList, &ShipStatInfo::ShipIndex, index, &ShipStatInfo::ShipLevel, level);
}

SubShipStatInfo GameBalanceDataManager::GetSubShipStatInfo(int index, int level) const {
    // Sub ships have their own list, so the same index and level here may name something quite
    // unlike the row GetShipStatInfo finds.
    return FindRow(m_SubShipStatInfoList, &SubShipStatInfo::ShipIndex, index, &SubShipStatInfo::ShipLevel, level);
}

ShipDescriptionInfo GameBalanceDataManager::GetShipDescriptionInfo(int index) const {
    return FindRow(_shipDescriptionInfoList, &ShipDescriptionInfo::ShipIndex, index);
}

// Searches the same list as GetShipDescriptionInfo but matches the display column. The two numbers
// are not interchangeable: to go from a display position to a ship, read ShipIndex from the row
// returned here and use that for the other lookups.
ShipDescriptionInfo GameBalanceDataManager::GetShipDescriptionInfoByDisplayIndex(int index) const {
    return FindRow(_shipDescriptionInfoList, &ShipDescriptionInfo::ShipDisplayIndex, index);
}

SubShipDescriptionInfo GameBalanceDataManager::GetSubShipDescriptionInfo(int index) const {
    return FindRow(m_SubShipDescriptionInfoList, &SubShipDescriptionInfo::ShipIndex, index);
}

SubShipTacTic GameBalanceDataManager::GetSubShipTactic(int index) const {
    return FindRow(m_SubShipTactic, &SubShipTacTic::Index, index);
}

SubShipGachaData GameBalanceDataManager::GetSubShipGachaData(int index) const {
    return FindRow(m_SubShipGachaDataList, &SubShipGachaData::Index, index);
}

// Prices and texts of a character live in two lists joined only by IndexNumber. This one has the
// value columns; GetGameCharacterInfoMessage has the texts.
GameCharacterInfoBalance GameBalanceDataManager::GetGameCharacterInfoBalance(int indexNumber) const {
    return FindRow(_gameCharacterInfoBalanceList, &GameCharacterInfoBalance::IndexNumber, indexNumber);
}

// The character text getters that take a language code start from this whole row and then pick a
// column. For an unknown number they therefore work on the texts of a default row.
GameCharacterInfoMessageData GameBalanceDataManager::GetGameCharacterInfoMessage(int _index) const {
    return FindRow(_gameCharacterInfoMessageDataList, &GameCharacterInfoMessageData::IndexNumber, _index);
}

SaleCharacterInfo GameBalanceDataManager::GetSaleCharacterInfoBalance(int indexNumber) const {
    return FindRow(_saleCharacterInfoList, &SaleCharacterInfo::IndexNumber, indexNumber);
}

GameItemBalance GameBalanceDataManager::GetGameItemBalance(int itemType) const {
    return FindRow(_gameItemBalanceList, &GameItemBalance::ItemType, itemType);
}

// This overload returns the whole row, with the texts for every language. The overload that also
// takes a language code calls it and returns just one text.
GameItemMessageData GameBalanceDataManager::GetGameItemMessage(int itemType) const {
    return FindRow(_gameItemMessageDataList, &GameItemMessageData::ItemType, itemType);
}

// Gives the mission type and the required number from which GetAchievementInfoMessage builds its
// text.
AchievementInfoData GameBalanceDataManager::GetAchievementInfoData(int index) const {
    return FindRow(_achievementInfoDataList, &AchievementInfoData::IndexNumber, index);
}

// The gold, jewel, iOS jewel and torpedo tables share one row type and one key column. The
// compiler cannot notice a wrong list here, and the same paymentItemIndex may occur in several of
// them.
PaymentBuyInfoBalance GameBalanceDataManager::GetPaymentGoldBuyInfoBalance(int paymentItemIndex) const {
    return FindRow(_paymentGoldBuyInfoBalanceList, &PaymentBuyInfoBalance::PaymentItemIndex, paymentItemIndex);
}

PaymentBuyInfoBalance GameBalanceDataManager::GetPaymentJewelBuyInfoBalance(int paymentItemIndex) const {
    return FindRow(_paymentJewelBuyInfoBalanceList, &PaymentBuyInfoBalance::PaymentItemIndex, paymentItemIndex);
}

PaymentBuyInfoBalance GameBalanceDataManager::GetPaymentJewelIOSBuyInfoBalance(int paymentItemIndex) const {
    return FindRow(_paymentJewelIOSBuyInfoBalanceList, &PaymentBuyInfoBalance::PaymentItemIndex, paymentItemIndex);
}

PaymentBuyInfoBalance GameBalanceDataManager::GetPaymentTorpedoBuyInfoBalance(int paymentItemIndex) const {
    return FindRow(_paymentTorpedoBuyInfoBalanceList, &PaymentBuyInfoBalance::PaymentItemIndex, paymentItemIndex);
}

SaleSubmarineInfo GameBalanceDataManager::GetSaleSubmarineInfoBalance(int indexNumber) const {
    return FindRow(_saleSubmarineInfoList, &SaleSubmarineInfo::IndexNumber, indexNumber);
}

GameSubmarineInfoBalance GameBalanceDataManager::GetGameSubmarineInfoBalance(int indexNumber) const {
    return FindRow(_gameSubmarineInfoBalanceList, &GameSubmarineInfoBalance::IndexNumber, indexNumber);
}

GameSubmarineBulletInfoBalance GameBalanceDataManager::GetGameSubmarineBulletInfoBalance(int submarineIndexNumber,
                                                                                         int bulletIndexNumber) const {
    // Bullets are numbered within a submarine, so bullet 1 of submarine 2 and bullet 1 of
    // submarine 4 are separate rows. The bullet number alone would not tell them apart.
    return FindRow(_gameSubmarineBulletInfoBalanceList, &GameSubmarineBulletInfoBalance::SubmarineIndexNumber,
                   submarineIndexNumber, &GameSubmarineBulletInfoBalance::BulletIndexNumber, bulletIndexNumber);
}

GameSubmarineEnergyInfoBalance GameBalanceDataManager::GetGameSubmarineEnergyInfoBalance(int submarineIndexNumber,
                                                                                         int level) const {
    return FindRow(_gameSubmarineEnergyInfoBalanceList, &GameSubmarineEnergyInfoBalance::SubmarineIndexNumber,
                   submarineIndexNumber, &GameSubmarineEnergyInfoBalance::EnergyLevel, level);
}

MidBossEnemyBalance GameBalanceDataManager::GetMidBossEnemyBalance(int indexNumber) const {
    return FindRow(_midBossEnemyBalanceList, &MidBossEnemyBalance::IndexNumber, indexNumber);
}

// Takes no separate index: row.Index decides where the row belongs, so it must be filled in before
// the call.
void GameBalanceDataManager::SetStageData(const StageData& row) {
    UpsertRow(_stageDataList, row, &StageData::Index);
}

void GameBalanceDataManager::SetStageWaveData(const StageWaveData& row) {
    UpsertRow(_stageWaveDataList, row, &StageWaveData::Index);
}

void GameBalanceDataManager::SetStageEnemyData(const StageEnemyData& row) {
    UpsertRow(_stageEnemyDataList, row, &StageEnemyData::Index);
}

void GameBalanceDataManager::SetStageItemData(const StageItemData& row) {
    UpsertRow(m_StageItemData, row, &StageItemData::Index);
}

void GameBalanceDataManager::SetStageItemSpawnData(const StageItemSpawnData& row) {
    UpsertRow(m_StageItemSpawnDataList, row, &StageItemSpawnData::Index);
}

void GameBalanceDataManager::SetShipStatInfo(const ShipStatInfo& row) {
    // Both columns are needed as the key. With ShipIndex alone, the rows for levels 1 and 2 of one
    // ship would count as the same row.
    UpsertRow(_shipStatInfoList, row, &ShipStatInfo::ShipIndex, &ShipStatInfo::ShipLevel);
}

void GameBalanceDataManager::SetSubShipStatInfo(const SubShipStatInfo& row) {
    UpsertRow(m_SubShipStatInfoList, row, &SubShipStatInfo::ShipIndex, &SubShipStatInfo::ShipLevel);
}

void GameBalanceDataManager::SetSubShipDescriptionInfo(const SubShipDescriptionInfo& row) {
    UpsertRow(m_SubShipDescriptionInfoList, row, &SubShipDescriptionInfo::ShipIndex);
}

void GameBalanceDataManager::SetSubShipTactic(const SubShipTacTic& row) {
    UpsertRow(m_SubShipTactic, row, &SubShipTacTic::Index);
}

void GameBalanceDataManager::SetSubShipGachaData(const SubShipGachaData& row) {
    UpsertRow(m_SubShipGachaDataList, row, &SubShipGachaData::Index);
}

void GameBalanceDataManager::SetGameCharacterInfoBalance(const GameCharacterInfoBalance& row) {
    UpsertRow(_gameCharacterInfoBalanceList, row, &GameCharacterInfoBalance::IndexNumber);
}

void GameBalanceDataManager::SetGameCharacterInfoMessageData(const GameCharacterInfoMessageData& row) {
    UpsertRow(_gameCharacterInfoMessageDataList, row, &GameCharacterInfoMessageData::IndexNumber);
}

void GameBalanceDataManager::SetGameItemBalance(const GameItemBalance& row) {
    UpsertRow(_gameItemBalanceList, row, &GameItemBalance::ItemType);
}

void GameBalanceDataManager::SetGameItemMessageData(const GameItemMessageData& row) {
    UpsertRow(_gameItemMessageDataList, row, &GameItemMessageData::ItemType);
}

void GameBalanceDataManager::SetGameEndMessageData(const GameEndMessageData& row) {
    // GetRandomGameEndMessage draws a number counted from 1 and looks it up in this column, so
    // rows should be numbered 1, 2, 3 and on without gaps.
    UpsertRow(_gameEndMessageDataList, row, &GameEndMessageData::IndexNumber);
}

void GameBalanceDataManager::SetGameTipInfoMessageData(const GameTipInfoMessageData& row) {
    // Tips are drawn in the same way as end messages, so the same unbroken numbering from 1
    // applies.
    UpsertRow(_gameTipInfoMessageDataList, row, &GameTipInfoMessageData::IndexNumber);
}

void GameBalanceDataManager::SetPaymentGoldBuyInfoBalance(const PaymentBuyInfoBalance& row) {
    UpsertRow(_paymentGoldBuyInfoBalanceList, row, &PaymentBuyInfoBalance::PaymentItemIndex);
}

void GameBalanceDataManager::SetPaymentJewelBuyInfoBalance(const PaymentBuyInfoBalance& row) {
    UpsertRow(_paymentJewelBuyInfoBalanceList, row, &PaymentBuyInfoBalance::PaymentItemIndex);
}

void GameBalanceDataManager::SetPaymentJewelIOSBuyInfoBalance(const PaymentBuyInfoBalance& row) {
    UpsertRow(_paymentJewelIOSBuyInfoBalanceList, row, &PaymentBuyInfoBalance::PaymentItemIndex);
}

void GameBalanceDataManager::SetPaymentTorpedoBuyInfoBalance(const PaymentBuyInfoBalance& row) {
    UpsertRow(_paymentTorpedoBuyInfoBalanceList, row, &PaymentBuyInfoBalance::PaymentItemIndex);
}

void GameBalanceDataManager::SetGameSubmarineInfoBalance(const GameSubmarineInfoBalance& row) {
    UpsertRow(_gameSubmarineInfoBalanceList, row, &GameSubmarineInfoBalance::IndexNumber);
}

void GameBalanceDataManager::SetGameSubmarineInfoMessageData(const GameSubmarineInfoMessageData& row) {
    UpsertRow(_gameSubmarineInfoMessageDataList, row, &GameSubmarineInfoMessageData::IndexNumber);
}

void GameBalanceDataManager::SetGameSubmarineBulletInfoBalance(const GameSubmarineBulletInfoBalance& row) {
    // The same pair of columns as in GetGameSubmarineBulletInfoBalance, in the same order.
    UpsertRow(_gameSubmarineBulletInfoBalanceList, row, &GameSubmarineBulletInfoBalance::SubmarineIndexNumber,
              &GameSubmarineBulletInfoBalance::BulletIndexNumber);
}

void GameBalanceDataManager::SetGameSubmarineEnergyInfoBalance(const GameSubmarineEnergyInfoBalance& row) {
    // Keyed by submarine and energy level together, so each level of a submarine keeps its own
    // cost and amounts.
    UpsertRow(_gameSubmarineEnergyInfoBalanceList, row, &GameSubmarineEnergyInfoBalance::SubmarineIndexNumber,
              &GameSubmarineEnergyInfoBalance::EnergyLevel);
}

void GameBalanceDataManager::SetMidBossEnemyBalance(const MidBossEnemyBalance& row) {
    UpsertRow(_midBossEnemyBalanceList, row, &MidBossEnemyBalance::IndexNumber);
}

}  // namespace corvallen
