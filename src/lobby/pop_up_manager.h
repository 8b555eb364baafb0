#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvallen {

class Label;
class Sprite;

/// The time until the next torpedo, as "m:ss".
std::string TorpedoCountdownText();

/// A top bar for a screen outside the lobby. It shows the real balances, not the item shop's display copies.
class PopUpManager : public Component {
public:
    Label* _displayGameGoldLabel = nullptr;
    Label* _displayGameJewelLabel = nullptr;
    Label* _displayTorpedoLabel = nullptr;
    Label* _displayTorpedoTimeLabel = nullptr;
    Sprite* _displayTorpedoMaxSprite = nullptr;

    void LoadGameGoldAndGameJewelInfo();
    /// Refreshes the torpedoes now and once a second.
    void InitializeGameTorpedoInfo() { StartRoutine(LoadGameTorpedoInfo(), "LoadGameTorpedoInfo"); }

private:
    Routine LoadGameTorpedoInfo();
};

}  // namespace corvallen
