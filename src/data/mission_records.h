#pragma once

#include "data/localized_text.h"
#include "engine/json/record.h"
#include "foundation/scrambled.h"

namespace corvallen {

/// A mission that the player can be given.
struct MissionInfoData {
    Scrambled<int> IndexNumber;
    Scrambled<int> MissionType;       // What is counted.
    Scrambled<int> GradeInfo;         // 1 to 6.
    Scrambled<int> MissionCondition;  // The target.
    Scrambled<int> CompensationType;  // 1 gold, 2 crystals.
    Scrambled<int> CompensationNumber;

    CORVALLEN_RECORD(IndexNumber, MissionType, GradeInfo, MissionCondition, CompensationType, CompensationNumber)
};

/// A mission's name and description. The document pairs each language's name with its description.
struct MissionMessageData {
    Scrambled<int> IndexNumber;
    LocalizedText MissionName;
    LocalizedText MissionMessage;

    void Members(auto& visit) {
        visit("IndexNumber", IndexNumber);
        visit("MissionNameEn", MissionName.En);
        visit("MissionMessageEn", MissionMessage.En);
        visit("MissionNameKo", MissionName.Ko);
        visit("MissionMessageKo", MissionMessage.Ko);
        visit("MissionNameHant", MissionName.Hant);
        visit("MissionMessageHant", MissionMessage.Hant);
        visit("MissionNameHans", MissionName.Hans);
        visit("MissionMessageHans", MissionMessage.Hans);
        visit("MissionNameJa", MissionName.Ja);
        visit("MissionMessageJa", MissionMessage.Ja);
        visit("MissionNameFr", MissionName.Fr);
        visit("MissionMessageFr", MissionMessage.Fr);
    }
};

}  // namespace corvallen
