#pragma once

#include "support/lobby_test.h"

namespace corvallen {

/// The lobby, for its popups.
class SocialTest : public LobbyTest {
protected:
    static Node& Popups() { return *SceneRoot().Find("UI/Popups"); }
};

}  // namespace corvallen
