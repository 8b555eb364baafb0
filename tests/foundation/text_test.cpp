/*
 * Checks how the text table reads its lines, fills marks, reports unknown ids and formats
 * durations and JSON. The TextTest cases spawn a table that the free function Text then finds
 * without being given it. The TextFormats cases call static functions and need neither table nor
 * engine.
 */
#include "engine/core/log.h"
#include "engine/render/label.h"
#include "foundation/scrambled.h"
#include "foundation/text/text_manager.h"
#include "foundation/text/text_object.h"
#include "support/engine_test.h"

namespace corvallen {
namespace {

using testing::ElementsAre;

class TextTest : public EngineTest {
protected:
    TextManager& m_Table = Spawn<TextManager>();
};

TEST_F(TextTest, ReadsLinesAndSkipsMalformedOnes) {
    // Lines without a number or without a text are dropped. Spaces around the id are accepted, and
    // a third column is ignored.
    m_Table.SetTextWithCSV("5,Hello&commaworld&enterBye\nno id,x\n6\n\n 7 ,A,B\n8,old\n");
    // A further call adds to the table: 5 and 7 stay, 8 is overwritten, which leaves three
    // entries.
    m_Table.SetTextWithCSV("8,new");
    EXPECT_EQ(Text(5), "Hello,world\nBye");
    EXPECT_EQ(Text(7), "A");
    EXPECT_EQ(Text(8), "new");
    EXPECT_EQ(m_Table.TextList().size(), 3u);
}

TEST_F(TextTest, FillsMarks) {
    m_Table.SetTextWithCSV("1,&mark of &mark");
    EXPECT_EQ(Text(1, "x"), "x of x");
    EXPECT_EQ(Text(1, 1, Scrambled<int>{2}), "1 of 2");
    EXPECT_EQ(Text(1, "a", "b", "spare"), "a of b");
    EXPECT_EQ(Text(1, std::vector<std::string>{"a"}), "a of &mark");
    EXPECT_EQ(Text(1, "&mark", "b"), "&mark of b") << "a value is not searched for marks";
}

TEST_F(TextTest, AMissingIdShowsAndIsReported) {
    std::vector<Log::Level> levels;
    const Log::Capture log([&](Log::Level level, std::string_view) { levels.push_back(level); });
    EXPECT_EQ(Text(153, 4), "null 153");
    EXPECT_THAT(levels, ElementsAre(Log::Level::Missing));
}

TEST_F(TextTest, ACaptionIsWrittenAtEachShowing) {
    m_Table.SetTextWithCSV("1,One");
    auto& label = Spawn<Label>();
    label.GetNode().Add<TextObject>(label, 1);
    EXPECT_EQ(label.Text(), "One");

    // The text changes while the label is hidden, so only the new showing can bring it in.
    label.SetActive(false);
    m_Table.SetTextWithCSV("1,Uno");
    label.SetActive(true);
    EXPECT_EQ(label.Text(), "Uno");
}

TEST(TextFormats, Durations) {
    // Seconds are dropped, and zero minutes show as 01: 3600 gives 01:01, while 3725 has two full
    // minutes and gives 01:02.
    const std::pair<int, const char*> cases[] = {{0, "00:01"},     {3599, "00:59"},  {3600, "01:01"},
                                                 {3725, "01:02"},  {36000, "10:01"}, {360120, "100:02"},
                                                 {-7260, "0-2:-1"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TextManager::GetHM(seconds), text);
    EXPECT_THAT(TextManager::GetDHM(0), ElementsAre("00", "00", "00"));
    EXPECT_THAT(TextManager::GetDHM(12 * 86400 + 23 * 3600 + 61), ElementsAre("12", "23", "01"));
    EXPECT_THAT(TextManager::GetDHM(-90061), ElementsAre("0-1", "0-1", "0-1")) << "a time already past";
}

TEST(TextFormats, JsonObjectsKeepTheirOrder) {
    // Values are written as they come, so a string has to bring its own quotes.
    EXPECT_EQ(TextManager::CreateJsonData({{"b", "1"}, {"a", "\"x\""}}), R"({"b":1,"a":"x"})");
    EXPECT_EQ(TextManager::CreateJsonData({}), "{}");
    using Maybe = std::optional<int>;
    EXPECT_EQ(TextManager::CreateJsonData<Maybe>({{"n", 3}, {"none", std::nullopt}}), R"({"n":3,"none":})");
}

}  // namespace
}  // namespace corvallen
