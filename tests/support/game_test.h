#pragma once

#include <optional>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "drive/script.h"
#include "engine/storage/temp_dir.h"
#include "support/test_network.h"

namespace corvallen {

/// The whole game on an empty profile, with its hosted server, at the splash. Link `corvallen_game_test`.
class GameTest : public testing::Test {
protected:
    GameTest() { Start(); }

    /// Starts afresh with other options; on the test's profile and clock unless they name another folder.
    void Start(DriverOptions options = {}) {
        m_Driver.reset();
        if (options.game.dataDir.empty()) options.game.dataDir = m_Profile.Path();
        options.clock = m_Clock;
        options.wrapTransport = [this](auto real) { return m_Network.Around(std::move(real)); };
        m_Driver.emplace(std::move(options));
    }

    /// Runs lines of a road; `include` finds files in tests/roads/. A failure throws, and so ends the test.
    void Play(const std::string& script) {
        std::istringstream lines(script);
        try {
            RunScript(*m_Driver, lines, std::filesystem::path(CORVALLEN_ROADS_DIR) / "test");
        } catch (const DriveError& error) {
            throw DriveError(error.what() + ("\n" + Driver::Dump()));
        }
    }

    TempDir m_Profile;
    std::shared_ptr<VirtualClock> m_Clock = std::make_shared<VirtualClock>();
    TestNetwork m_Network;
    std::optional<Driver> m_Driver;
};

}  // namespace corvallen
