#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "drive/driver.h"
#include "engine/storage/temp_dir.h"
#include "support/test_network.h"

namespace corvallen::fuzz {

/// The whole game with a veteran logged in, and short visits to its screens. A visit loads its scene anew and goes on
/// whatever it finds there. No request leaves loopback, whatever address an input names.
class Tour {
public:
    struct Visit {
        const char* scene;
        /// Tapped in this order, where they can be.
        std::vector<const char*> buttons = {};
    };

    Tour();

    static std::span<const Visit> Visits();
    void Make(const Visit& visit);
    /// Back to the veteran's data.
    void ResetPlayer();
    const std::string& Veteran() const { return m_Veteran; }

    TestNetwork m_Network;

private:
    TempDir m_Profile;
    std::optional<Driver> m_Driver;
    /// Odd input may well name a sprite or a text that there is not.
    std::optional<Log::Capture> m_Silence;
    std::string m_Veteran;
};

}  // namespace corvallen::fuzz
