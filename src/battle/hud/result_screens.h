#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class GUIManager;
class Label;
class Sprite;
class Tween;

/// What the two result screens share: they stay hidden until they are filled, and their OK leaves through the HUD.
class ResultScreen : public Component {
public:
    void OnClickOkButton();

    GUIManager* m_Hud = nullptr;
};

/// The result of a stage: the outcome, ships sunk, rewards, and a score that counts up.
class ResultUI : public ResultScreen {
public:
    /// `rewardCoin` is gold, and `rewardGold` the crystals from gold bars.
    void Init(int shipsDestroyed, int rewardCoin, int rewardGold, int score, bool bestScore);
    /// Acts as OK while the screen is shown.
    bool OnEscapePress();

    Label* m_TitleLabel = nullptr;
    Label* m_DestroyShipLabel = nullptr;
    Label* m_DestroyShipAmountLabel = nullptr;
    Label* m_RewardLabel = nullptr;
    Label* m_RewardAmountLabel_Coin = nullptr;
    Label* m_RewardAmountLabel_Gold = nullptr;
    Label* m_ScoreLabel = nullptr;
    Label* m_ScoreAmountLabel = nullptr;
    Label* m_OkButtonLabel = nullptr;
    Node* m_OKButton = nullptr;
    /// The mark of a new best score; its tween is on its node.
    Node* m_NewScore = nullptr;
    /// Each on the node of its mark.
    Tween* m_NewScoreAnimation = nullptr;
    Tween* m_DoubleCoinAnimation = nullptr;

private:
    Routine CountUp(int score, bool bestScore);
};

/// The result of a PVP battle: the outcome, the gold won, and the wins and losses of the present run.
class PVPResultUI : public ResultScreen {
public:
    void InitUI(bool win, int reward, int winCount, int loseCount);

    Sprite* m_TitleBG = nullptr;
    Sprite* m_BG = nullptr;
    Label* m_ResultLabel = nullptr;
    Label* m_RewardText = nullptr;
    Label* m_RewardLabel = nullptr;
    Label* m_RateText = nullptr;
    Label* m_RateLabel = nullptr;
    Label* m_OkLabel = nullptr;

    void OnCreate() override;
};

}  // namespace corvallen
