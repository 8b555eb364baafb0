/*
 * Checks the files that the game downloads: the text tables merged from CSV sources, and the
 * configuration that lists each language's files. The text tests merge small sources and compare
 * the tables or the fault. The configuration tests fill the scratch folder for two languages and
 * compose the configuration anew at each look, so entries from before and after a change can be
 * compared.
 */
#include <nlohmann/json.hpp>

#include "content/configuration.h"
#include "content/image.h"
#include "content/texts.h"
#include "engine/render/atlas_file.h"
#include "tools/scratch_folder.h"

namespace corvallen::content {
namespace {

using TextSourcesTest = ScratchFolderTest;

TEST_F(TextSourcesTest, MergeIntoOneTableForEachLanguage) {
    const TextTables tables = MergeTexts(std::vector{Write("a.csv", "# Shop, top\n\n20,금 &mark,&mark gold\r\n"),
                                                     Write("b.csv", "3,예&comma 장군,Aye&comma sir")});
    // Sorted by number across the files: 3 from the second source comes before 20 from the first.
    // Comment, blank line and carriage return are gone, while &comma and &mark stay as written.
    EXPECT_EQ(tables.korean, "3,예&comma 장군\n20,금 &mark");
    EXPECT_EQ(tables.english, "3,Aye&comma sir\n20,&mark gold");
}

TEST_F(TextSourcesTest, FaultsNameTheFileAndTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"1,둘,two", "text 1 is also at"},  {"2,둘", "2 columns"},
        {"2,둘,two, or so", "4 columns"},   {"2,둘,", "text 2 lacks a language"},
        {"2x,둘,two", "'2x' is not an id"}, {"2,&mark/&mark,&mark", "text 2 has 2 &mark in Korean but 1"},
    };
    for (const auto& [line, message] : cases) {
        // The faulty line follows a comment, so the 2 in the message shows that comments count as
        // lines. The first source holds text 1, for the case of a number used in two files.
        const std::vector sources{Write("a.csv", "1,하나,one"), Write("b.csv", std::string("# comment\n") + line)};
        EXPECT_THAT([&] { MergeTexts(sources); }, FailsWith(std::string("b.csv:2: ") + message));
    }
}

class ConfigurationTest : public ScratchFolderTest {
protected:
    ConfigurationTest() {
        // Both languages start with the same contents, so whatever differs between their entries
        // comes from the language alone.
        for (const std::string language : {"KR", "ENG"}) {
            Write("texts_" + language + ".csv", "1,same");
            Write("lettering_" + language + ".atlas", AtlasFile{}.Serialize());
        }
    }

    nlohmann::json Files(const std::string& language) const {
        const auto configuration = nlohmann::json::parse(ComposeConfiguration(m_Folder));
        for (const auto& list : configuration.at("ConfigDataList")) {
            if (list.at("OS") == "ANDROID" && list.at("Country") == language) return list.at("FileList");
        }
        // JSON null, whose size is 0, so a missing list fails the test's check of the size.
        return {};
    }
};

TEST_F(ConfigurationTest, OnlyAChangedFileGetsANewNameOnTheDevice) {
    const auto korean = Files("KR");
    const auto english = Files("ENG");
    ASSERT_EQ(korean.size(), 2u);
    for (int i : {0, 1}) {
        EXPECT_TRUE(exists(m_Folder / korean[i].at("DownloadURL").get<std::string>()));
        // The contents are equal here, yet the names must differ, or one language's file would
        // take the other's place on the device.
        EXPECT_NE(korean[i].at("LocalFileLocaltion"), english[i].at("LocalFileLocaltion"));
    }

    Write("texts_KR.csv", "1,changed");
    // Entry 0 is the text table and entry 1 the lettering. Only the changed file may get a new
    // name; the other entries must stay equal in every field.
    EXPECT_NE(Files("KR")[0].at("LocalFileLocaltion"), korean[0].at("LocalFileLocaltion"));
    EXPECT_EQ(Files("KR")[1], korean[1]);
    EXPECT_EQ(Files("ENG"), english);
}

TEST_F(ConfigurationTest, LetteringMustExistInEveryLanguage) {
    const AtlasFile atlas{.pages = {{1, 1, Image(1, 1).ToPng()}},
                          .frames = {{.name = "victory", .width = 1, .height = 1, .size = {1, 1}}}};
    // The English atlas from the constructor stays empty, so the sprite exists in one language
    // only, and even a look at the Korean files must fail.
    Write("lettering_KR.atlas", atlas.Serialize());
    EXPECT_THAT([&] { Files("KR"); }, FailsWith("lettering_ENG.atlas: lacks the sprite 'victory'"));
}

}  // namespace
}  // namespace corvallen::content
