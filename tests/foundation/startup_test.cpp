/*
 * Starts the whole game over a network whose answers each test can alter, then checks which
 * content files are requested, what is kept on the device and which scene or message follows.
 * Launch restarts the game with an empty request record, Downloads plays on to the intro and
 * reduces that record to content file names, and ServeNewer replaces the server's configuration.
 * Files and preferences on the device last from one start to the next within a test, and the tests
 * of repeated starts rest on that. Altered answers stay in force until m_Network is assigned an
 * empty value.
 */
#include "engine/device/install.h"
#include "engine/render/atlas.h"
#include "engine/render/picture.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "foundation/constant_network.h"
#include "foundation/download/config_file.h"
#include "foundation/download/qvn_file_save_loader.h"
#include "foundation/images/image_resource_manager.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "support/game_test.h"

namespace corvallen {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// Script for a start that fails on its content: the error scene comes up with its message, and the
// asset loading scene has to follow.
constexpr const char* kFails = "await NetworkError\nexpect DOWNLOAD FAILED\nawait AssetLoadingScene";

class StartupTest : public GameTest {
protected:
    void Launch(std::string language = "en") {
        // The record then covers this start alone, so a test can launch several times and still
        // compare exact lists.
        m_Network.sent.clear();
        Start({.game = {.language = std::move(language)}});
    }

    /// Starts the game, and names the content files that it fetches on its way to the intro.
    std::vector<std::string> Downloads(std::string language = "en") {
        Launch(std::move(language));
        Play("await Intro");
        std::vector<std::string> files;
        // Converting each address to a path lets parent_path and filename split it at the slashes.
        // The configuration also lies in res2 and is left out by its extension, so an address
        // ending in res2/texts_ENG.csv yields texts_ENG.csv, while res2/config_132.vx730 yields
        // nothing.
        for (const fs::path url : m_Network.Urls()) {
            if (url.parent_path().filename() == "res2" && url.extension() != ".vx730") files.push_back(url.filename());
        }
        return files;
    }

    /// Has the server offer a newer configuration, with a change to the English list.
    void ServeNewer(const std::function<void(std::vector<FileDataStruct>&)>& change) {
        // Each call begins with the packaged file, so the changes of successive calls do not add
        // up, and the served version is the packaged one plus one every time.
        ConfigFile config = *ConfigFile::Parse(*ReadFile(InstallDir() / "content/packaged/config.vx730"));
        ++config.Version;
        // The change gets a copy of the English list in an entry of its own at the end. The
        // packaged entries stay as they are.
        config.ConfigDataList.push_back({"ENG", "ANDROID", *config.FilesFor("ANDROID", "ENG")});
        change(config.ConfigDataList.back().FileList);
        m_Network.Answer(".vx730", WriteRecord(config));
    }
};

TEST_F(StartupTest, EachLanguageIsDownloadedOnce) {
    EXPECT_THAT(Downloads("ko"), ElementsAre("texts_KR.csv", "lettering_KR.atlas"));
    EXPECT_EQ(Text(2000), "확인");
    EXPECT_EQ(Managers::LanguageCode, "KR");
    EXPECT_EQ(Prefs::GetString("LanguageSelect"), "KR");
    EXPECT_EQ(Managers::m_eNation, NATION_CODE::NT_KO_KR);
    EXPECT_TRUE(Atlases::Lettering().Replacement());

    // Vietnamese is served by the English files, yet the nation remains Vietnamese.
    EXPECT_THAT(Downloads("vi"), ElementsAre("texts_ENG.csv", "lettering_ENG.atlas"));
    EXPECT_EQ(Text(2000), "OK");
    EXPECT_EQ(Managers::m_eNation, NATION_CODE::NT_VI_VN);

    // The Korean files of the first start are still on the device, although English was used in
    // between, so nothing is requested.
    EXPECT_THAT(Downloads("ko"), IsEmpty());
    EXPECT_EQ(Text(2000), "확인");
}

TEST_F(StartupTest, ANewerConfigurationFetchesJustWhatTheDeviceLacks) {
    using Files = std::vector<FileDataStruct>;
    // Each change concerns the first entry, the texts. The last one lists that entry twice, and
    // the file is still requested just once.
    const std::pair<const char*, std::function<void(Files&)>> changes[] = {
        {"a higher version", [](Files& files) { ++files[0].Version; }},
        {"another path", [](Files& files) { files[0].LocalFileLocaltion = "moved/texts.csv"; }},
        {"a longer list", [](Files& files) { files.push_back(files[0]); }},
    };
    // Both files are installed first, so a round below requests only what its change calls for.
    Downloads();
    for (const auto& [what, change] : changes) {
        ServeNewer(change);
        EXPECT_THAT(Downloads(), ElementsAre("texts_ENG.csv")) << what;
        // Each round serves the same version number, so the saved configuration has to go before
        // the next one can count as newer.
        EXPECT_TRUE(fs::remove(QVNFileSaveLoader::GetLocalPath() / "config.vx730")) << "the newer one is kept";
    }
    // Neither file has changed, but each entry now stands where the other stood, and both are
    // fetched in the new order.
    ServeNewer([](Files& files) { std::swap(files[0], files[1]); });
    EXPECT_THAT(Downloads(), ElementsAre("lettering_ENG.atlas", "texts_ENG.csv")) << "partners of other names";
}

TEST_F(StartupTest, ADamagedDeviceConfigurationCountsAsMissing) {
    // The text breaks off inside a JSON object, so it cannot be parsed.
    ASSERT_TRUE(QVNFileSaveLoader::SaveToLocal("config.vx730", "{\"Version\":"));
    EXPECT_EQ(Downloads().size(), 2u);
}

TEST_F(StartupTest, WithoutAServerTheErrorShows) {
    // Nothing is expected to listen on this port, so the connection itself fails. The Korean
    // option makes the message Korean.
    Start({.game = {.server = "127.0.0.1:1", .language = "ko"}});
    Play("await NetworkError\nexpect 다운로드중 에러가 발생했습니다");
}

TEST_F(StartupTest, EveryLaterFailureShowsItToo) {
    for (const char* broken : {".vx730", "texts_ENG", "lettering_ENG"}) {
        // Without this reset the configuration, broken in the first round, would stop the later
        // rounds before they reached the texts or the lettering.
        m_Network = {};
        m_Network.Break(broken);
        Launch();
        Play(kFails);
    }
    m_Network = {};
    // Here the request itself succeeds and the content is at fault: one body is not JSON, the
    // other is well formed but lists no files.
    for (const char* config : {"<html>", R"({"Version":9,"ConfigDataList":[]})"}) {
        m_Network.Answer(".vx730", config);
        Launch();
        Play(kFails);
    }
}

TEST_F(StartupTest, AConfigurationWithoutTheLanguageDoesNotBlockLaterStarts) {
    // No 32-bit version can be higher than this one. If the device kept this configuration, no
    // later offer could count as newer, and the second start would fail as well.
    m_Network.Answer(".vx730", R"({"Version":2147483647,"ConfigDataList":[{"Country":"KR","OS":"ANDROID"}]})");
    Launch();
    Play(kFails);

    m_Network = {};
    EXPECT_EQ(Downloads().size(), 2u);
}

TEST_F(StartupTest, ADownloadThatCannotBeSavedLeavesTheOlderCopyInPlace) {
    Downloads();
    const auto texts = ConfigFile::Parse(*ReadFile(QVNFileSaveLoader::GetAppPath() / "config.vx730"))
                           ->FilesFor("ANDROID", "ENG")
                           ->front()
                           .LocalFileLocaltion;
    // Puts a directory with something in it where the partial file would be written. A file cannot
    // be opened under that name, and a plain remove takes only empty directories, so the save has
    // to fail until remove_all clears the place.
    const auto blockSave = [](const std::string& path) {
        const fs::path partial = QVNFileSaveLoader::GetLocalPath() / (path + ".part");
        fs::create_directories(partial / "obstacle");
        return partial;
    };
    const fs::path blocked = blockSave(texts);
    ServeNewer([](auto& files) { ++files[0].Version; });
    EXPECT_THAT(Downloads(), ElementsAre("texts_ENG.csv")) << "the older copy is loaded";
    fs::remove_all(blocked);
    // The server's offer is the same as before. That the texts are requested again shows that the
    // failed save did not count as an installation.
    EXPECT_THAT(Downloads(), ElementsAre("texts_ENG.csv")) << "and fetched again at the next start";

    // Without an older copy the file is missing, and the device is named as the cause.
    ASSERT_TRUE(fs::remove(QVNFileSaveLoader::GetLocalPath() / "config.vx730"));
    // The obstacle goes to the new path, since the list served next moves the texts there.
    blockSave("moved/texts.csv");
    ServeNewer([](auto& files) { files[0].LocalFileLocaltion = "moved/texts.csv"; });
    Launch();
    Play("await NetworkError\nexpect THE DOWNLOADED DATA CANNOT BE SAVED ON THIS DEVICE");
}

TEST_F(StartupTest, ADamagedFileIsNeitherInstalledNorKeptButFetchedAgain) {
    const fs::path texts = QVNFileSaveLoader::GetLocalPath() /
                           ConfigFile::Parse(*ReadFile(QVNFileSaveLoader::GetAppPath() / "config.vx730"))
                               ->FilesFor("ANDROID", "ENG")
                               ->front()
                               .LocalFileLocaltion;
    // Both bodies arrive as completed downloads, so it is their content that gets them rejected.
    for (const char* served : {"", "2000,null,null\n"}) {
        m_Network.Answer("texts_ENG", served);
        Launch();
        Play(kFails);
        EXPECT_FALSE(fs::exists(texts)) << served;
    }
    m_Network = {};
    Downloads();
    // The same contents are now written over an installed file, which shows that the check is also
    // made at a start that would otherwise download nothing.
    for (const std::string damage : {"", "2000,null,null\n"}) {
        ASSERT_TRUE(WriteFile(texts, damage));
        EXPECT_THAT(Downloads(), ElementsAre("texts_ENG.csv"));
        EXPECT_EQ(Text(2000), "OK");
    }
    EXPECT_THAT(Downloads(), IsEmpty());
}

TEST_F(StartupTest, AHostileConfigurationIsNeitherFollowedNorKept) {
    const TempDir outside;
    const std::string absolute = outside.Path() / "loot";
    // The same target as seen from the download folder, which it can leave only by parent steps.
    const std::string climbing = fs::relative(absolute, QVNFileSaveLoader::GetLocalPath());
    // The member pointer selects the field that a round overwrites. The first two entries lead the
    // saved file out of the download folder, the last two lead the address out of res2, once with
    // the dots percent-encoded.
    const std::pair<std::string FileDataStruct::*, std::string> attacks[] = {
        {&FileDataStruct::LocalFileLocaltion, absolute},
        {&FileDataStruct::LocalFileLocaltion, climbing},
        {&FileDataStruct::DownloadURL, "../../geoip.php"},
        {&FileDataStruct::DownloadURL, "%2e%2e/%2e%2e/geoip.php"},
    };
    for (const auto& attack : attacks) {
        ServeNewer([&](auto& files) { files[0].*attack.first = attack.second; });
        Launch();
        Play(kFails);
        // The configuration is still the last thing requested, so the list was refused before any
        // of its files was fetched.
        EXPECT_THAT(m_Network.Urls().back(), testing::EndsWith(".vx730"));
    }
    EXPECT_TRUE(fs::is_empty(outside.Path()));

    m_Network = {};
    EXPECT_EQ(Downloads().size(), 2u);
}

TEST_F(StartupTest, DiscoveryNamesTheServerButOnlyByAHost) {
    for (const char* answer :
         {"", "evil.example/x?", "user@evil.example", "http://evil.example", "a:0", "a:+80", "a b"}) {
        m_Network.Answer("geoip.php", answer);
        Launch();
        Play(kFails);
        // The one request is the discovery itself; no server was contacted on the strength of its
        // answer.
        EXPECT_EQ(m_Network.Urls().size(), 1u) << answer;
    }
    m_Network.Answer("geoip.php", "Game-2.example:8080");
    // Stops the start right after the first use of the server's name, which keeps the record down
    // to two addresses.
    m_Network.Break(".vx730");
    Launch();
    Play(kFails);
    EXPECT_THAT(m_Network.Urls(), ElementsAre(Constant::URL_Discovery + "?deviceid=" + UrlEncode(Device::UniqueId()) +
                                                  "&ostype=2&service=VX730&mtype=2&os=pc&language=2&model=22",
                                              "http://Game-2.example:8080/vx730/res2/config_132.vx730"));
}

TEST_F(StartupTest, ASlowDownloadShowsItsGauge) {
    // The answer is never marked as done, so the download stays open and the gauge can be read. A
    // fraction of 0.999 shows as 99%, so the figure is cut off, not rounded to 100%.
    m_Network.answers["lettering_ENG"] = {.fraction = 0.999f};
    Launch();
    Play("await Gauge\nexpect DOWNLOADING DATA\nexpect 1/2\nexpect 99%");

    // Without a device copy the server's is asked for inside the report of the missing one, before its count.
    m_Network = {};
    m_Network.answers[".vx730"] = {.fraction = 0.5f};
    Launch();
    Play("await Loading\nexpect READING CONFIG FILE\nexpect 2/3");
}

TEST_F(StartupTest, OnlyAnIntroThatHasBeenSeenCanBeSkipped) {
    Play("await Intro\nwait 3.5");
    m_Driver->PressAt(kScreenSize / 2.0f);
    Play("wait 1\nawait Intro 0\nrelease\nawait Main 2");
    EXPECT_EQ(Prefs::GetString("GoIntro"), "True");

    Launch();
    Play("await Intro");
    // The press is held from the start of the second showing. The intro is still there after 2.9
    // seconds and gone within the next 0.3, whereas the first showing was still running after 4.5.
    m_Driver->PressAt(kScreenSize / 2.0f);
    Play("wait 2.9\nawait Intro 0\nawait Main 0.3");
}

TEST_F(StartupTest, RemotePicturesAreFetchedOnceAndOnlyFromTheWeb) {
    Downloads();
    m_Network.sent.clear();
    const auto view = [] { return &SceneRoot().AddChild("View").Add<PictureView>(Vec2(10)); };
    PictureView *gone = view(), *first = view(), *second = view(), *refused = view();
    const std::string picture = Constant::ServerAddress("pictures/ENG/notice.png");
    const std::string text = Constant::ServerAddress("vx730/res2/texts_KR.csv");

    ImageResourceManager& images = *ImageResourceManager::Instance();
    images.AddQueue("file://" + (InstallDir() / "content/packaged/icon.png").string(), refused);
    // This address is on the server and is requested, but a text list does not make a picture, so
    // the view stays empty.
    images.AddQueue(text, refused);
    for (PictureView* target : {gone, first, second}) images.AddQueue(picture, target);
    // This view goes away while its request is queued. The two others, waiting for the same
    // address, must still get their picture.
    gone->GetNode().Destroy();
    m_Driver->Wait(0.5f);

    EXPECT_THAT(m_Network.Urls(), ElementsAre(text, picture));
    EXPECT_TRUE(first->m_Picture);
    EXPECT_EQ(second->m_Picture, first->m_Picture);
    EXPECT_FALSE(refused->m_Picture);
}

}  // namespace
}  // namespace corvallen
