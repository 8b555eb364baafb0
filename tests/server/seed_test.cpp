/*
 * Compares the seed data with the built balance tables, so that a change to one that the other
 * does not follow is caught. The limits must equal the highest numbers in the tables, and the
 * fleets of the rivals must keep to those limits and to what their character allows.
 */
#include "server/seed.h"

#include <gtest/gtest.h>

namespace corvallen::server {
namespace {

/// The seed data names ships, levels and formations of the balance tables, which are edited apart from it.
class SeedTest : public testing::Test {
protected:
    // Starts from 0, so an empty table gives 0, while a missing table or key throws.
    int Highest(const char* table, const char* key) const {
        int highest = 0;
        for (const Json& row : balance.at(table)) highest = std::max(highest, row.at(key).get<int>());
        return highest;
    }

    const Seed seed = LoadSeed(SEED_DIR);
    const Json balance = Json::parse(ReadFile(BUILT_CONTENT_DIR "/server/balance_ENG.json").value());
};

TEST_F(SeedTest, LimitsAreThoseOfTheBalanceTables) {
    EXPECT_EQ(seed.limits.stage, Highest("_stageDataList", "Index"));
    EXPECT_EQ(seed.limits.character, Highest("_gameCharacterInfoBalanceList", "IndexNumber"));
    EXPECT_EQ(seed.limits.ship, Highest("_shipStatInfoList", "ShipIndex"));
    EXPECT_EQ(seed.limits.ship_level, Highest("_shipStatInfoList", "ShipLevel"));
    EXPECT_EQ(seed.limits.escort, Highest("m_SubShipStatInfoList", "ShipIndex"));
    EXPECT_EQ(seed.limits.escort_level, Highest("m_SubShipStatInfoList", "ShipLevel"));
    EXPECT_GT(seed.pvp.reward_base, balance.at("PVPPlayCost").get<int>()) << "a win must pay for its fee";
}

TEST_F(SeedTest, RivalsSailFleetsThatAPlayerCouldOwn) {
    const auto within = [](int number, int limit) { return number >= 1 && number <= limit; };
    for (const Rival& rival : seed.rivals) {
        SCOPED_TRACE(rival.nickname);
        const Fleet& fleet = rival.fleet;
        // Characters are numbered from 1 and the rows from 0, so this relies on the table being in
        // the order of its numbers.
        const Json& character = balance.at("_gameCharacterInfoBalanceList").at(fleet.character - 1);
        EXPECT_EQ(std::ranges::count(character.at("AvailableTacticList").get<std::vector<int>>(), fleet.tactic), 1);
        EXPECT_TRUE(within(fleet.ship, seed.limits.ship) && within(fleet.level, seed.limits.ship_level));
        for (int slot = 0; slot < std::ssize(fleet.escorts); ++slot) {
            const auto [index, level] = fleet.escorts[slot];
            // Index 0 marks an empty slot, which may lie between filled ones.
            if (index == 0) continue;
            // Slots count from 0, so a character with two available may fill slots 0 and 1.
            EXPECT_LT(slot, character.at("AvailableTacticSlot").get<int>());
            EXPECT_TRUE(within(index, seed.limits.escort) && within(level, seed.limits.escort_level));
        }
    }
}

}  // namespace
}  // namespace corvallen::server
