#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "server/wire.h"

namespace corvallen::server {

enum class Language { Korean, English };

/// A text, or a path, for each language. Rules may give one string for both.
struct Words {
    std::string kr;
    std::string eng;

    const std::string& In(Language language) const { return language == Language::Korean ? kr : eng; }
};

/// An inbox message. The item code 0 makes it a plain letter.
struct Gift {
    Words title;
    int item_code;
    int count;
};

/// A title popup. `picture` is a path under the served folder, the picture with the words of the request's language.
struct Popup {
    int index;
    Words picture;
    std::string link;
};

/// The title's banner. Type 1 opens the link; type 2 pays its gold and crystals, once for each event index.
struct Banner {
    bool enabled;
    int type;
    Words picture;
    std::string link;
    int event_index;
    int gold;
    int crystals;
    Words message;
};

struct AttendanceReward {
    int item_code;
    int count;
};

/// The gift that is mailed when a player's PVP wins reach `wins`.
struct RewardTier {
    int wins;
    int image_index;
    std::string color;
    Words description;
    Gift gift;
};

/// The highest numbers that the game has ships and pictures for.
struct FleetLimits {
    int stage;
    int character;
    int ship;
    int ship_level;
    int escort;
    int escort_level;
};

struct PvpRules {
    int reward_base;
    int reward_per_stage;
    int repair_seconds;
    std::vector<RewardTier> tiers;
};

/// A fleet as other players meet it. Each escort slot holds an index and a level, 0 and 0 when it is empty.
struct Fleet {
    int character = 1;
    int tactic = 1;
    int ship = 1;
    int level = 1;
    std::array<std::array<int, 2>, 4> escorts{};
};

/// An invented player who fills the opponent lists and the rankings.
struct Rival {
    std::string nickname;
    std::string country;
    int stage;
    int score;
    int wins;
    int losses;
    Fleet fleet;
};

/// What an operator may tune, as read from the server's content folder. Members are spelt like the files' keys.
struct Seed {
    std::string current_version;
    std::string download_url;
    std::vector<Popup> notices;
    std::vector<Popup> events;
    std::vector<Popup> cross_promotions;
    Banner banner;
    Json new_player;
    Words sender;
    std::vector<Gift> welcome_gifts;
    Gift first_purchase_gift;
    std::array<AttendanceReward, 7> attendance;
    std::vector<std::string> products;
    std::vector<std::string> reserved_nicknames;
    FleetLimits limits;
    PvpRules pvp;
    std::vector<Rival> rivals;
};

/// Reads rules.json and rivals.json. Throws `std::runtime_error`, naming the file, when one is missing or incomplete.
Seed LoadSeed(const std::filesystem::path& folder);

}  // namespace corvallen::server
