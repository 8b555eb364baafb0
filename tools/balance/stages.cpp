/*
 * Writes the stages and everything they lead to. Stages, waves and lists of drops refer to things
 * by name, and Use turns a name and a power into a key, making the row the first time it is asked.
 * MakeEnemy calls Use for its drops and MakeDrops for its pickups, so one new enemy can add rows
 * to three lists. The chain ends at pickups, which refer to nothing else.
 */
#include <algorithm>
#include <string_view>

#include "balance/builder.h"

namespace corvallen::balance {
namespace {

constexpr int kMostPower = 99;
// Keys of different powers stay apart as long as a table has at most 1000 rows: power 1 covers
// 1001 to 2000, and power 2 starts at 2001.
constexpr int kKeysPerPower = 1000;
// Leaves room for 100 waves in a stage: stage 3 has the keys 301 to 400.
constexpr int kKeysPerStage = 100;
constexpr int kLargestWave = 30;

/// An enemy kind as the game knows it: its `EnemyType`, and whether it fills a gauge for a special attack.
struct EnemyKind {
    std::string_view name;
    int type;
    bool gauge;
};

constexpr EnemyKind kEnemyKinds[] = {
#define CORVALLEN_ENEMY_KIND(name, type, gauge) {#name, type, gauge},
#include "scenes/battle/enemy_kinds.inc"
#undef CORVALLEN_ENEMY_KIND
};

// If the included list had no ItemShip, this would dereference the end of the array, which a
// constant expression may not do, so the build would stop.
constexpr int kCargoType = std::ranges::find(kEnemyKinds, "ItemShip", &EnemyKind::name)->type;

const EnemyKind* KindOf(int type) {
    const auto kind = std::ranges::find(kEnemyKinds, type, &EnemyKind::type);
    return kind == std::end(kEnemyKinds) ? nullptr : kind;
}

// The words in pickups.txt differ from these names: "gold" is kCoin and "crystals" is kGoldBar.
enum Effect { kHeal = 1, kPower = 2, kCoin = 3, kGoldBar = 4, kInvincible = 101 };
constexpr int kInvincibleImage = 5;

Table::const_iterator Named(const Table& table, const Cell& name) {
    // A thing's name is expected in the first column of its table. The iterator is returned, not
    // the row, because Use derives the key from its position.
    const auto row = std::ranges::find(table, name.text, [](const Row& r) { return r.cells.front().text; });
    if (row == table.end()) name.Fail("is not defined");
    return row;
}

/// Writes a weighted list as the document holds it: the keys, and the weights beside them.
void SetWeighted(Json& keys, Json& weights, const Cell& cell, auto keyOf) {
    // Both start as empty arrays, so an empty cell is written as [] and not as null.
    keys = weights = Json::array();
    for (const auto& [name, weight] : cell.List()) {
        keys.push_back(keyOf(name));
        weights.push_back(weight);
    }
}

}  // namespace

int Builder::Use(const Scaled& things, const Cell& name, int power) {
    const auto row = Named(things.table, name);
    // The third row of a table at power 4 gets 4 * 1000 + 2 + 1 = 4003. Keys follow the order of
    // the table, so moving a row changes them.
    const int key = power * kKeysPerPower + static_cast<int>(row - things.table.begin()) + 1;
    if (!Has(things.list, "Index", key)) {
        // The row is made before it is appended, so whatever it refers to is already in the
        // document.
        Json made = (this->*things.make)(*row, power);
        made["Index"] = key;
        Append(things.list, std::move(made));
    }
    return key;
}

Json Builder::MakePickup(const Row& row, int power) {
    const int effect = row["Effect"].OneOf(
        {{"heal", kHeal}, {"power", kPower}, {"gold", kCoin}, {"crystals", kGoldBar}, {"invincible", kInvincible}});
    const double ratio = row["Ratio"].Number(power - 1);
    // Only the power effect is held to this; the other effects may have any ratio that Number
    // accepts.
    if (effect == kPower && ratio <= 1) row["Ratio"].Fail("multiplies, so it must be above 1");
    const bool timed = effect == kPower || effect == kInvincible;
    // The image is the effect's own number except for invincible, whose 101 becomes image 5.
    return {{"EffectType", effect},
            {"ImageIndex", effect == kInvincible ? kInvincibleImage : effect},
            {"DurationType", timed ? 1 : 0},
            {"Value1", row["Amount"].Positive(power - 1)},
            {"Value2", ratio}};
}

Json Builder::MakeDrops(const Row& row, int power) {
    Json drops;
    // The name "nothing" is not looked up but gets key 0 and keeps its weight: "nothing" at 3
    // beside the first pickup at 1 gives, at power 1, the keys 0 and 1001 with the weights 3 and
    // 1.
    SetWeighted(drops["StageItemIndexList"], drops["StageItemRatioList"], row["Pickups"],
                [&](const Cell& name) { return name.text == "nothing" ? 0 : Use(m_Pickups, name, power); });
    return drops;
}

Json Builder::MakeEnemy(const Row& row, int power) {
    const int step = power - 1;
    const int type = row["Type"].Whole();
    const EnemyKind* kind = KindOf(type);
    if (!kind) row["Type"].Fail("has no template");
    // The rounded figure is the one written, so a small fraction that rounds to 0 is refused as
    // well.
    if (row["Health"].Rounded(step) == 0) row["Health"].Fail("must be above 0");
    const bool hasGauge = kind->gauge;
    // Only kinds with a gauge are held to Positive in Reload, Effect and Reach; for the others the
    // columns go through Number.
    const auto attack = [&](const char* column) {
        return hasGauge ? row[column].Positive(step) : row[column].Number(step);
    };
    return {{"EnemyType", type},
            {"ItemSpawnIndex", row["Drops"].IsNone() ? 0 : Use(m_Drops, row["Drops"], power)},
            {"Health", row["Health"].Rounded(step)},
            {"MoveSpeed", row["Speed"].Positive(step)},
            {"MoveForce", row["Thrust"].Positive(step)},
            {"RotationSpeed", row["Turn"].Positive(step)},
            {"Weight", row["Weight"].Positive(step)},
            {"PlayerCrashDamage", row["Crash"].Number(step)},
            {"SelfCrashDamage", row["Bump"].Number(step)},
            {"SpecialGaugeSpeed", hasGauge ? 1 : 0},
            {"SpecialGaugeMax", attack("Reload")},
            {"SpecialEffectValue", attack("Effect")},
            {"SpecialEffectValue2", attack("Reach")},
            {"SpecialEffectValue3", row["Push"].Number(step)},
            {"Score", row["Score"].Rounded(step)}};
}

int Builder::UseEnemy(const Cell& name, int power, bool asCargo) {
    // The spawner counts cargo ships in by their list and out by their type.
    const bool isCargo = (*Named(m_Enemies.table, name))["Type"].Whole() == kCargoType;
    // Checked before Use, so an enemy in the wrong column fails before a row is made for it.
    if (isCargo != asCargo) name.Fail(isCargo ? "belongs under Cargo only" : "is not a cargo ship");
    return Use(m_Enemies, name, power);
}

Json Builder::AddWaves(const Row& stage) {
    Json keys;
    int key = stage["Stage"].Whole() * kKeysPerStage;
    for (const Cell& wave : stage["Waves"].Split('/')) {
        std::vector<int> enemies;
        for (const auto& [name, count] : wave.List()) {
            // Checked before the ships are added: a wave of 30 passes and one of 31 fails.
            if (enemies.size() + count > kLargestWave) wave.Fail("has too many ships");
            // One key is repeated for each ship, so three of the first enemy at power 1 become
            // 1001, 1001, 1001. AddStages has already checked the range of Power by the time it
            // calls this method.
            enemies.insert(enemies.end(), count, UseEnemy(name, stage["Power"].Whole(), false));
        }
        if (enemies.empty()) stage["Waves"].Fail("has an empty wave");
        // The key is raised first, so the first wave of stage 3 is 301.
        keys.push_back(++key);
        Append("_stageWaveDataList", {{"Index", key}, {"EnemyIndexList", enemies}});
    }
    return keys;
}

void Builder::AddStages() {
    // Rows that no stage uses yet are checked too.
    for (const Scaled* things : {&m_Pickups, &m_Drops, &m_Enemies}) {
        // Power 1 is enough to run the checks of each make method. The rows stay in the document,
        // and stages of power 1 reuse them.
        for (const Row& row : things->table) Use(*things, row.cells.front(), 1);
    }

    for (const Row& row : ReadNumberedTable(m_Folder / "stages.txt")) {
        const int number = row["Stage"].Whole();
        // The stage's own figures grow with its number, while its enemies grow with Power, so the
        // two can be tuned apart.
        const int step = number - 1;
        const int power = row["Power"].Whole(1, kMostPower);
        const auto [least, most] = row["Afloat"].Pair();
        // AddWaves appends the waves, and any new enemies, to the document while this row is being
        // put together, so they come before the stage that names them.
        Json stage{{"Index", number},
                   {"BackgroundType", row["Sea"].OneOf({{"pine", 0}, {"rock", 1}, {"autumn", 2}, {"snow", 3}})},
                   {"WinCoinGetAmount", row["Win"].Rounded(step)},
                   {"LoseCoinGetAmount", row["Lose"].Rounded(step)},
                   {"WaveIndexList", AddWaves(row)},
                   {"WaveRestTime", row["Rest"].Positive(step)},
                   {"SpawnShipMinNumb", least.Whole(0)},
                   {"SpawnShipMaxNumb", most.Whole(least.Whole(0), kLargestWave)},
                   {"SpawnTimer", row["Every"].Positive(step)},
                   {"ItemShipSpawnRatio", row["Chance"].Number(step)},
                   {"ItemShipMaxSpawnNumb", row["Limit"].Whole(0)}};
        // An empty Roamers cell is accepted only when the upper figure of Afloat is 0.
        if (row["Roamers"].IsNone() && most.Whole(0) > 0) row["Roamers"].Fail("leaves nothing to keep afloat");
        SetWeighted(stage["SpawnShipIndexList"], stage["SpawnShipRatioList"], row["Roamers"],
                    [&](const Cell& name) { return UseEnemy(name, power, false); });
        // Cargo may be empty, which gives two empty lists.
        SetWeighted(stage["m_ItemShipIndexList"], stage["m_ItemShipRatioList"], row["Cargo"],
                    [&](const Cell& name) { return UseEnemy(name, power, true); });
        Append("_stageDataList", std::move(stage));
    }
}

}  // namespace corvallen::balance
