/*
 * Uploads the player's totals to the world ranking and turns the ranking's text into rows. Both
 * requests set a listener on the request manager, start its routine on this component and pass the
 * outcome on through an event of this class. The rows are filled separately, by handing the
 * answer's text to `setWorldRankingData`. The player's own row comes first and is built partly
 * from local data.
 */
#include "online/ranking/world_rank_manager.h"

#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "online/json_fields.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

constexpr std::string_view kSeparator = ", ";

/// Absent values, texts and numbers with a fraction read 0.
int WholeNumber(const Json& value) {
    return value.GetKind() == Json::Kind::Integer ? value.AsInt() : 0;
}

// The same text that an upload puts in `public_data`, so the player's own row and those of others
// hold the character in one form.
std::string CurrentCharacter() {
    return std::to_string(Managers::UserData()->GetCurrentGameCharacter().IndexNumber);
}

WorldRankData OwnRow(const Json& place) {
    // Without a place the row is blank, but the caller still adds it, which keeps the first
    // position reserved for the player.
    if (place.Members().empty()) return {};
    const UserDataManager& user = *Managers::UserData();
    // Only rank, score and stage come from the service. The id, name, character and country are
    // those held locally now, so the row can show a change that has not been uploaded yet.
    return {.UserRank = WholeNumber(place["rank"]),
            .UserId = user.UserID,
            .UserNickName = user.UserNickName,
            .UserScore = WholeNumber(place["best_score"]),
            .UserStage = WholeNumber(place["stage"]),
            .UserCharacter = CurrentCharacter(),
            .Country = Managers::CountryCode()};
}

// The service has no members for a character or a country, so they travel in two that the game has no other use for.
WorldRankData OtherRow(const Json& entry) {
    return {.UserRank = WholeNumber(entry["rank"]),
            .UserId = entry["user_id"].AsText(),
            .UserNickName = entry["nickname"].AsText(),
            .UserScore = WholeNumber(entry["best_score"]),
            .UserStage = WholeNumber(entry["stage"]),
            .UserCharacter = entry["public_data"].AsText(),
            .Country = entry["profile_image_url"].AsText()};
}

}  // namespace

void WorldRankManager::SaveWorldRanking() {
    const UserDataManager& user = *Managers::UserData();
    SaveWorldRanking(user.UserID, user.UserNickName, user.GetTotalStageScore(), user.GetUserMaxClearStage(),
                     CurrentCharacter());
}

void WorldRankManager::SaveWorldRanking(std::string_view userId, std::string_view nickname, int score, int stage,
                                        std::string_view character) {
    // Before the body, which reads the player's data: a hub without its request manager may lack that as well, and
    // building the body first would then crash where the upload should only be dropped.
    if (!Managers::DataStream()) return;
    const JsonFields body = {{"user_id", userId},
                             {"score", score},
                             {"season_score", stage},
                             {"last_season_score", 0},
                             {"best_score", 0},
                             {"nickname", nickname},
                             {"profile_image_url", ""},
                             {"public_data", character},
                             {"ProfileBlock_flag", Managers::UserData()->UserProfileBlock.Get()}};
    DataStreamManager& stream = *Managers::DataStream();
    // This slot is read when the answer comes, not when the request starts. If two uploads
    // overlap, both report through the listener set last, which leads to the same event.
    stream.Event_Delegate_DataStreamManager_SetWorldRankingGameResult.Set(
        *this, [this](int code) { SaveWorldRankingEvent(code); });
    // The routine belongs to this component's node, and the request ends without a report if that
    // node goes first.
    StartRoutine(stream.Network_SetWorldRankingGameResult(JsonObjectText(body, kSeparator)));
}

void WorldRankManager::GetWorldRanking(std::string_view userId) {
    DataStreamManager& stream = *Managers::DataStream();
    stream.Event_Delegate_DataStreamManager_SetWorldRankingData.Set(*this, [this](int code) {
        using namespace Constant;
        // Folds each failure into one code, so a checksum error, for example, reaches the
        // listeners as a network error and they have two outcomes to handle.
        GetWorldRankingEvent(code == NETWORK_RESULTCODE_OK ? NETWORK_RESULTCODE_OK : NETWORK_RESULTCODE_Error_Network);
    });
    // Asks for page 0 only. The body is text of its own by the time the routine starts, so
    // `userId` need not outlive this call.
    StartRoutine(stream.Network_SetWorldRankingData(JsonObjectText({{"user_id", userId}, {"page", 0}}, kSeparator)));
}

bool WorldRankManager::setWorldRankingData(std::string_view json) {
    m_WorldRankingData.clear();
    const Json ranking = Json::ParseOrNull(json);
    if (!ranking.IsObject()) return false;

    // Added even when blank, so the others start at position 1: with no place and two top entries
    // there are three rows, the first of them empty.
    m_WorldRankingData.push_back(OwnRow(ranking["my_rank"]));
    for (const Json& entry : ranking["top_rank"].Items()) {
        // Entries without a user id are passed over. The player is not filtered out, so they can
        // appear a second time among the top rows.
        if (!entry["user_id"].AsText().empty()) m_WorldRankingData.push_back(OtherRow(entry));
    }
    // Says that the text was a JSON object, not that anybody is ranked.
    return true;
}

}  // namespace corvallen
