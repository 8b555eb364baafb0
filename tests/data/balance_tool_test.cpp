/*
 * Checks how table cells turn into numbers and which complaint stops the build when a table is
 * wrong. The first test evaluates single cells. The others copy the real tables to a temporary
 * folder, change one cell, build the document and match the error text, so they depend on the
 * current contents of the tables.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "balance/document.h"
#include "balance/table.h"

namespace corvallen::balance {
namespace {

using content::Path;

const Path kContent = CONTENT_SOURCE_DIR;

// A cell holds a start value and a step, and the argument counts steps from 0. "250+25" at 4 is
// 250 + 4 * 25 = 350, and "1*0.9" at 2 is 0.9 squared. A price is rounded as it grows: 300 *
// 1.14^10 is about 1112 and becomes 1100.
TEST(BalanceTables, NumbersGrowByAddingOrMultiplyingAndPricesStayRound) {
    EXPECT_EQ((Cell{.text = "250+25"}.Number(4)), 350);
    EXPECT_EQ((Cell{.text = "1*0.9"}.Number(2)), 0.81);
    EXPECT_EQ((Cell{.text = "-1.5"}.Number(7)), -1.5);
    EXPECT_EQ((Cell{.text = "125*1.14 gold"}.AsPrice(0).amount), 125);
    EXPECT_EQ((Cell{.text = "300*1.14 gold"}.AsPrice(10).amount), 1100);
}

/// Builds a copy of the game's tables in which one cell is changed, and gives the complaint.
class BalanceFaults : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(m_Folder); }

    // Starts from a fresh copy each time, so a change made for one case cannot affect the next.
    // The row is found by its first cell and the cell by its column name.
    std::string Complaint(const char* file, std::string_view key, std::string_view column, const char* text) {
        std::filesystem::remove_all(m_Folder);
        std::filesystem::copy(kContent / "balance", m_Folder);
        const Table table = ReadTable(m_Folder / file);
        const auto line = [](const Row& row, auto textOf) {
            std::string joined;
            for (const Cell& cell : row.cells) joined += (joined.empty() ? "" : "|") + textOf(cell);
            return joined + "\n";
        };
        std::string changed = line(table[0], [](const Cell& cell) { return cell.column; });
        for (const Row& row : table) {
            changed += line(row, [&](const Cell& cell) {
                return row.cells[0].text == key && cell.column == column ? text : cell.text;
            });
        }
        content::WriteFile(m_Folder / file, changed);
        // Only a BuildError counts as a complaint; another exception fails the test. A build that
        // succeeds returns "none", which matches no expected pattern.
        try {
            BuildDocument(m_Folder, kContent / "texts/balance.csv", Language::Korean);
        } catch (const content::BuildError& error) {
            return error.what();
        }
        return "none";
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    const Path m_Folder = Path(testing::TempDir()) / fmt::format("corvallen_balance_{}", getpid());
};

TEST_F(BalanceFaults, StopTheBuildWithFileAndLine) {
    const struct {
        const char *file, *key, *column, *text, *complaint;
    } cases[] = {
        {"stages.txt", "2", "Waves", "skiff / junk:2", "stages.txt:3: Waves \"junk\" is not defined"},
        {"stages.txt", "2", "Waves", "skiff / / skiff", "stages.txt:3: .* has an empty wave"},
        {"stages.txt", "2", "Waves", "cargo", "stages.txt:3: .* belongs under Cargo only"},
        {"stages.txt", "2", "Cargo", "skiff", "stages.txt:3: .* is not a cargo ship"},
        {"stages.txt", "2", "Stage", "99", "stages.txt:3: .* gap"},
        {"stages.txt", "2", "Stage", "1", "stages.txt:3: .* defined twice"},
        {"stages.txt", "2", "Rest", "3 | 4", "stages.txt:3: 14 cells under 13 columns"},
        {"enemies.txt", "gunboat", "Reload", "-", "enemies.txt:3: Reload .* above 0"},
        {"enemies.txt", "skiff", "Speed", "2+-1", "enemies.txt:2: Speed .* above 0"},
        {"enemies.txt", "skiff", "Health", "30+six", "enemies.txt:2: .* not a number"},
        {"drops.txt", "small", "Pickups", "pearl", "drops.txt:2: .* is not defined"},
        {"ships.txt", "1", "Text", "3011", "ships.txt:2: .* needs the text 3013"},
        {"ships.txt", "1", "Attack", "90+2", "ships.txt:2: .* outgrows its bar"},
        {"characters.txt", "1", "Formations", "1 9", "characters.txt:2: .* is not defined"},
        {"settings.txt", "FeverModeMaxGauge", "Value", "0", "settings.txt:[0-9]+: .* at least 1"},
        {"settings.txt", "HealthItemIncreaseRatio", "Value", "0.2", "settings.txt:[0-9]+: .* at least 1"},
        {"settings.txt", "TorpedoMaxValue", "Value", "6", "settings.txt:[0-9]+: .* at most 5"},
        {"settings.txt", "PVPPlayCost", "Value", "5.0", "settings.txt:[0-9]+: .* not a whole number"},
        {"settings.txt", "PVPPlayCost", "Setting", "PvpPlayCost", "settings.txt:[0-9]+: .* is unknown"},
        {"missions.txt", "702", "Grade", "1", "missions.txt: a new player needs"},
    };
    for (const auto& [file, key, column, text, complaint] : cases) {
        EXPECT_THAT(Complaint(file, key, column, text), testing::ContainsRegex(complaint));
    }
}

}  // namespace
}  // namespace corvallen::balance
