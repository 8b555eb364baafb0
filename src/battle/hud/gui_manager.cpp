/*
 * Wires up the battle's HUD and passes the player's choices on to the battle controller.
 * `OnCreate` finds the popup views and sets their listeners; from then on their answers, the
 * buttons and the back key arrive here and mostly leave through `Send` as a `HudCode`. Pausing
 * takes two halves: a request goes out as `kPause`, while `PauseModule` opens the panel and stops
 * the time. The time scale is shared state, so a path that leaves the pause has to set it back to
 * 1.
 */
#include "battle/hud/gui_manager.h"

#include "battle/game_manager.h"
#include "battle/hud/banners.h"
#include "battle/hud/continue_popup_view.h"
#include "battle/hud/game_play_scene_tutorial_view.h"
#include "battle/hud/result_screens.h"
#include "data/game_balance_data_manager.h"
#include "engine/anim/clip_player.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "foundation/alert/indicator_popup_view.h"
#include "foundation/alert/ui_root_alert_view.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_colors.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "online/player/user_data_manager.h"
#include "social/rewards/coupon_alerts.h"

namespace corvallen {
namespace {

constexpr int kTextResume = 162;
constexpr int kTextQuit = 163;
constexpr float kButtonAnimSeconds = 2;

}  // namespace

void GUIManager::OnCreate() {
    _resultGameUI->SetActive(false);
    _continue_PopupView = _continue_PopupViewObject->Get<Continue_PopupView>();
    // The object's view must be fetched first, and the listener is in place before the popup is
    // initialised.
    _continue_PopupView->Continue_PopupViewEvent.Set(*this, &GUIManager::OnContinueAnswered);
    _continue_PopupView->Init_Continue_PopupView();
    _uiRootAlertView = _uiRootAlertViewObject->Get<UIRootAlertView>();
    _uiRootAlertView->UIRootAlertViewEvent.Set(*this, &GUIManager::OnAlertAnswered);
    _uiRootAlertView->Event_Delegate_UIRootAlertView_Kakao.Set(*this, &GUIManager::OnKakaoResponse);
    _gamePlaySceneTutorialView->GamePlaySceneTutorialViewEvent.Set(*this, &GUIManager::OnTutorialReported);

    // The HUD takes no answers from the indicator, so its event is left without a listener.
    _indicatorPopupView->IndicatorPopupViewEvent.Clear();
    _indicatorPopupView->InitLoadIndicatorPopupView();
    _uiRootAlertView->InitLoadUIRootAlertView();
    _gamePlaySceneTutorialView->InitLoadShopSceneTutorialView();
    m_boolPopupVelquist_Show = false;
}

void GUIManager::PopupView_VelquistCoupon() {
    if (!m_boolPopupVelquist_Show || m_EnglishCouponPopupView == nullptr) return;
    m_EnglishCouponPopupView->ShowPopupView();
}

void GUIManager::OnFirstFrame() {
    GameUIAllButtonEnable();
    m_PauseContinueLabel->SetText(Constant::COLOR_RESULT_BUTTON + Text(kTextResume));
    m_PauseQuitLabel->SetText(Constant::COLOR_RESULT_BUTTON + Text(kTextQuit));
}

void GUIManager::OnFrame() {
    if (Input::KeyDown(Key::Back)) OnEscapePress();
    DisplayWaveCounter();
}

void GUIManager::InitUI(int gameMode) {
    const bool pvp = gameMode == Constant::VX730_GAMEMODE_PVP;
    // A mode other than these two leaves both panels as they were.
    if (!pvp && gameMode != Constant::VX730_GAMEMODE_STAGE_NORMAL) return;
    m_StageModeUI->SetActive(!pvp);
    m_PVPModeUI->SetActive(pvp);
}

bool GUIManager::OnEscapePress() {
    // The indicator shows only while a retreat's save is out. Resuming then would let the battle go on under it with
    // the fleet beyond the player's reach, and a sinking meanwhile would send a second save of a result never played
    // beside the first; so a retreat stays paused until its save has answered.
    if (_indicatorPopupView->IsActiveSelf()) return false;

    const GameState state = GameManager::Instance()->GetGameState();
    // Open panels are asked before the game state, so a back press closes the panel in front of
    // the player instead of asking for another pause.
    if (_pauseGameUI->IsActiveSelf()) {
        OnClickResumeGameButton();
    } else if (_continue_PopupView->IsActiveSelf()) {
        _continue_PopupView->OnClickClose();
    } else if (state == GameState::GamePlayMode) {
        // This is a request only. The panel does not open until `PauseModule` is called.
        Send(HudCode::kPause);
    } else {
        // The result screen is asked only in the result state; in any other state the press is
        // reported as unused.
        return state == GameState::GameResult && m_ResultUI->OnEscapePress();
    }
    return true;
}

void GUIManager::PauseModule() {
    PlayButtonFX();
    LoadPauseGameUI();
    // Stays at 0 until something sets it back. Removing the panel alone does not do that.
    Time::SetScale(0);
}

void GUIManager::LoadPauseGameUI() {
    _pauseGameUI->SetActive(true);
}

// Leaves the time scale alone, so a caller that wants the battle to go on must restore it, as
// `OnClickResumeGameButton` does.
void GUIManager::RemovePauseGameUI() {
    _pauseGameUI->SetActive(false);
    GameUIAllButtonEnable();
}

void GUIManager::OnClickResumeGameButton() {
    PlayButtonFX();
    RemovePauseGameUI();
    // The listener hears of the resume while time still stands; the scale is restored after it
    // returns.
    Send(HudCode::kResumed);
    Time::SetScale(1);
}

void GUIManager::OnClickReviveButton() {
    PlayButtonFX();
    Send(HudCode::kRevive);
}

void GUIManager::OnClickPurchaseGoldButton() {
    PlayButtonFX();
}

void GUIManager::Load_Continue_PopupView() {
    _continue_PopupView->SetActive(true);
    // Initialised again at each opening, not just once in `OnCreate`.
    _continue_PopupView->Init_Continue_PopupView();
}

void GUIManager::Remove_Continue_PopupView() {
    _continue_PopupView->SetActive(false);
}

// States other than these two are ignored. The popup is not hidden here; that takes a call of
// `Remove_Continue_PopupView`.
void GUIManager::OnContinueAnswered(Continue_PopupView&, int state) {
    if (state == Continue_PopupView::kClosed) Send(HudCode::kContinueDeclined);
    if (state == Continue_PopupView::kContinued) Send(HudCode::kContinueBought);
}

void GUIManager::LoadGamePlaySceneTutorialView() {
    // In spite of the shop in its name, this inherited call opens the battle's own tour.
    _gamePlaySceneTutorialView->LoadShopSceneTutorialView();
}

void GUIManager::RemoveGamePlaySceneTutorialView() {
    _gamePlaySceneTutorialView->RemoveShopSceneTutorialView();
}

void GUIManager::OnTutorialReported(GamePlaySceneTutorialView&, int state) {
    if (state == GamePlaySceneTutorialView::kCompleted) Send(HudCode::kTutorialDone);
}

void GUIManager::EndEnterAni() {
    const std::string& language = Managers::UserData()->LanguageCode;
    // When there is no message for the language the balloon is left blank, and the animation still
    // plays.
    _endImageMessageBalloonLabel->SetText(Managers::GameBalanceData()->GetRandomGameEndMessage(language).value_or(""));
    _endMessageChild->SetActive(true);
    _endMessageChild->Play(kEndEnterClip);
}

// The node stays active after the clip, so `EndEnterAni` can play on it again.
void GUIManager::EndOutAni() {
    _endMessageChild->Play(kEndOutClip);
}

bool GUIManager::IsPlayingCutInAnimation() const {
    return m_CutInFXAnimation_GO->IsPlaying() || m_CutInFxAnimation_Continue->IsPlaying() ||
           m_CutInFxAnimation_Shout->IsPlaying() || m_CutInFxAnimation_Singijeon->IsPlaying();
}

Routine GUIManager::ButtonAnim() {
    co_await Seconds{kButtonAnimSeconds};
}

void GUIManager::PlayWinAnimation() {
    m_WinLoseAnimation->PlayWinAnimation();
}

void GUIManager::PlayLoseAnimation() {
    m_WinLoseAnimation->PlayLoseAnimation();
}

// These answers mean that the login is no longer good.
void GUIManager::OnKakaoResponse(int code) {
    // The listed codes share one outcome, and any other code is ignored without leaving the scene.
    switch (code) {
        case Constant::KAKAO_RESPONSE_CODE_Error_CanNot_GetInfo_Certification:
        case Constant::KAKAO_RESPONSE_CODE_Error_CanNot_GetInfo_Kakao:
        case Constant::KAKAO_RESPONSE_CODE_Error_Common:
        case Constant::KAKAO_RESPONSE_CODE_Error_Invalid_Push_Token:
        case Constant::KAKAO_RESPONSE_CODE_Error_Invalid_Request:
        case Constant::KAKAO_RESPONSE_CODE_Error_NotEffective_RefreshToken:
            Scenes::Load(Constant::SCENE_Main);
            // The time scale outlives the scene: a title that followed a paused battle would stand still.
            Time::SetScale(1);
    }
}

}  // namespace corvallen
