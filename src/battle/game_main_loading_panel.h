#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace corvallen {

class Sprite;

/// The screen between the lobby and a battle. It shows one tip for two seconds, then loads the battle.
class GameMainLoadingPanel : public Component {
public:
    /// Optional.
    Sprite* _loadingBarGauge = nullptr;
    Sprite* m_LoadingTipSprite = nullptr;
    /// The words under each tip picture, by the picture's name.
    std::map<std::string, Node*> m_TipCaptions;
    /// The time spent in the first half of the bar, and that half's length.
    float loadtimer = 0;
    float loadmaxtimer = 2;

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Routine StartLoad(std::string strSceneName);
    void ShowProgress(float share);
};

}  // namespace corvallen
