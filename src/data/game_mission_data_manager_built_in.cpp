/*
 * Holds the built-in missions as constants and writes them, with their texts, through the
 * manager's row setters. Each text comes from the wording for the mission's type, filled with its
 * target and, for item missions, an item and its particle. The tables depend on each other: every
 * type in kMissions needs an entry in kWordings, and every item mission needs an id that leads to
 * an entry in kItems. Running it twice in a row replaces the same rows instead of doubling them.
 */
#include <algorithm>

#include <fmt/format.h>

#include "data/game_mission_data_manager.h"
#include "engine/text/numbers.h"

namespace corvallen {
namespace {

// Every built-in mission pays in this currency, so the mission table has no column for it.
constexpr int kRewardInGold = 1;
constexpr int kUseAnItem = 51;
constexpr int kFirstItemMission = 501;

struct Mission {
    int id, type, grade, target, reward;
};

// clang-format off
constexpr Mission kMissions[] = {
    {101, 11, 1, 500, 100}, {102, 11, 1, 700, 300}, {103, 11, 2, 1000, 500},
    {104, 11, 3, 1500, 700}, {105, 11, 5, 2000, 1000}, {106, 11, 5, 2500, 2000},
    {151, 12, 3, 10000, 500}, {152, 12, 3, 15000, 1000}, {153, 12, 5, 20000, 2000},
    {201, 21, 1, 500, 100}, {202, 21, 2, 1000, 300}, {203, 21, 3, 1500, 500},
    {204, 21, 4, 2000, 700}, {205, 21, 5, 2500, 1000}, {206, 21, 6, 3000, 1500},
    {251, 22, 4, 5000, 500}, {252, 22, 5, 10000, 1000}, {253, 22, 6, 20000, 2000},
    {301, 31, 1, 50, 100}, {302, 31, 2, 100, 300}, {303, 31, 3, 150, 500},
    {304, 31, 4, 200, 700}, {305, 31, 5, 250, 1000}, {306, 31, 6, 500, 3000},
    {351, 32, 4, 500, 300}, {352, 32, 5, 1000, 500}, {353, 32, 6, 2000, 1000},
    {401, 42, 1, 1, 100}, {402, 42, 2, 2, 300}, {403, 42, 3, 3, 500},
    {404, 42, 4, 5, 700}, {405, 42, 5, 10, 1000}, {406, 42, 6, 20, 3000},
    {501, 51, 1, 1, 500}, {511, 51, 2, 1, 500}, {521, 51, 2, 1, 500},
    {531, 51, 2, 1, 500}, {541, 51, 2, 1, 500}, {551, 51, 3, 1, 500},
    {601, 62, 1, 5, 100}, {602, 62, 2, 10, 300}, {603, 62, 3, 20, 500},
    {604, 62, 4, 30, 700}, {605, 62, 5, 50, 1000}, {606, 62, 6, 100, 3000},
};
// clang-format on

struct Wording {
    int type;
    // Both texts are format strings that are parsed only at run time, so a malformed placeholder
    // does not stop the build.
    const char* name;
    const char* message;
};

// {0} is the target and {1} the item.
constexpr Wording kWordings[] = {
    {11, "{0}m 를 넘어라!", "한 게임에 {0}m 이상 진행"},
    {12, "{0}m 를 넘어라!", "누적 거리 {0}m 이상 진행"},
    {21, "{0} 골드를 모아라!", "한 게임에 {0}골드 이상 획득"},
    {22, "{0} 골드를 모아라!", "누적 {0}골드 이상 획득"},
    {31, "{0} 마리를 사냥하라!", "한 게임에 {0}마리 이상 몬스터 사냥"},
    {32, "{0} 마리를 사냥하라!", "누적 {0}마리 이상 몬스터 사냥"},
    {42, "{0}회 이상 보스를 사냥하라!", "보스를 {0}회 이상 사냥 성공"},
    {51, "{1}{2} 사용하라~", "{1} 아이템을 구매하여 {0}회 이상 사용"},
    {62, "{0}회 이상 플레이하라!", "{0}회 이상 플레이"},
};

struct Item {
    const char* name = "";
    const char* particle = "";  // The object particle, {2}, depends on the name's last sound.
};

// For the missions 501, 511, 521 and so on.
constexpr Item kItems[] = {{"라스트 어택", "을"}, {"EMP", "를"},      {"스타트 부스터", "를"},
                           {"보호막", "을"},      {"브레이크", "를"}, {"긴급수리", "를"}};

// The simplified Chinese names of these missions carry a trailing space, as the table always had.
constexpr int kSpacedNames[] = {206, 306, 406, 551, 606};

/// Only Korean is written; the other columns show the id until someone translates them.
LocalizedText Worded(const char* korean, const Mission& mission) {
    // The id picks the item: 531 gives (531 - 501) / 10 = 3, the fourth entry. A mission 561 would
    // need a seventh entry first. Other types get empty strings, which their wordings do not use.
    const Item item = mission.type == kUseAnItem ? kItems[(mission.id - kFirstItemMission) / 10] : Item{};
    const std::string id = std::to_string(mission.id);
    // The values follow the column order En, Ko, Hant, Hans, Ja, Fr, so the Korean text comes
    // second. fmt ignores arguments that a wording does not name, which lets one call serve every
    // type. Mission 501 gets the name "라스트 어택을 사용하라~".
    return {id, fmt::format(fmt::runtime(korean), Grouped(mission.target), item.name, item.particle), id, id, id, id};
}

}  // namespace

void GameMissionDataManager::MakeGameMissionData() {
    for (const Mission& mission : kMissions) {
        // The grade decides the list: mission 103, of grade 2, goes to the first and 104, of grade
        // 3, to the second.
        SetMissionInfoData(mission.id, mission.type, mission.grade, mission.target, kRewardInGold, mission.reward);
    }
    for (const Mission& mission : kMissions) {
        const Wording& wording = *std::ranges::find(kWordings, mission.type, &Wording::type);
        LocalizedText name = Worded(wording.name, mission);
        // The column holds the bare id at this point, so mission 206 ends up with the name "206 "
        // while its message stays "206".
        if (std::ranges::count(kSpacedNames, mission.id) > 0) name.Hans = name.Hans.value_or("") + ' ';
        const LocalizedText message = Worded(wording.message, mission);
        SetMissionMessageData(mission.id, name.En, message.En, name.Ko, message.Ko, name.Hant, message.Hant, name.Hans,
                              message.Hans, name.Ja, message.Ja, name.Fr, message.Fr);
    }
}

}  // namespace corvallen
