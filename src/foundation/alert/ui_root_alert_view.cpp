/*
 * Finds an alert type in a fixed table and fills the message box from its row: the text, the
 * buttons, and a number or words to put into the text. LoadUIRootAlertView stores the type,
 * activates the box and fills it; the button handlers and the back key later go by the stored
 * type. The functions at the end work before all this, turning the result code of a failed request
 * into the type to show.
 */
#include "foundation/alert/ui_root_alert_view.h"

#include <algorithm>

#include "data/game_balance_data_manager.h"
#include "engine/device/device.h"
#include "engine/render/label.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "online/player/torpedo_manager.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

using namespace Constant;
using Balance = GameBalanceDataManager;

enum class Buttons { Ok, OkAndCancel };

/// Said in place of the network's alert when the server's disk is full.
constexpr int kTextDiskFull = 308;

// One row of the table. A row with a number ignores the caller's words even if takesWords is set,
// since MessageFor tests the number first.
struct Alert {
    int type;
    int textId;
    Buttons buttons = Buttons::Ok;
    /// The number that the text names, if it names one.
    int (*number)(const Balance&) = nullptr;
    /// Whether the text's marks take the caller's words, in order.
    bool takesWords = false;
};

// The getter is a template argument, so each instance is a plain function that fits Alert::number.
template <int (BalanceSettings::*kSetting)() const>
int Setting(const Balance& balance) {
    return (balance.*kSetting)();
}

/// The torpedo manager's recharge wait, in whole minutes; without the manager, the setting that it reads.
int RechargeMinutes(const Balance& balance) {
    const TorpedoManager* torpedoes = Managers::Torpedo();
    // The division drops the remainder: a wait of 630 seconds is given as 10 minutes.
    return (torpedoes ? torpedoes->GetRegenInterval() : balance.NextRechargeTorpedoBaseTime()) / 60;
}

// The search takes the first row that matches, so a second row for the same type would never be
// reached. The two rows with text 172 look alike on screen, but Cancel leads on to the notice only
// for VX730_POPUP_RECHARGE_HEART.
constexpr Alert kAlerts[] = {
    {VX730_POPUP_MESSAGE_EXIT, 153, Buttons::OkAndCancel},
    {VX730_POPUP_PURCHASE_OK, 171},
    {VX730_POPUP_RECHARGE_COIN, 169, Buttons::OkAndCancel},
    {VX730_POPUP_RECHARGE_JEWEL, 170, Buttons::OkAndCancel},
    {VX730_POPUP_RECHARGE_HEART, 172, Buttons::OkAndCancel, Setting<&Balance::TorpedoRechargeCost>},
    {VX730_POPUP_RECHARGE_HEART_TOP_UI, 172, Buttons::OkAndCancel, Setting<&Balance::TorpedoRechargeCost>},
    {VX730_POPUP_RECHARGE_HEART_NOTICE, 173, Buttons::Ok, RechargeMinutes},
    {VX730_POPUP_INSTALL_KAKAO, 304},
    {VX730_POPUP_MESSAGE_INCORRECTDATA, 5},
    {VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD, 4},
    {VX730_POPUP_ERROR_USERSEQUENCE_ERROR, 240},
    {VX730_POPUP_MESSAGE_FAILED_TO_GET_PRESENT, 84},
    {VX730_POPUP_MESSAGE_FAILED_TO_GET_HEART_FULL, 169},
    {VX730_POPUP_MESSAGE_SUBSHIP_UNALBLE_TO_EQUIP, 231},
    {VX730_POPUP_MESSAGE_SUBSHIP_OPEN_SLOT2, 187, Buttons::OkAndCancel, Setting<&Balance::SubShipUnlockCost2>},
    {VX730_POPUP_MESSAGE_SUBSHIP_OPEN_SLOT3, 187, Buttons::OkAndCancel, Setting<&Balance::SubShipUnlockCost3>},
    {VX730_POPUP_MESSAGE_SUBSHIP_OPEN_SLOT4, 187, Buttons::OkAndCancel, Setting<&Balance::SubShipUnlockCost4>},
    {VX730_POPUP_MESSAGE_STAGESELECT_LOCKED_STAGE, 214},
    {VX730_POPUP_MESSAGE_SUBSHIP_UNABLETO_GACHA, 233},
    {VX730_POPUP_MESSAGE_SUBSHIP_UNABLETO_EQUIP_CHARACTER, 235},
    {VX730_POPUP_MESSAGE_STAGE_LOCKED, 196},
    {VX730_POPUP_MESSAGE_SHIP4_LOCKED, 238},
    {VX730_POPUP_MESSAGE_SHIP3_LOCKED, 237},
    {VX730_POPUP_MESSAGE_SHIP8_LOCKED, 239},
    {VX730_POPUP_NICKNAME_INAPPROPRIATE_NAME, 199},
    {VX730_POPUP_NICKNAME_ALREADY_EXIST, 198},
    {VX730_POPUP_PVP_FRIENDADD_SUCCESS, 274, Buttons::Ok, nullptr, true},
    {VX730_POPUP_PVP_FRIENDREMOVE_SUCCESS, 275, Buttons::Ok, nullptr, true},
    {VX730_POPUP_PVP_FRIEND_SEARCH_NORESULT, 277},
    {VX730_POPUP_PVP_FRIEND_SEARCH_LENGTH_ERROR, 276},
};

/// A request that failed for a full disk is no matter of the connection, and checking it would not help.
int TextIdFor(const Alert& alert) {
    const DataStreamManager* stream = Managers::DataStream();
    const bool diskFull = stream && stream->ServerDiskFull();
    // Only the network alert gives way to the disk text; another alert keeps its own text even
    // while the disk is full. Without a stream manager the disk counts as not full.
    return alert.type == VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD && diskFull ? kTextDiskFull : alert.textId;
}

/// The words may be another player's: their brackets and ampersands become wide ones, which start no tag or token.
std::vector<std::string> Harmless(std::vector<std::string> words) {
    // Replacing the opening bracket is enough: "[b]Ann" becomes "［b]Ann", and the closing one has
    // no tag left to end.
    for (std::string& word : words) word = ReplaceAll(ReplaceAll(word, "[", "［"), "&", "＆");
    return words;
}

/// A plain message is shown as it stands, whatever words come with it.
std::string MessageFor(const Alert& alert, int textId, const std::vector<std::string>& words) {
    if (alert.number) return Text(textId, alert.number(*Managers::GameBalanceData()));
    if (alert.takesWords) return Text(textId, Harmless(words));
    return Text(textId);
}

}  // namespace

void UIRootAlertView::LoadUIRootAlertView(int alertType, const std::vector<std::string>& words) {
    // Stored even if the table has no row for the type, so OK reports it all the same.
    m_intAlertType = alertType;
    SetActive(true);
    SetUIRootAlertView(alertType, words);
}

void UIRootAlertView::SetUIRootAlertView(int alertType, const std::vector<std::string>& words) {
    const Alert* alert = std::ranges::find(kAlerts, alertType, &Alert::type);
    if (alert == std::end(kAlerts)) return;
    if (alertType != VX730_POPUP_PURCHASE_OK) PlayFX(FX_SOUND::FX_Etc_Alert);
    ArrangeButtons(alert->buttons == Buttons::OkAndCancel);
    // Only the label is left to fill here. Without user data it keeps its former text, though the
    // buttons are already arranged.
    if (!Managers::UserData()) return;
    const int textId = TextIdFor(*alert);
    _uiRootAlertViewMessageLabel->SetText(MessageFor(*alert, textId, words));
}

// The stored type is left alone, so the back key also acts by the alert before.
void UIRootAlertView::LoadUIRootAlertView_Velquist(std::string_view message) {
    SetActive(true);
    ArrangeButtons(false);
    _uiRootAlertViewMessageLabel->SetText(message);
}

void UIRootAlertView::ArrangeButtons(bool withCancel) {
    _uiRootAlertViewCancelButton->SetActive(withCancel);
    Node& ok = _uiRootAlertViewOkButton->GetNode();
    Vec3 place = ok.LocalPosition();
    // On its own, OK stands in the middle at x = 0; its y and z are kept in both cases.
    place.x = withCancel ? m_OkXPos : 0;
    ok.SetLocalPosition(place);
}

void UIRootAlertView::OnClickPaymentPopupAlertViewOkButton() {
    PlayButtonFX();
    RemoveUIRootAlertView();
    // The box is closed before the event goes out, so a listener can open the next alert in it.
    // Closing afterwards would hide that alert again.
    UIRootAlertViewEvent(*this, m_intAlertType);
}

// Cancel raises no event. On the heart refill the box stays open and turns into the notice, stored
// type included, so the OK that follows reports the notice and not the refill.
void UIRootAlertView::OnClickPaymentPopupAlertViewCancelButton() {
    PlayButtonFX();
    // Who will not pay for a refill is told how long the wait is.
    if (m_intAlertType == VX730_POPUP_RECHARGE_HEART) return LoadUIRootAlertView(VX730_POPUP_RECHARGE_HEART_NOTICE);
    RemoveUIRootAlertView();
}

bool UIRootAlertView::OnEscapePress() {
    // A hidden box refuses the key, which leaves it to the caller.
    if (!IsActiveSelf()) return false;
    // This is the one alert that the back key does not just close: it quits the game. OK only
    // raises the event, here as elsewhere.
    if (m_intAlertType == VX730_POPUP_ERROR_USERSEQUENCE_ERROR) {
        Device::Quit();
    } else {
        RemoveUIRootAlertView();
    }
    return true;
}

void UIRootAlertView::Process_UnRegister_Network_DeleteUserData() {
    DataStreamManager& stream = *Managers::DataStream();
    // The listener is set before the request starts, so it is in place when the answer comes. A
    // failure, or a success for a player who is not a guest, changes no scene.
    stream.Event_Delegate_DataStreamManager_DeleteUserData.Set(*this, [](int resultCode) {
        if (resultCode == NETWORK_RESULTCODE_OK && Managers::UserData()->IsGuestMode) Scenes::Load(SCENE_Main);
    });
    StartRoutine(stream.Network_DeleteUserData());
}

// Call this and the two below for failures only, since even the OK code would give an alert. They
// differ in the fallback: a code that none of them names becomes bad data here and in
// NetworkOrDataAlert, but the network alert in SequenceOrNetworkAlert.
int AlertForResult(int resultCode) {
    if (resultCode == NETWORK_RESULTCODE_Error_UserSequence) return VX730_POPUP_ERROR_USERSEQUENCE_ERROR;
    return NetworkOrDataAlert(resultCode);
}

int SequenceOrNetworkAlert(int resultCode) {
    return resultCode == NETWORK_RESULTCODE_Error_UserSequence ? VX730_POPUP_ERROR_USERSEQUENCE_ERROR
                                                               : VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD;
}

int NetworkOrDataAlert(int resultCode) {
    return resultCode == NETWORK_RESULTCODE_Error_Network ? VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD
                                                          : VX730_POPUP_MESSAGE_INCORRECTDATA;
}

}  // namespace corvallen
