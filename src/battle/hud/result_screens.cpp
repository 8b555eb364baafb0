/*
 * Fills and shows the two screens that end a battle, and passes their OK on to the HUD, so m_Hud
 * must be set before a press can arrive. One fill method per screen switches it on and sets its
 * texts from the arguments, the text table and the colour constants. The stage screen then runs a
 * routine that counts the score up over many frames, while the PVP screen is complete at once.
 */
#include "battle/hud/result_screens.h"

#include "battle/game_manager.h"
#include "battle/hud/gui_manager.h"
#include "engine/anim/tween.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/text/numbers.h"
#include "foundation/constant_colors.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

constexpr int kTextTitle = 143;
constexpr int kTextShipsSunk = 144;
constexpr int kTextReward = 145;
constexpr int kTextScore = 146;
constexpr int kTextOk = 147;
constexpr int kTextPvpOk = 41;
constexpr int kTextWins = 248;
constexpr int kTextLosses = 249;
constexpr int kTextPvpReward = 253;
constexpr int kTextPvpRecord = 254;

constexpr float kCountUpSeconds = 1.5f;
constexpr float kMarkRest = 0.2f;
constexpr float kScreenRest = 1;

// What differs between a won and a lost battle. InitUI picks one of the two constants below and
// reads everything that depends on the outcome from it.
struct PvpLook {
    std::string_view title;
    std::string_view frame;
    FixedText resultColour;
    int resultText;
    FixedText captionColour;
};
constexpr PvpLook kWon{"pvp_win_text", "pvp_win_bg", Constant::COLOR_BLUE, 251,
                       Constant::COLOR_PVP_RESULT_DESCRIPTION_WIN};
constexpr PvpLook kLost{"pvp_lose_text", "pvp_lose_bg", Constant::COLOR_RED, 252,
                        Constant::COLOR_PVP_RESULT_DESCRIPTION_LOSE};

void ShowMark(Tween& mark, bool shown) {
    mark.SetActive(shown);
    if (shown) mark.Play();
}

}  // namespace

void ResultScreen::OnClickOkButton() {
    m_Hud->OnClickResultOkButton();
}

void ResultUI::Init(int shipsDestroyed, int rewardCoin, int rewardGold, int score, bool bestScore) {
    SetActive(true);
    m_TitleLabel->SetText(Constant::COLOR_RESULT_TITLE + Text(kTextTitle));
    m_DestroyShipLabel->SetText(Constant::COLOR_RESULT_REWARD + Text(kTextShipsSunk));
    m_RewardLabel->SetText(Constant::COLOR_RESULT_REWARD + Text(kTextReward));
    m_ScoreLabel->SetText(Constant::COLOR_WHITE + Text(kTextScore));
    m_OkButtonLabel->SetText(Constant::COLOR_RESULT_BUTTON + Text(kTextOk));

    // The shared start of all three amounts: the colour, then "x", so 3 ships sunk read "x3".
    const std::string times = Constant::COLOR_RESULT_REWARD_AMOUNT + "x";
    m_DestroyShipAmountLabel->SetText(times + std::to_string(shipsDestroyed));
    m_RewardAmountLabel_Coin->SetText(times + GroupedOrZero(rewardCoin));
    m_RewardAmountLabel_Gold->SetText(times + GroupedOrZero(rewardGold));

    // The mark only tells that this character is in play. The reward is shown as it was passed in,
    // with no doubling here.
    const int character = Managers::UserData()->GetCurrentGameCharacter().IndexNumber;
    ShowMark(*m_DoubleCoinAnimation, character == BattleValues::kDoubleGoldCharacter);
    StartRoutine(CountUp(score, bestScore));
}

// Shows the share of the score that matches the time passed: for a score of 3000, half a second
// gives 0.5 * 3000 / 1.5 = 1000.
Routine ResultUI::CountUp(int score, bool bestScore) {
    m_ScoreAmountLabel->SetText("0");
    // Hides the mark that an earlier result may have left on, until the count has ended.
    m_NewScore->SetActive(false);
    for (float elapsed = 0; elapsed < kCountUpSeconds;) {
        elapsed += Time::Delta();
        const float shown = elapsed * static_cast<float>(score) / kCountUpSeconds;
        if (shown != 0) m_ScoreAmountLabel->SetText(Grouped(RoundToInt(shown)));
        co_await NextFrame{};
    }
    // The last frame can step past the duration, so 3000 may have read 3200 at 1.6 seconds; this
    // settles the exact score. A score of zero keeps the "0" from the start.
    if (score != 0) m_ScoreAmountLabel->SetText(Grouped(score));
    if (bestScore) {
        m_NewScore->SetActive(true);
        m_NewScoreAnimation->Play();
    }
    co_await Seconds{kMarkRest};
    co_await Seconds{kScreenRest};
}

bool ResultUI::OnEscapePress() {
    // False tells the caller that the press was not used here.
    if (!IsActiveSelf()) return false;
    OnClickOkButton();
    return true;
}

void PVPResultUI::OnCreate() {
    // This text does not depend on the outcome, so it is set once and InitUI leaves it alone.
    m_OkLabel->SetText(Text(kTextPvpOk));
}

void PVPResultUI::InitUI(bool win, int reward, int winCount, int loseCount) {
    SetActive(true);
    const PvpLook& look = win ? kWon : kLost;
    const auto showTitle = [&] {
        m_TitleBG->SetSprite(look.title);
        m_TitleBG->UseNaturalSize();
    };
    // A win puts up its title before the background, a loss after it.
    if (win) showTitle();
    m_BG->SetSprite(look.frame);
    if (!win) showTitle();
    m_ResultLabel->SetText(look.resultColour + Text(look.resultText));
    m_RewardText->SetText(look.captionColour + Text(kTextPvpReward));
    m_RateText->SetText(look.captionColour + Text(kTextPvpRecord));
    m_RewardLabel->SetText(Constant::COLOR_WHITE + "x" + GroupedOrZero(reward));
    m_RateLabel->SetText(Constant::COLOR_WHITE +
                         fmt::format("{}{} {}{}", winCount, Text(kTextWins), loseCount, Text(kTextLosses)));
}

}  // namespace corvallen
