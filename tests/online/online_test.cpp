/*
 * Runs the game engine without screens against a real server in the same process, on a clock that
 * moves only with RunFrames. Start rebuilds the network, the constants, the platform services and
 * the engine, while the server, the data folder and the time carry on, so saved documents and
 * profiles outlast a restart. LogIn then adds the permission, the balance data and the user data,
 * in that order.
 */
#include "online/online_test.h"

#include "engine/device/install.h"
#include "foundation/constant.h"
#include "online/bridges/native_helper.h"
#include "scenes/common/hub.h"

namespace corvallen {

OnlineTest::OnlineTest()
    : m_Settings(Settings::Load(InstallDir() / "config/settings.json").value()),
      m_Server({.dataDir = m_Folder.Path() / "server",
                .contentDir = InstallDir() / "content",
                .checksumKey = m_Settings.Text("checksum_key"),
                .allowMakeBalanceData = true,
                .now = [this] { return static_cast<std::int64_t>(m_Now); }}) {
    LogIn();
}

void OnlineTest::Start(const std::string& profile) {
    // The old engine must go first: its transport was made around m_Network, which the next line
    // resets.
    m_Engine.reset();
    m_Network = {};
    // Reading the settings again here is what lets a test change m_Settings and have it count from
    // the next start.
    Constant::Load(m_Settings, fmt::format("127.0.0.1:{}", m_Server.Port()));
    m_Platform.emplace(m_Settings);
    m_Engine.emplace(EngineSetup{.device = {.dataDir = m_Folder.Path() / profile,
                                            .contentDir = InstallDir() / "content",
                                            .platform = m_DevicePlatform,
                                            .clock = [this] { return m_Now + m_DeviceClockError; }},
                                 .scenes = {{"Hub", [](Node& root) { BuildHub(root); }}},
                                 .transport = m_Network.Around(MakeHttpTransport(HttpPacing::FinishEachFrame))});
    Scenes::Load(0);
    RunFrames(3);
    Managers::LanguageCode = "ENG";
}

void OnlineTest::LogIn(const std::string& profile) {
    Start(profile);
    NativeHelper::Instance()->RequestPermission(
        Listener<>([] { Stream().SetInitDataStream(Device::UniqueId(), Constant::AppVersionInfo); }));
    RunFrames(2);
    EXPECT_EQ(CodeOf(Stream().Event_Delegate_DataStreamManager_ReadBalanceData, Stream().Network_ReadBalanceData()), 1);
    EXPECT_EQ(ReadUserData(), 1);
    User().UserID = Device::UniqueId();
}

void OnlineTest::RunFrames(int count) {
    while (count-- > 0) {
        m_Now += Time::kFrame;
        m_Engine->RunFrame();
    }
}

int OnlineTest::Save() {
    Slot<int> done;
    // Current is called inside the lambda because CodeOf puts its listener into the slot just
    // before running it; taken earlier, it would not be that listener.
    return CodeOf(done, [&] { Stream().Save(done.Current()); });
}

int OnlineTest::ReadUserData() {
    return CodeOf(Stream().Event_Delegate_DataStreamManager_ReadUserData, Stream().Network_ReadUserData());
}

Json OnlineTest::StoredDocument() const {
    return Json::ParseOrNull(m_Server.StoredDocument(Stream().Header().Deviceid.value()).value_or(""));
}

}  // namespace corvallen
