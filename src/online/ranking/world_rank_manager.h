#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scenes.h"

namespace corvallen {

/// One row of the world ranking.
struct WorldRankData {
    int UserRank = 0;
    std::string UserId;
    std::string UserNickName;
    int UserScore = 0;
    int UserStage = 0;
    std::string UserCharacter;  // The character's number.
    std::string Country;
};

/// The world ranking of stage scores, which a service apart from the game server keeps. Both events report
/// `NETWORK_RESULTCODE_OK` or `NETWORK_RESULTCODE_Error_Network`.
class WorldRankManager : public Component, public SceneSingleton<WorldRankManager> {
public:
    /// The ranking last read. The first row is the player's own, and blank when they have no place.
    std::vector<WorldRankData> m_WorldRankingData;

    /// Both take the code of the request.
    using SaveWorldRankingDelegate = Listener<int>;
    using GetWorldRankingDelegate = Listener<int>;
    Slot<int> m_SaveWorldRankingDelegate;
    Slot<int> m_GetWorldRankingDelegate;
    Slot<int>& SaveWorldRankingEvent = m_SaveWorldRankingDelegate;
    Slot<int>& GetWorldRankingEvent = m_GetWorldRankingDelegate;

    /// Uploads the player's present totals. Without a request manager nothing is sent and nobody is told.
    void SaveWorldRanking();
    void SaveWorldRanking(std::string_view userId, std::string_view nickname, int score, int stage,
                          std::string_view character);
    void GetWorldRanking(std::string_view userId);
    /// Replaces the rows. False, with no rows left, when the text is not a JSON object.
    bool setWorldRankingData(std::string_view json);
};

}  // namespace corvallen
