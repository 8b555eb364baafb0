/*
 * Writes the rows for flagships, escorts, formations, characters and draws. A ship or escort
 * becomes one description and one row of stats per level; its cells are asked for their value at a
 * step, which is the level less 1. Later tables are checked against rows that earlier ones put in
 * the document: characters against formations, draws against the escorts' grades. Escorts that
 * drop things also add rows for those through Use.
 */
#include <algorithm>

#include "balance/builder.h"

namespace corvallen::balance {
namespace {

// What the game has templates, pictures and buttons for.
constexpr int kShips = 8;
constexpr int kEscorts = 12;
constexpr int kEscortGrades = 4;
// Serves two tables: formations.txt must have the columns Slot1 to Slot4, and a character may take
// at most this many escorts, so each has a position.
constexpr int kSlots = 4;
constexpr int kCharacters = 4;
constexpr int kDraws = 2;
constexpr int kMostLevels = 99;
constexpr int kFullBar = 100;

/// What flagships and escorts share. Level 1 has no upgrade price.
Json LevelRow(const Row& row, int level, Price price) {
    const int step = level - 1;
    return {{"ShipIndex", row["Ship"].Whole()},
            {"ShipLevel", level},
            {"ValueType", price.currency},
            {"Cost", price.amount},
            {"Health", row["Health"].Positive(step)},
            {"MaxMoveSpeed", row["Speed"].Positive(step)},
            {"MaxRotationSpeed", row["Turn"].Positive(step)},
            {"PushDamage", row["Ram"].Number(step)},
            {"PushForce", row["RamPush"].Number(step)}};
}

double Bar(const Cell& cell, int step) {
    // The check runs for each level, so raising Levels can push a cell over the limit even if its
    // text is unchanged. Exactly 100 still passes.
    if (cell.Number(step) > kFullBar) cell.Fail("outgrows its bar");
    return cell.Positive(step);
}

}  // namespace

void Builder::AddShips() {
    for (const Row& row : ReadNumberedTable(m_Folder / "ships.txt", kShips)) {
        const int order = row["Order"].Whole(1, kShips);
        // The row must be checked before it is appended, or it would find its own number and
        // always fail.
        if (Has("_shipDescriptionInfoList", "ShipDisplayIndex", order)) row["Order"].Fail("is taken");
        // The Text cell names the first of three consecutive texts: with 300, the name is 300, the
        // description 301 and the special description 302.
        Append("_shipDescriptionInfoList", {{"ShipIndex", row["Ship"].Whole()},
                                            {"ShipDisplayIndex", order},
                                            {"ShipNameTextIndex", TextId(row["Text"])},
                                            {"ShipDescriptionTextIndex", TextId(row["Text"], 1)},
                                            {"ShipSpecialDescriptionTextIndex", TextId(row["Text"], 2)}});
        for (int step = 0; step < row["Levels"].Whole(1, kMostLevels); ++step) {
            // Each row carries the price of reaching its level. Level 1 costs the ship's own
            // price, level 2 the upgrade at step 0, level 3 the upgrade at step 1.
            Json stats = LevelRow(row, step + 1, step == 0 ? row["Price"].AsPrice() : row["Upgrade"].AsPrice(step - 1));
            // These are added to the shared stats; a key that LevelRow also wrote would be
            // overwritten. The gauge speed is fixed at 1, so Reload alone sets how one ship's
            // gauge differs from another's.
            stats.update({{"AttackGaugeSpeed", 1},
                          {"AttackMaxGauge", row["Reload"].Positive(step)},
                          {"BulletDamage", row["Damage"].Positive(step)},
                          {"BulletSpeed", row["Range"].Positive(step)},
                          {"BulletPushForce", row["Push"].Number(step)},
                          {"AttackGrade", Bar(row["Attack"], step)},
                          {"DefenseGrade", Bar(row["Defence"], step)},
                          {"MovementGrade", Bar(row["Movement"], step)}});
            Append("_shipStatInfoList", std::move(stats));
        }
    }
}

void Builder::AddEscorts() {
    for (const Row& row : ReadNumberedTable(m_Folder / "escorts.txt", kEscorts)) {
        Append("m_SubShipDescriptionInfoList", {{"ShipIndex", row["Ship"].Whole()},
                                                {"Grade", row["Grade"].Whole(1, kEscortGrades)},
                                                {"ShipNameTextIndex", TextId(row["Text"])},
                                                {"ShipDescriptionTextIndex", TextId(row["Text"], 1)},
                                                {"ShipSpecialDescriptionTextIndex", TextId(row["Text"], 2)}});
        // An escort without a second level could never be drawn.
        for (int step = 0; step < row["Levels"].Whole(2, kMostLevels); ++step) {
            // Escorts have no price column, so level 1 is written as 0 gold. Later levels take
            // their upgrade price as flagships do.
            Json stats = LevelRow(row, step + 1, step == 0 ? Price{kGold, 0} : row["Upgrade"].AsPrice(step - 1));
            // The level doubles as the power of the drops, so each level refers to a drops row of
            // its own: the first drops row gives 1001 at level 1 and 2001 at level 2. Real keys
            // start at 1001, which leaves 0 free to mean no drops. Use may append drops and
            // pickups to the document while this row is still being made.
            stats.update({{"MoveForce", row["Thrust"].Positive(step)},
                          {"SpecialGaugeSpeed", 1},
                          {"SpecialGaugeMax", row["Reload"].Positive(step)},
                          {"SpecialEffectValue", row["Effect"].Number(step)},
                          {"SpecialEffectValue2", row["Range"].Positive(step)},
                          {"SpecialEffectValue3", row["Push"].Number(step)},
                          {"SpecialEffectValue4", row["Drops"].IsNone() ? 0 : Use(m_Drops, row["Drops"], step + 1)}});
            Append("m_SubShipStatInfoList", std::move(stats));
        }
    }
}

void Builder::AddFormations() {
    for (const Row& row : ReadNumberedTable(m_Folder / "formations.txt")) {
        Json formation{{"Index", row["Formation"].Whole()}, {"TacticNameTextIndex", TextId(row["Text"])}};
        // Columns and keys count from 1: Slot2 holds the pair that becomes ShipPosX2 and
        // ShipPosY2.
        for (int slot = 1; slot <= kSlots; ++slot) {
            const auto [x, y] = row[fmt::format("Slot{}", slot)].Pair();
            formation[fmt::format("ShipPosX{}", slot)] = x.Number();
            formation[fmt::format("ShipPosY{}", slot)] = y.Number();
        }
        Append("m_SubShipTactic", std::move(formation));
    }
}

void Builder::AddCharacters() {
    for (const Row& row : ReadNumberedTable(m_Folder / "characters.txt", kCharacters)) {
        std::vector<int> formations;
        for (const Cell& formation : row["Formations"].Split()) {
            // Before AddFormations has run, the list does not exist and this would refuse every
            // formation.
            if (!Has("m_SubShipTactic", "Index", formation.Whole())) formation.Fail("is not defined");
            formations.push_back(formation.Whole());
        }
        if (std::ranges::count(formations, 1) == 0)
            row["Formations"].Fail("lacks formation 1, in which everyone starts");

        const Price price = row["Price"].AsPrice();
        Append("_gameCharacterInfoBalanceList", {{"IndexNumber", row["Character"].Whole()},
                                                 {"ValueType", price.currency},
                                                 {"CharacterValue", price.amount},
                                                 {"AvailableTacticSlot", row["Escorts"].Whole(1, kSlots)},
                                                 {"AvailableTacticList", formations}});
        // Four consecutive texts belong to a character. The offsets do not follow the key names:
        // offset 0 is GameCharacterName2Index and offset 1 GameCharacterNameIndex, while
        // GameCharacterNameKo takes offset 0. The keys ending in Ko hold the text itself, the
        // others its id.
        Append("_gameCharacterInfoMessageDataList", {{"IndexNumber", row["Character"].Whole()},
                                                     {"GameCharacterName2Index", TextId(row["Text"])},
                                                     {"GameCharacterNameIndex", TextId(row["Text"], 1)},
                                                     {"GameCharacterDescription1Index", TextId(row["Text"], 2)},
                                                     {"GameCharacterDescription2Index", TextId(row["Text"], 3)},
                                                     {"GameCharacterNameKo", Text(row["Text"])},
                                                     {"GameCharacterMessageKo", Text(row["Text"], 2)},
                                                     {"GameCharacterSpecialMessageKo", Text(row["Text"], 3)}});
    }
}

void Builder::AddDraws() {
    for (const Row& row : ReadNumberedTable(m_Folder / "draws.txt", kDraws)) {
        const Price price = row["Price"].AsPrice();
        Json draw{{"Index", row["Draw"].Whole()}, {"CostType", price.currency}, {"CostValue", price.amount}};
        // Both lists below come into being with their first push_back, so an empty cell would
        // leave them out of the row altogether.
        if (row["Grades"].IsNone()) row["Grades"].Fail("leaves nothing to draw");
        for (const auto& [grade, weight] : row["Grades"].List()) {
            // A grade that no escort has could be drawn with nothing to give, so the escorts must
            // already be in the document.
            if (!Has("m_SubShipDescriptionInfoList", "Grade", grade.Whole())) grade.Fail("has no escort");
            // Grade and weight go into two lists that are matched by position, so they must be
            // pushed together.
            draw["GradeList"].push_back(grade.Whole());
            draw["GradeRatioList"].push_back(weight);
        }
        Append("m_SubShipGachaDataList", std::move(draw));
    }
}

}  // namespace corvallen::balance
