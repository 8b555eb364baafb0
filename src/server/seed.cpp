/*
 * Reads the operator's two JSON files into one `Seed`. The conversions between JSON and the
 * records come first, and `Load` applies them to a whole file, turning any failure into an error
 * that names it.
 */
#include "server/seed.h"

#include <fmt/format.h>

namespace corvallen::server {

void to_json(Json& json, const Words& words) {
    json = {{"kr", words.kr}, {"eng", words.eng}};
}

// "Hi" fills both languages; an object must have both keys, since `at` throws on a missing one.
void from_json(const Json& json, Words& words) {
    if (json.is_string()) {
        words.kr = words.eng = json.get<std::string>();
        return;
    }
    json.at("kr").get_to(words.kr);
    json.at("eng").get_to(words.eng);
}

// Each listed name is both member and JSON key, and reading throws if one is absent, even where
// the member has a default, as in `Fleet`. `Seed` leaves out `rivals`, which has a file of its
// own.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Gift, title, item_code, count)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Popup, index, picture, link)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Banner, enabled, type, picture, link, event_index, gold, crystals, message)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AttendanceReward, item_code, count)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RewardTier, wins, image_index, color, description, gift)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(FleetLimits, stage, character, ship, ship_level, escort, escort_level)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PvpRules, reward_base, reward_per_stage, repair_seconds, tiers)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Fleet, character, tactic, ship, level, escorts)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rival, nickname, country, stage, score, wins, losses, fleet)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Seed, current_version, download_url, notices, events, cross_promotions, banner,
                                   new_player, sender, welcome_gifts, first_purchase_gift, attendance, products,
                                   reserved_nicknames, limits, pvp)

namespace {

template <typename Record>
Record Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    try {
        // Syntax errors, missing keys and wrong types all arrive as `Json::exception`.
        return Json::parse(*text).get<Record>();
    } catch (const Json::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace

Seed LoadSeed(const std::filesystem::path& folder) {
    auto seed = Load<Seed>(folder / "rules.json");
    seed.rivals = Load<std::vector<Rival>>(folder / "rivals.json");
    return seed;
}

}  // namespace corvallen::server
