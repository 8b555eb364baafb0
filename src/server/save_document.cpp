/*
 * Condenses a player's save document into what other players meet: the selected fleet, the highest
 * open stage and the fleet's JSON text. Numbers from the document pass through one clamp, except
 * the tactic, which is taken as it stands.
 */
#include "server/save_document.h"

#include <algorithm>

namespace corvallen::server {
namespace {

// The result refers into `list`, or to a static null when nothing is selected, so the document
// must outlive it.
const Json& SelectedIn(const Json& list) {
    static const Json kNone;
    const auto found = std::ranges::find_if(list, [](const Json& entry) { return IsTrue(entry, "IsSelect"); });
    return found == list.end() ? kNone : *found;
}

// With a limit of 10, 25 becomes 10, and -3 or a missing number becomes 1.
int NumberUpTo(const Json& entry, std::string_view key, int limit) {
    return std::max(1, std::min(IntOr(entry, key, 1), limit));
}

}  // namespace

Fleet FleetOf(const Json& document, const FleetLimits& limits) {
    const Json& character = SelectedIn(Member(document, "_characterList"));
    const Json& ship = SelectedIn(Member(document, "m_UserShipDataList"));
    Fleet fleet{.character = NumberUpTo(character, "IndexNumber", limits.character),
                .tactic = IntOr(character, "SelectedTactic", 1),
                .ship = NumberUpTo(ship, "IndexNumber", limits.ship),
                .level = NumberUpTo(ship, "Level", limits.ship_level)};
    for (const Json& escort : Member(document, "m_UserSubShipDataList")) {
        // For escorts `IsSelect` is a slot number, not a flag: 3 fills `escorts[2]`. Numbers
        // outside 1 to 4 are skipped, and of two escorts in one slot the later wins.
        const int slot = IntOr(escort, "IsSelect", 0);
        if (slot < 1 || slot > std::ssize(fleet.escorts)) continue;
        fleet.escorts[slot - 1] = {NumberUpTo(escort, "IndexNumber", limits.escort),
                                   NumberUpTo(escort, "Level", limits.escort_level)};
    }
    return fleet;
}

int StageOf(const Json& document, const FleetLimits& limits) {
    int highest = 1;
    for (const Json& stage : Member(document, "m_UserStageDataList")) {
        if (IsTrue(stage, "IsOpen")) highest = std::max(highest, NumberUpTo(stage, "IndexNumber", limits.stage));
    }
    return highest;
}

std::string ArmedData(const Fleet& fleet) {
    Json indexes;
    Json levels;
    // Empty slots are written as zeros, so both lists keep four entries and their positions match.
    for (const auto& [index, level] : fleet.escorts) {
        indexes.push_back(index);
        levels.push_back(level);
    }
    return Dump({{"CharacterIndex", fleet.character},
                 {"TacticIndex", fleet.tactic},
                 {"ShipIndex", fleet.ship},
                 {"ShipLevel", fleet.level},
                 {"SubShipIndexList", indexes},
                 {"SubShipLeveList", levels}});
}

}  // namespace corvallen::server
