#pragma once

#include "support/lobby_test.h"
#include "support/staged_network.h"

namespace corvallen {

/// The lobby, on a network that the test can answer for.
class SocialTest : protected StagedNetwork, public LobbyTest {
protected:
    SocialTest() {
        Start(Options());
        LogIn();
        Player().TutorialFlagV119 = true;
        EnterLobby();
    }

    static Node& Popups() { return *SceneRoot().Find("UI/Popups"); }
};

}  // namespace corvallen
