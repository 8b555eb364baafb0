#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "battle/hud/cut_ins.h"
#include "engine/scene/component.h"

namespace corvallen {

class Button;
class ClipPlayer;
class Continue_PopupView;
class CutIn;
class EnglishCouponPopupView;
class FeverGauge;
class GamePlaySceneTutorialView;
class IndicatorPopupView;
class Label;
class PVPResultUI;
class ResultUI;
class Tween;
class UIRootAlertView;
class WinLoseAnimation;

/// What the HUD reports to the battle controller.
namespace HudCode {
inline constexpr int kRevive = 101;
inline constexpr int kGiveUp = 102;
inline constexpr int kPause = 501;
inline constexpr int kResumed = 502;
inline constexpr int kLaser = 1003;
inline constexpr int kMissile = 1004;
inline constexpr int kContinueDeclined = 2001;
inline constexpr int kContinueBought = 2002;
inline constexpr int kTutorialDone = 10000;
}  // namespace HudCode

/// The battle's heads-up display, on the controller's node. It draws what the controller tells it, and turns taps, the
/// back key and the return to the foreground into `HudCode`s; it never changes the battle's state itself. Every way out
/// of the battle scene leads through it, and through a save.
class GUIManager : public Component {
public:
    // The clips of the end message.
    static constexpr std::string_view kEndEnterClip = "EndEnterAni";
    static constexpr std::string_view kEndOutClip = "EndOutAni";

    /// With a `HudCode`, to its one listener.
    Slot<GUIManager&, int> _guiManagerGameModeDelegate;
    Slot<GUIManager&, int>& GUIManagerGameModeEvent = _guiManagerGameModeDelegate;

    // Gauges, counters and buttons

    void InitUI(int gameMode);
    void GameUIAllButtonEnable();
    void GameUIAllButtonDisable();
    void InitItemButton(bool shout, bool singijeon, bool characterInvincible);
    void SetItemUseButton(bool shout, bool singijeon, bool characterInvincible);
    void SetItemUseButtonEnable(bool shout, bool singijeon, bool characterInvincible);
    void SetItemUseButtonDisable() { SetItemUseButton(false, false, false); }
    /// Each call eases the bar a tenth of the way.
    void DisplayHealthGauge(float health, float maxHealth);
    void DisplayFeverGauge(float feverGauge, float maxFeverGauge);
    void DisplayGameScore(int gameScore);
    void UpdatePVPUI(int remainingOpponents, int totalOpponents, int remainingSeconds);
    /// Each starts a wait of 2 s that shows nothing: the buttons have no animation of their own.
    void StartLaserButtonAnim() { StartRoutine(ButtonAnim()); }
    void StartMissileButtonAnim() { StartRoutine(ButtonAnim()); }
    void StartBrakeButtonAnim() { StartRoutine(ButtonAnim()); }

    // Panels

    /// Opens the pause panel and stops the time.
    void PauseModule();
    void LoadPauseGameUI();
    void RemovePauseGameUI();
    void Load_Continue_PopupView();
    void Remove_Continue_PopupView();
    void LoadGamePlaySceneTutorialView();
    void RemoveGamePlaySceneTutorialView();
    /// The message for a flagship that has sunk for good comes in, and leaves.
    void EndEnterAni();
    void EndOutAni();
    /// True when the back key was used.
    bool OnEscapePress();

    // Cut-ins and banners

    void PlayCutInFxAnimation_GO(int character) { m_CutInFXAnimation_GO->PlayAnimation(character); }
    /// The opponent's character, as its record has it: one that this game does not know shows no picture.
    void PlayCutInFxAnimation_PvpGo(int character) { m_CutInFXAnimation_PVPGO->PlayAnimation(character, true); }
    void PlayCutInFXAnimation_Continue(int character) { m_CutInFxAnimation_Continue->PlayAnimation(character); }
    void PlayCutInFxAnimation_Shout(int character) { m_CutInFxAnimation_Shout->PlayAnimation(character); }
    void PlayCutInFxAnimation_Singijeon(int character) { m_CutInFxAnimation_Singijeon->PlayAnimation(character); }
    void PlayCutInFxAnimation_Incoming() { m_CutInFxAnimation_Incoming->PlayAnimation(); }
    void PlayItemShipIncomingAnimation() { m_CutInFxItemShipIncoming->PlayAnimation(); }
    /// Only the cut-ins that hold the play count: the stage's GO, continue, Shout and Singijeon.
    bool IsPlayingCutInAnimation() const;
    void PlayWinAnimation();
    void PlayLoseAnimation();

    // The end of the battle. Both save, and show their screen whatever the answer.

    void LoadResultGameUI(int shipsDestroyed, int rewardCoin, int rewardGold, int score, bool newScore);
    void LoadPVPResultUI(bool win, int reward, int winCount, int loseCount);

    // Button handlers

    void OnClickPauseButton() { Send(HudCode::kPause); }
    void OnClickResumeGameButton();
    void OnClickReviveButton();
    void OnClickLaserButton() { Send(HudCode::kLaser); }
    void OnClickMissileButton() { Send(HudCode::kMissile); }
    void OnClickPurchaseGoldButton();
    /// Saves behind the busy indicator and leaves for the lobby; after a failure it alerts and stays.
    void OnClickGoHomeButton();
    /// The same, but a trial data set is replaced by the player's own instead of being saved.
    void OnClickGoShopButton();
    /// Leaves at once: the result has been saved.
    void OnClickResultGoShopButton();
    /// The OK of both result screens: like `OnClickGoHomeButton`, without the indicator.
    void OnClickResultOkButton();

    /// The panels of the alert box and of the continue popup; the views are taken from them when the HUD is created.
    Node* _uiRootAlertViewObject = nullptr;
    UIRootAlertView* _uiRootAlertView = nullptr;
    IndicatorPopupView* _indicatorPopupView = nullptr;
    GamePlaySceneTutorialView* _gamePlaySceneTutorialView = nullptr;
    Node* _continue_PopupViewObject = nullptr;
    Continue_PopupView* _continue_PopupView = nullptr;
    /// The partner's coupon picture. It shows only while `m_boolPopupVelquist_Show` is set, which the HUD clears when
    /// it is created and nothing sets.
    EnglishCouponPopupView* m_EnglishCouponPopupView = nullptr;
    bool m_boolPopupVelquist_Show = false;
    void PopupView_VelquistCoupon();
    WinLoseAnimation* m_WinLoseAnimation = nullptr;
    Label* m_StageWaveLabel = nullptr;

    CutInFXAnimation_GO* m_CutInFXAnimation_GO = nullptr;
    CutInFXAnimation_GO* m_CutInFXAnimation_PVPGO = nullptr;
    CutInFXAnimation_Continue* m_CutInFxAnimation_Continue = nullptr;
    CutInFXAnimation_EnemyIncoming* m_CutInFxAnimation_Incoming = nullptr;
    CutInFXAnimation_Shout* m_CutInFxAnimation_Shout = nullptr;
    CutInFXAnimation_Singijeon* m_CutInFxAnimation_Singijeon = nullptr;
    CutInFXAnimation_ItemShipIncoming* m_CutInFxItemShipIncoming = nullptr;
    TacticCommandAnimation* m_TacticAnimation = nullptr;
    CutIn* _boosterCutIn = nullptr;

    Node* m_StageModeUI = nullptr;
    Node* m_PVPModeUI = nullptr;
    Label* scoreLabel = nullptr;
    FeverGauge* m_FeverGauge = nullptr;
    std::vector<Tween*> m_HealthWarningTweens;
    Sprite* m_HealthGaugeBar = nullptr;
    /// Rides the end of the bar; its parent stands at the bar's left end.
    Node* m_HealthGaugeBar_Effect = nullptr;
    float m_HealthGaugeValue = 0;
    Button* _pauseButton = nullptr;
    Label* m_PauseContinueLabel = nullptr;
    Label* m_PauseQuitLabel = nullptr;
    // The specials that are used once in a battle: each button with its icon.
    Button* m_SingijeonButton = nullptr;
    Sprite* m_SingijeonSprite = nullptr;
    Button* m_ShoutButton = nullptr;
    Sprite* m_ShoutSprite = nullptr;
    Button* m_InvincibleButton = nullptr;
    Sprite* m_InvincibleSprite = nullptr;
    Label* m_PVPRemainLabel = nullptr;
    Label* m_RemainTimeLabel = nullptr;

    ClipPlayer* _endMessageChild = nullptr;
    Label* _endImageMessageBalloonLabel = nullptr;
    Node* _pauseGameUI = nullptr;
    /// A result panel of the scene that is hidden when the HUD is created and never shown.
    Node* _resultGameUI = nullptr;
    ResultUI* m_ResultUI = nullptr;
    PVPResultUI* m_PVPResultUI = nullptr;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnResume() override { Send(HudCode::kPause); }

private:
    void Send(int code) { GUIManagerGameModeEvent(*this, code); }
    static void ShowSpecial(Button& button, Sprite& icon, bool available);
    void OnContinueAnswered(Continue_PopupView& view, int state);
    void OnAlertAnswered(UIRootAlertView& /*view*/, int /*state*/) {}
    void OnTutorialReported(GamePlaySceneTutorialView& view, int state);
    void OnKakaoResponse(int code);
    Routine ButtonAnim();
    void DisplayWaveCounter();
    void ShowHealthWarnings(bool low);
    /// The save of every way out: the sequence goes up, the document is built, `answered` becomes the one listener of
    /// the save event and the document goes out. `documentBuilt` runs between building it and listening.
    void Save(std::function<void(int)> answered, const std::function<void()>& documentBuilt = {});
    void SaveThenShow(std::function<void()> showResult);
    bool BeginLeaving(bool showIndicator);
    /// Behind the busy indicator; `answered` runs once the answer has been handled.
    void SaveThenLeave(const std::function<void()>& answered);
    void OnLeavingAnswered(int resultCode);
};

}  // namespace corvallen
