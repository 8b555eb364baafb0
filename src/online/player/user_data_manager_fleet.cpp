#include <algorithm>
#include <map>

#include "data/game_balance_data_manager.h"
#include "data/keyed_rows.h"
#include "foundation/constant.h"
#include "foundation/managers.h"
#include "online/player/saturating.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

/// The stored record with the key of `fresh`, which is stored first if there is none.
template <class Row>
Row& FindOrAdd(std::vector<Row>& rows, const Row& fresh) {
    Row* found = RowWith(rows, &Row::IndexNumber, fresh.IndexNumber);
    return found ? *found : rows.emplace_back(fresh);
}

/// The ships that a player must own before this one can be had.
std::vector<int> ShipsRequiredFor(int index) {
    if (index == 3) return {1, 2, 5, 6, 7};
    if (index == 4) return {3};
    if (index == 8) return {4};
    return {};
}

}  // namespace

void UserDataManager::InitializeShipData() {
    m_UserShipDataList = {StartingShip()};
}

// A ship read for the first time is stored and returned unlocked; the rule applies from its next read on. The ship
// screen reads a ship to show it before its buy button can be pressed, and the button reads it again, so a locked
// ship is never sold.
UserShipData UserDataManager::GetUserShipData(int index) {
    const UserShipData* stored = RowWith(m_UserShipDataList, &UserShipData::IndexNumber, index);
    if (!stored) return m_UserShipDataList.emplace_back(NewShip(index));
    // A copy, because the lock rule may add other ships to the list.
    UserShipData ship = *stored;
    ship.IsLocked = IsShipLocked(index);
    SetUserShipData(ship);
    return ship;
}

bool UserDataManager::IsShipLocked(int index) {
    return std::ranges::any_of(ShipsRequiredFor(index), [&](int other) { return !GetUserShipData(other).IsPurchase; });
}

void UserDataManager::SetUserShipData(const UserShipData& ship) {
    UpsertRow(m_UserShipDataList, ship, &UserShipData::IndexNumber);
}

UserShipData UserDataManager::GetCurrentUserShipData() {
    if (const auto* selected = RowWith(m_UserShipDataList, &UserShipData::IsSelect, true)) return *selected;

    // The starting ship steps in, at whatever level it has reached.
    UserShipData& ship = FindOrAdd(m_UserShipDataList, StartingShip());
    ship.IsPurchase = true;
    ship.IsSelect = true;
    ship.Level = std::max(ship.Level.Get(), 1);
    return ship;
}

void UserDataManager::SetSelectedUserShipData(UserShipData ship) {
    ship.IsSelect = true;
    UserShipData current = GetCurrentUserShipData();
    current.IsSelect = false;
    SetUserShipData(current);
    // Written last, so that choosing the current ship again leaves it chosen.
    SetUserShipData(ship);
}

void UserDataManager::InitializeSubShipData() {
    m_UserSubShipDataList = StartingSubShips();
}

UserSubShipData UserDataManager::GetUserSubShipData(int index) {
    UserSubShipData subShip = FindOrAdd(m_UserSubShipDataList, NewSubShip(index));
    if (Constant::VALTEST1) subShip.IsPurchase = true;
    return subShip;
}

void UserDataManager::SetUserSubShipData(const UserSubShipData& subShip) {
    UpsertRow(m_UserSubShipDataList, subShip, &UserSubShipData::IndexNumber);
}

int UserDataManager::AvailableSlots() const {
    const int character = GetCurrentGameCharacter().IndexNumber;
    return Managers::GameBalanceData()->GetGameCharacterInfoBalance(character).AvailableTacticSlot();
}

int UserDataManager::GetEquipedSubShipIndex(int equippos) const {
    if (equippos > AvailableSlots()) return 0;
    return FindRow(m_UserSubShipDataList, &UserSubShipData::IsSelect, equippos).IndexNumber;
}

std::vector<int> UserDataManager::GetEquipedSubShipIndexes(int slotCount) const {
    const int slots = std::min(slotCount, AvailableSlots());
    // The first record that claims a slot has it, as in GetEquipedSubShipIndex.
    std::map<int, int> bySlot;
    for (const UserSubShipData& subShip : m_UserSubShipDataList) {
        if (subShip.IsSelect >= 1 && subShip.IsSelect <= slots)
            bySlot.try_emplace(subShip.IsSelect, subShip.IndexNumber);
    }
    std::vector<int> indexes;
    for (const auto& [slot, index] : bySlot) {
        if (index != 0) indexes.push_back(index);
    }
    return indexes;
}

void UserDataManager::CheckSubShip() {
    const int slots = AvailableSlots();
    for (UserSubShipData& subShip : m_UserSubShipDataList) {
        if (subShip.IsSelect > slots) subShip.IsSelect = 0;
    }
}

void UserDataManager::InitializeStageData() {
    m_UserStageDataList = {NewStage(1, true)};
}

UserStageData UserDataManager::GetUserStageData(int index) {
    const bool stored = RowWith(m_UserStageDataList, &UserStageData::IndexNumber, index) != nullptr;
    UserStageData stage = FindOrAdd(m_UserStageDataList, NewStage(index));
    // The first stage is always open, even in a save that has lost it, so that a player always has one to play.
    if (index == 1 || (stored && Constant::VALTEST1)) stage.IsOpen = true;
    return stage;
}

void UserDataManager::SetUserStageData(const UserStageData& stage) {
    UpsertRow(m_UserStageDataList, stage, &UserStageData::IndexNumber);
}

void UserDataManager::SetUserStageDataClear(int index) {
    UserStageData& stage = FindOrAdd(m_UserStageDataList, NewStage(index));
    stage.IsOpen = true;
    stage.IsClear = true;
    FindOrAdd(m_UserStageDataList, NewStage(index + 1)).IsOpen = true;
}

int UserDataManager::GetUserMaxClearStage() const {
    int highest = 0;
    for (const UserStageData& stage : m_UserStageDataList) {
        if (stage.IsOpen) highest = std::max(highest, stage.IndexNumber.Get());
    }
    return highest;
}

int UserDataManager::GetTotalStageScore() const {
    int total = 0;
    for (const UserStageData& stage : m_UserStageDataList) total = SaturatingAdd(total, stage.MaxScore);
    return total;
}

GameCharacter UserDataManager::GetCurrentGameCharacter() const {
    return FindRow(_characterList, &GameCharacter::IsSelect, true);
}

GameCharacter UserDataManager::GetGameCharacter(int indexNumber) {
    return FindOrAdd(_characterList, NewCharacter(indexNumber));
}

void UserDataManager::SetGameCharacter(const GameCharacter& character) {
    UpsertRow(_characterList, character, &GameCharacter::IndexNumber);
}

void UserDataManager::SetGameCharacter(int indexNumber, bool isPurchase, bool isSelect) {
    SetGameCharacter(NewCharacter(indexNumber, isPurchase, isSelect));
}

bool UserDataManager::SetSelectGameCharacter(int indexNumber) {
    if (!FindRow(_characterList, &GameCharacter::IndexNumber, indexNumber).IsPurchase) return false;
    for (GameCharacter& character : _characterList) character.IsSelect = character.IndexNumber == indexNumber;
    return true;
}

int UserDataManager::SetPurchaseGameCharacter(int indexNumber) {
    GameCharacter& character = FindOrAdd(_characterList, NewCharacter(indexNumber));
    if (character.IsPurchase) return 0;
    character.IsPurchase = true;
    return 1;
}

}  // namespace corvallen
