#pragma once

#include "scenes/kit/kit.h"

namespace corvallen {

/// The popup with a card for each game mode, not yet bound to anything. The tutorial shows a copy.
struct ModeSelectParts {
    kit::PopupParts popup;
    Button& stage;
    Button& pvp;
    Label& stageGo;
    Label& pvpGo;
    Label& stageExplanation;
    Label& pvpExplanation;
};

ModeSelectParts BuildModeSelectPopup(kit::Parent parent, std::string name);

}  // namespace corvallen
