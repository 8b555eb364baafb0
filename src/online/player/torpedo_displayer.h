#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Label;
class Sprite;

/// What both torpedo displays have: the recharge timer, and a button to buy more that shows only at 0.
class TorpedoTimerDisplay : public Component {
public:
    Label* m_TimerLabel = nullptr;
    Node* m_PlusButton = nullptr;

protected:
    /// An empty timer text stands for a full count.
    void ShowTimer(int curheart, std::string_view timer);
};

/// Shows the torpedo count as a number.
class TorpedoDisplayerNumber : public TorpedoTimerDisplay {
public:
    Label* m_FlagCountLabel = nullptr;

    void UpdateUI(int curheart, std::string_view timer);
};

/// Shows the torpedo count as a row of icons.
class TorpedoDisplayer : public TorpedoTimerDisplay {
public:
    std::vector<Sprite*> m_HeartList;

    void UpdateUI(int curheart, std::string_view timer);
};

}  // namespace corvallen
