#pragma once

#include <string>

#include "data/localized_text.h"
#include "engine/json/record.h"
#include "foundation/scrambled.h"

namespace corvallen {

/// A target to reach; kind 1 counts the highest boss cleared.
struct AchievementInfoData {
    Scrambled<int> IndexNumber;
    Scrambled<int> MissionType;
    Scrambled<int> RequireNumber;

    CORVALLEN_RECORD(IndexNumber, MissionType, RequireNumber)
};

/// The message of a kind of achievement, with "&mark" for the target.
struct AchievementInfoMessageData {
    Scrambled<int> MissionType;
    std::string Message;

    CORVALLEN_RECORD(MissionType, Message)
};

/// Last words over a lost flagship. The random pick needs the rows numbered 1 to n.
struct GameEndMessageData {
    Scrambled<int> IndexNumber;
    LocalizedText GameEndMessage;

    void Members(auto& visit) {
        visit("IndexNumber", IndexNumber);
        visit("GameEndMessageEn", GameEndMessage.En);
        visit("GameEndMessageKo", GameEndMessage.Ko);
        visit("GameEndMessageHant", GameEndMessage.Hant);
        visit("GameEndMessageHans", GameEndMessage.Hans);
        visit("GameEndMessageJa", GameEndMessage.Ja);
        visit("GameEndMessageFr", GameEndMessage.Fr);
    }
};

/// A tip for the loading screen, numbered like the end messages.
struct GameTipInfoMessageData {
    Scrambled<int> IndexNumber;
    LocalizedText GameTipMessage;

    void Members(auto& visit) {
        visit("IndexNumber", IndexNumber);
        visit("GameTipMessageEn", GameTipMessage.En);
        visit("GameTipMessageKo", GameTipMessage.Ko);
        visit("GameTipMessageHant", GameTipMessage.Hant);
        visit("GameTipMessageHans", GameTipMessage.Hans);
        visit("GameTipMessageJa", GameTipMessage.Ja);
        visit("GameTipMessageFr", GameTipMessage.Fr);
    }
};

}  // namespace corvallen
