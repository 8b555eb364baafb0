#include <utility>

#include "battle/hud/gui_manager.h"
#include "battle/hud/result_screens.h"
#include "engine/storage/prefs.h"
#include "foundation/alert/indicator_popup_view.h"
#include "foundation/alert/ui_root_alert_view.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "online/analytics/vx730k_log_manager.h"
#include "online/bridges/vx730_admob_manager.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

bool IsExperienceMode() {
    return Prefs::GetInt(Constant::PREFKEY_ExperiencePopup_Mode_INT) != Constant::INT_False;
}

void EndExperienceMode() {
    Prefs::SetInt(Constant::PREFKEY_ExperiencePopup_Mode_INT, Constant::INT_False);
}

void OfferInterstitial() {
    VX730AdmobManager::Instance()->ShowInterstitial();
}

void ClearSaveListener() {
    Managers::DataStream()->Event_Delegate_DataStreamManager_SaveUserData.Clear();
}

void LoadLobby() {
    VX730KLogManager::Instance()->SendToServer();
    Scenes::Load(Constant::SCENE_Ranking);
}

/// After a save: a battle left from the pause panel must not take its frozen time into the lobby.
void EnterLobby() {
    LoadLobby();
    Time::SetScale(1);
}

}  // namespace

void GUIManager::LoadResultGameUI(int shipsDestroyed, int rewardCoin, int rewardGold, int score, bool newScore) {
    SaveThenShow([=, this] { m_ResultUI->Init(shipsDestroyed, rewardCoin, rewardGold, score, newScore); });
}

void GUIManager::LoadPVPResultUI(bool win, int reward, int winCount, int loseCount) {
    SaveThenShow([=, this] { m_PVPResultUI->InitUI(win, reward, winCount, loseCount); });
}

void GUIManager::Save(std::function<void(int)> answered, const std::function<void()>& documentBuilt) {
    UserDataManager& player = *Managers::UserData();
    DataStreamManager& stream = *Managers::DataStream();
    player.UpdateSequence = player.NextUpdateSequence();
    const UserDataStruct document = player.GetUserDataStruct();
    if (documentBuilt) documentBuilt();
    stream.Event_Delegate_DataStreamManager_SaveUserData.Set(
        *this, [answered = std::move(answered)](int resultCode, const std::string&) { answered(resultCode); });
    stream.Network_SaveUserData_Input_1(document);
}

// A failure needs no alert here: the screen's OK saves again.
void GUIManager::SaveThenShow(std::function<void()> showResult) {
    Save([this, showResult = std::move(showResult)](int) {
        _indicatorPopupView->RemoveIndicatorPopupView();
        showResult();
        ClearSaveListener();
    });
}

void GUIManager::OnClickResultOkButton() {
    if (!BeginLeaving(false)) return;
    OfferInterstitial();
    Save([this](int resultCode) { OnLeavingAnswered(resultCode); });
}

void GUIManager::OnClickGoHomeButton() {
    if (BeginLeaving(true)) SaveThenLeave({});
}

void GUIManager::SaveThenLeave(const std::function<void()>& answered) {
    Save(
        [this, answered](int resultCode) {
            _indicatorPopupView->RemoveIndicatorPopupView();
            OnLeavingAnswered(resultCode);
            if (answered) answered();
        },
        OfferInterstitial);
}

void GUIManager::OnClickGoShopButton() {
    if (!BeginLeaving(true)) return;
    if (!IsExperienceMode()) return SaveThenLeave(ClearSaveListener);
    // The sequence goes up as for a save; the player's own data then come back in place of the trial set.
    UserDataManager& player = *Managers::UserData();
    player.UpdateSequence = player.NextUpdateSequence();
    OfferInterstitial();

    DataStreamManager& stream = *Managers::DataStream();
    stream.Event_Delegate_DataStreamManager_ReadUserData.Set(*this, [this](int resultCode) {
        _indicatorPopupView->RemoveIndicatorPopupView();
        // Until the player's own data is back, another try must not save the trial set over it.
        if (resultCode == Constant::NETWORK_RESULTCODE_OK) EndExperienceMode();
        OnLeavingAnswered(resultCode);
    });
    StartRoutine(stream.Network_ReadUserData());
}

void GUIManager::OnClickResultGoShopButton() {
    PlayButtonFX();
    if (!Managers::DataStream()) return;
    OfferInterstitial();
    if (!Managers::UserData()) return;
    EndExperienceMode();
    LoadLobby();
}

// False without the managers that a save needs (the indicator then stays). Every press tries again, also one that
// comes while an earlier try waits for its answer.
bool GUIManager::BeginLeaving(bool showIndicator) {
    PlayButtonFX();
    if (showIndicator) _indicatorPopupView->LoadIndicatorPopupView();
    return Managers::DataStream() && Managers::UserData();
}

void GUIManager::OnLeavingAnswered(int resultCode) {
    if (resultCode == Constant::NETWORK_RESULTCODE_OK) return EnterLobby();
    _uiRootAlertView->LoadUIRootAlertView(AlertForResult(resultCode));
}

}  // namespace corvallen
