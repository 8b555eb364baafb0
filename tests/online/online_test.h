#pragma once

#include <atomic>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/storage/settings.h"
#include "engine/storage/temp_dir.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "platform/platform_services.h"
#include "server/game_server.h"
#include "support/test_network.h"

namespace corvallen {

/// The hub, without any screen, logged in to the real server over loopback.
class OnlineTest : public testing::Test {
protected:
    OnlineTest();

    /// Ends the game and starts it on that profile, as far as the hub's first frames.
    void Start(const std::string& profile = "first");
    /// The same, and then the login.
    void LogIn(const std::string& profile = "first");

    void RunFrames(int count = 1);
    void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / Time::kFrame)); }
    /// Long enough for a few requests in a row.
    void Settle() { RunFrames(20); }

    /// Runs `start` and gives the code that `slot` hears, which must hear exactly one.
    template <class... Args>
    int CodeOf(Slot<Args...>& slot, const std::function<void()>& start) {
        std::vector<int> codes;
        slot.Set([&](Args... args) { (Hear(codes, args), ...); });
        start();
        Settle();
        slot.Clear();
        EXPECT_EQ(codes.size(), 1u);
        return codes.empty() ? 0 : codes.front();
    }
    template <class... Args>
    int CodeOf(Slot<Args...>& slot, Routine request) {
        return CodeOf(slot, [&] { Stream().StartRoutine(std::move(request)); });
    }
    int Save();
    int ReadUserData();
    Json StoredDocument() const;

    static UserDataManager& User() { return *Managers::UserData(); }
    static DataStreamManager& Stream() { return *Managers::DataStream(); }
    int ServerNow() const { return static_cast<int>(m_Now); }

    TempDir m_Folder;
    Settings m_Settings;
    std::atomic<double> m_Now = 1'800'000'000;
    /// How far the device's clock is ahead of the server's.
    double m_DeviceClockError = 0;
    /// Counts from the next start.
    Platform m_DevicePlatform = Platform::Android;
    TestNetwork m_Network;
    /// The last text that came with a code.
    std::string m_Heard;
    server::GameServer m_Server;
    std::optional<PlatformServices> m_Platform;
    std::optional<Engine> m_Engine;

private:
    void Hear(std::vector<int>& codes, int code) { codes.push_back(code); }
    void Hear(std::vector<int>&, const std::string& text) { m_Heard = text; }
};

}  // namespace corvallen
