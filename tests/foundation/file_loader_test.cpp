/*
 * Checks how texts are saved to and loaded from the device folder, how the index of saved versions
 * is kept, and how the packaged XML texts become a dictionary. Loads answer through a delegate, at
 * once or some frames later, so the fixture records each answer in order and the tests run frames
 * before they look.
 */
#include "engine/storage/files.h"
#include "foundation/download/qvn_file_save_loader.h"
#include "foundation/text/xml_reader_manager.h"
#include "support/engine_test.h"

namespace corvallen {
namespace {

using Loader = QVNFileSaveLoader;
using testing::ElementsAre;
using testing::Pair;

class FileLoaderTest : public EngineTest {
protected:
    Loader::LoadDelegate Recorder() {
        return Loader::LoadDelegate([this](const std::string&, int state, const LoadRequest& request) {
            m_Reports.emplace_back(state, request.body);
        });
    }

    std::vector<std::pair<int, std::string>> m_Reports;
};

TEST_F(FileLoaderTest, ASavedTextLoadsAFrameLaterAndAMissingFileFailsAtOnce) {
    auto& loader = Spawn<Loader>();
    ASSERT_EQ(loader.SaveToLocal(3, "notes/a.txt", "A", "hello"), Loader::SAVE_SUCCESS);
    loader.LoadFromAnySpace("http://unused.invalid/", "notes/a.txt", "Any", Recorder());
    loader.LoadFromLocal("notes/a.txt", "A", Recorder());
    // This load is asked for last but reports first: a missing file fails without waiting for a
    // frame.
    loader.LoadFromLocal("b.txt", "B", Recorder());
    RunFrames();
    EXPECT_THAT(m_Reports, ElementsAre(Pair(Loader::LOAD_STATE_LOADFAILED_NOFILE, ""),
                                       Pair(Loader::LOAD_STATE_LOADED, "hello\n")));
    RunFrames();
    EXPECT_EQ(m_Reports.size(), 3u) << "a device file found by either way ends a frame later still";
}

TEST_F(FileLoaderTest, NoPathLeavesTheFolder) {
    auto& loader = Spawn<Loader>();
    // This first save makes sure the loader's folder exists, so the refusals below are due to the
    // paths themselves.
    ASSERT_TRUE(Loader::SaveToLocal("inside", "x"));
    ASSERT_TRUE(WriteFile(m_Profile.Path() / "secret", "kept"));
    // One path climbs out of the folder and the other is absolute. Saving, looking up and reading
    // must refuse both.
    for (const std::string& path : {std::string("../secret"), (m_Profile.Path() / "secret").string()}) {
        EXPECT_EQ(loader.SaveToLocal(1, path, "A", "lost"), Loader::SAVE_FAIL_EXCEPTION);
        EXPECT_FALSE(Loader::ExistInLocal(path));
        EXPECT_FALSE(Loader::readStringFromFile(path, ""));
    }
    EXPECT_EQ(ReadFile(m_Profile.Path() / "secret"), "kept");
    // A refused save leaves no entry in the index either; version 0 stands for an unknown name.
    EXPECT_EQ(loader.GetFileInfo("A").FileVersion, 0);
}

TEST_F(FileLoaderTest, TheIndexHoldsThisRunsSavesUnlessItIsReadFirst) {
    Spawn<Loader>().SaveToLocal(3, "a", "A", "");
    Restart();
    // The second run has not read the index, so its save writes the file from what it holds in
    // memory, and the entry for A is gone.
    Spawn<Loader>().SaveToLocal(4, "b", "B", "");
    EXPECT_EQ(ReadFile(Loader::GetLocalPath() / "FileInfoData.fid"), R"({"B":{"FileName":"B","FileVersion":4}})"
                                                                     "\n");

    Restart();
    auto& loader = Spawn<Loader>();
    // The index must be read, and a frame run, before the versions of an earlier run can be asked
    // for.
    loader.LoadInfoDictionary();
    RunFrames();
    EXPECT_EQ(loader.GetFileInfo("B").FileVersion, 4);
}

TEST_F(FileLoaderTest, TheXmlTextsKeepTheirSoundPairs) {
    const TempDir content;
    ASSERT_TRUE(WriteFile(content.Path() / "packaged/Xml/TextXml.xml",
                          "<Sheet><Row><Data>1</Data><Data>One</Data></Row><Data>x</Data><Data>Bad</Data>"
                          "<Data>1</Data><Data>Again</Data><Data>2</Data><Data>Two</Data><Data>3</Data></Sheet>"));
    // The engine is made anew so that it reads its packaged content from the folder just filled.
    m_Engine.emplace(EngineSetup{.device = {.dataDir = m_Profile.Path(), .contentDir = content.Path()}});
    // Cells are paired across rows. The pair with key x is dropped for not being a number, the
    // second 1 loses to the first, and the final 3 has no partner.
    EXPECT_THAT(Spawn<XmlReaderManager>().TextDictionary, ElementsAre(Pair(1, "One"), Pair(2, "Two")));
}

}  // namespace
}  // namespace corvallen
