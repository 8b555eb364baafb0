#pragma once

#include "battle/hud/gui_manager.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "support/battle_test.h"

namespace corvallen {

class HudTest : public BattleTest {
protected:
    /// The first stage without a tutorial.
    static constexpr int kPlainStage = 2;

    static GUIManager& Hud() { return *Battle().GetGUIManager(); }

    void PlayStage(int stage = kPlainStage) {
        EnterStage(stage);
        AwaitPlay();
    }

    /// From now on the HUD's codes come here, and no longer reach the controller.
    void RecordCodes() {
        Hud().GUIManagerGameModeEvent.Set([this](GUIManager&, int code) { m_Codes.push_back(code); });
    }

    std::vector<int> m_Codes;
};

}  // namespace corvallen
