/*
 * Builds the records a player starts with. The New functions fill in an index, the flags passed in
 * and, for ships and sub-ships, level 1; whatever they leave out keeps the record's own default,
 * such as tactic 1 for a character. The Starting functions build on them.
 */
#include "online/player/player_records.h"

namespace corvallen {

UserShipData NewShip(int index) {
    UserShipData ship;
    ship.IndexNumber = index;
    ship.Level = 1;
    return ship;
}

UserShipData StartingShip() {
    UserShipData ship = NewShip(1);
    ship.IsPurchase = true;
    ship.IsSelect = true;
    return ship;
}

UserSubShipData NewSubShip(int index, bool owned) {
    UserSubShipData subShip;
    subShip.IndexNumber = index;
    subShip.IsPurchase = owned;
    subShip.Level = 1;
    return subShip;
}

std::vector<UserSubShipData> StartingSubShips() {
    // Sub-ships 1 and 2 are owned from the start and 3 is listed but not owned; no formation slot
    // is assigned to them here.
    return {NewSubShip(1, true), NewSubShip(2, true), NewSubShip(3)};
}

UserStageData NewStage(int index, bool open) {
    UserStageData stage;
    stage.IndexNumber = index;
    stage.IsOpen = open;
    return stage;
}

GameCharacter NewCharacter(int index, bool owned, bool selected) {
    GameCharacter character;
    character.IndexNumber = index;
    character.IsPurchase = owned;
    character.IsSelect = selected;
    return character;
}

}  // namespace corvallen
