/*
 * Reads and writes the save document as JSON, giving a new player's records to lists the text
 * lacks.
 */
#include "online/player/save_document.h"

namespace corvallen {

std::optional<UserDataStruct> UserDataStruct::FromJson(std::string_view text) {
    const Json json = Json::ParseOrNull(text);
    UserDataStruct document;
    if (!record::Read(json, document)) return std::nullopt;

    // The test is on the JSON, not on the list read from it, so a list saved as empty stays empty.
    if (json["m_UserShipDataList"].IsNull()) document.m_UserShipDataList = {StartingShip()};
    if (json["m_UserSubShipDataList"].IsNull()) document.m_UserSubShipDataList = StartingSubShips();
    if (json["m_UserStageDataList"].IsNull()) document.m_UserStageDataList = {NewStage(1, true)};
    if (json["_characterList"].IsNull()) document._characterList = {NewCharacter(1, true, true)};
    return document;
}

std::string UserDataStruct::ToJson() const {
    return WriteRecord(*this);
}

}  // namespace corvallen
