#pragma once

#include "drive/driver.h"
#include "engine/storage/temp_dir.h"

namespace corvallen::bench {

/// The whole game on an empty profile of its own, at the splash.
class Player {
public:
    explicit Player(DriverOptions options = {});

    /// Runs a script of tests/roads/.
    void Follow(std::string_view road);
    /// Logs in and, in the lobby, takes a late flagship with four escorts.
    void BecomeVeteran();
    /// Returns when the count-down is over.
    void EnterStage(int stage);
    /// In a battle, gives the fleet more health than one frame can take.
    static void Repair();

    Driver* operator->() { return &m_Driver; }

private:
    TempDir m_Profile;
    Driver m_Driver;
};

}  // namespace corvallen::bench
