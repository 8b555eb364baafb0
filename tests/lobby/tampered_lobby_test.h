#pragma once

#include "foundation/tampering.h"
#include "support/lobby_test.h"

namespace corvallen {

/// The lobby behind a network that the test can break.
class TamperedLobbyTest : public LobbyTest {
protected:
    ~TamperedLobbyTest() override { m_Driver.reset(); }

    /// Starts the game again on the same profile, with `m_Network` in charge and whole.
    void Restart() {
        m_Network = {};
        Start({.wrapTransport = [this](auto real) {
            return std::make_unique<TamperedTransport>(m_Network, std::move(real));
        }});
        LogIn();
        Player().TutorialFlagV119 = true;
        EnterLobby();
    }

    int Saved(std::string_view member) { return m_Driver->SavedDocument()[member].AsInt(); }

    Tampering m_Network;
};

}  // namespace corvallen
