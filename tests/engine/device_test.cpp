#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "support/engine_test.h"

namespace corvallen {
namespace {

namespace fs = std::filesystem;
using DeviceTest = EngineTest;

TEST_F(DeviceTest, AProfileKeepsItsSettingsAndItsPrivateId) {
    const std::string id = Device::UniqueId();
    Prefs::SetInt("Count", -3);
    Prefs::SetString("Name", "12");
    Restart();
    EXPECT_EQ(Prefs::GetInt("Count"), -3);
    EXPECT_EQ(Prefs::GetString("Name"), "12");
    EXPECT_EQ(Prefs::GetInt("Name", 5), 5);
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_EQ(fs::status(m_Profile.Path() / "device_id").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DeviceTest, DamagedSettingsAreSetAside) {
    ASSERT_TRUE(WriteFile(m_Profile.Path() / "prefs.json", R"({"Count": 1)"));
    Restart();
    EXPECT_FALSE(Prefs::HasKey("Count"));
    EXPECT_EQ(ReadFile(m_Profile.Path() / "prefs.json.damaged"), R"({"Count": 1)");
}

TEST_F(DeviceTest, PathsAndAddressesFromOutsideAreChecked) {
    EXPECT_TRUE(StaysInside("KR/texts_1.csv"));
    for (const char* path : {"", "/etc/passwd", "../x", "a/../../x", "a//b", "a\\b", "%2e%2e/x", "a?b", "http://x"}) {
        EXPECT_FALSE(StaysInside(path)) << path;
    }
    EXPECT_TRUE(Device::OpenUrl("HTTPS://example.com/?a=1") && Device::OpenUrl("mailto:a@example.com"));
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:x", "http://a b", " http://a"}) {
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    }
}

TEST_F(DeviceTest, HttpAnswersLaterAndReadsNoLocalFile) {
    const Transfer transfer = Http::Get("file://" + (m_Profile.Path() / "device_id").string());
    EXPECT_FALSE(transfer.IsDone());
    RunFrames();
    EXPECT_TRUE(transfer.IsDone() && transfer.Failed());
    EXPECT_EQ(QueryString({{"b", "x y&"}, {"a", "거"}}), "b=x%20y%26&a=%EA%B1%B0");
}

}  // namespace
}  // namespace corvallen
