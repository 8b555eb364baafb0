/*
 * Builds and runs the lobby's main screen. InitUI first settles what greets the player, then fills
 * the labels, opens the character panel, sets up the parts and redraws them through UpdateUI. The
 * greeting is a chain: an attendance reward comes first, then the store or the tutorial, and with
 * none of these the last attack is fetched and, failing that, friend suggestions. Both fetches
 * answer through the same PVP event, so each sets its listener before it sends its request. The
 * tab buttons go through ChangePanel, which sets CurMode, the visible panel and the tab marks.
 */
#include "lobby/main_ui.h"

#include "engine/json/json.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/storage/prefs.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_colors.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/game_ui_manager.h"
#include "lobby/main_ui_mode_select.h"
#include "lobby/main_ui_ship_displayer.h"
#include "lobby/rival_popups.h"
#include "lobby/select/character_select_ui.h"
#include "lobby/select/ship_select_ui.h"
#include "lobby/select/sub_ship_select_ui.h"
#include "lobby/tutorial/main_tutorial.h"
#include "online/bridges/invitation_links.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "social/inbox/inbox_popup_view.h"
#include "social/ranking/world_ranking_ui.h"
#include "social/rewards/attend_popup_view.h"
#include "social/settings/setting_popup_view.h"
#include "social/title_popups/event_popup_view.h"

namespace corvallen {
namespace {

using namespace Constant;

/// The players in an answer's list; none when the request failed.
std::vector<UserHistoryData> PlayersIn(int code, const std::string& answer, std::string_view list) {
    std::vector<UserHistoryData> players;
    // A failed request looks just like an empty list to the callers, which both take it as nothing
    // to show.
    if (code != NETWORK_RESULTCODE_OK) return players;
    const Json data = Json::ParseOrNull(answer);
    for (const Json& entry : data[list].Items()) players.push_back(UserHistoryData::FromJson(entry, false));
    return players;
}

void MarkTab(Sprite& tab, bool selected) {
    tab.SetSprite(selected ? "main_tap_selected" : "main_tap_not_selected");
}

}  // namespace

constexpr int kTextHarbour = 48;
constexpr int kTextCharacterTab = 49;
constexpr int kTextShipTab = 50;
constexpr int kTextEscortTab = 51;
constexpr int kTextReady = 55;

void MainUI::InitUI() {
    CheckPopupViews();
    SetLabels();
    ChangePanel(kCharacterPanel);
    m_MainUIShipDisplayer->Init();
    m_ShipSelectUI->InitUI();
    m_CharacterSelectUI->InitUI();
    m_SubShipSelectUI->Init();
    UpdateUI();
    // Exactly one of the two invitation buttons is shown, chosen by IsKorean.
    m_KakaoInviteButton->SetActive(Managers::IsKorean());
    m_FacebookInviteButton->SetActive(!Managers::IsKorean());
}

void MainUI::SetLabels() {
    m_TitleLabel->SetText(COLOR_MAIN_TITLE + Text(kTextHarbour));
    m_CharacterLabel->SetText(COLOR_MAIN_TOP_LABEL + Text(kTextCharacterTab));
    m_ShipLabel->SetText(COLOR_MAIN_TOP_LABEL + Text(kTextShipTab));
    m_ReadyLabel->SetText(COLOR_MAIN_SHIP_READY + Text(kTextReady));
    m_SubShipLabel->SetText(COLOR_MAIN_TOP_LABEL + Text(kTextEscortTab));
}

void MainUI::UpdateUI() {
    m_MainUIShipDisplayer->UpdateUI();
    m_ShipSelectUI->UpdateUI();
    m_CharacterSelectUI->UpdateUI();
    m_SubShipSelectUI->UpdateUI();
    m_NewMessageGameObject->SetActive(Managers::UserData()->InboxMessageCountNew > 0);
}

void MainUI::ChangePanel(int selected) {
    CurMode = selected;
    // All three are hidden first, the chosen one too: shown again, it starts afresh, which ends what it was still
    // showing, such as an upgrade's count-up.
    m_ShipSelectUI->SetActive(false);
    m_CharacterSelectUI->SetActive(false);
    m_SubShipSelectUI->SetActive(false);
    if (selected == kShipPanel) m_ShipSelectUI->SetActive(true);
    if (selected == kCharacterPanel) m_CharacterSelectUI->SetActive(true);
    if (selected == kSubShipPanel) {
        m_SubShipSelectUI->SetActive(true);
        // The escort panel is also initialised on every opening, once it is active; the other two
        // get their InitUI from this screen's InitUI only.
        m_SubShipSelectUI->Init();
    }
    // A number outside 0 to 2 stops here: after ChangePanel(3), CurMode is 3 and no panel shows,
    // while the tabs keep their earlier marks.
    if (selected < kShipPanel || selected > kSubShipPanel) return;

    MarkTab(*m_ShipSelectSprite, selected == kShipPanel);
    MarkTab(*m_CharacterSelectSprite, selected == kCharacterPanel);
    MarkTab(*m_SubShipSelectSprite, selected == kSubShipPanel);
}

bool MainUI::OnEscapePress() {
    // The tutorial points at the panel that it has opened, and some of its steps wait for a touch on that panel
    // while it blocks everything else: closed beneath it by the key, the panel could not be opened again, and the
    // tutorial would wait for ever.
    if (!IsActiveSelf() || GameUIManager::Instance()->m_MainTutorial->IsRunning()) return false;
    // The first view that takes the key ends the search, so the order is the priority: the popups
    // come before the three panels, and the mode choice is asked last.
    return m_AttendPopupView->OnEscapePress() || m_EventPopupView->OnEscapePress() ||
           m_AttackAlertPopup->OnEscapePress() || m_FriendAddPopup->OnEscapePress() ||
           m_WorldRankingUI->OnEscapePress() || m_InboxPopupView->OnEscapePress() ||
           m_SettingPopupView->OnEscapePress() || m_ShipSelectUI->OnEscapePress() ||
           m_CharacterSelectUI->OnEscapePress() || m_SubShipSelectUI->OnEscapePress() || m_ModeSelect->OnEscapePress();
}

void MainUI::CheckPopupViews() {
    // The mark is read here and cleared at the end of this method, so attendance is looked at only
    // in the first build after the mark was set.
    const bool afterLogin = Prefs::GetInt(PREFKEY_MainScene_To_RankingScene_INT) == INT_True;
    const bool attendance = afterLogin && CheckPopUpView_Attend();
    if (!afterLogin) {
        m_AttendPopupView->Hide_AttendPopupView();
        m_EventPopupView->PopupView_Remove();
    }
    // The short circuit matters: while the attendance popup shows, neither the store nor the
    // tutorial starts with it, since its Confirmed event calls OpenStoreOrTutorial later. The
    // attack history is asked for only when there was no attendance popup and that call had
    // nothing to open.
    if (!attendance && !OpenStoreOrTutorial()) CheckAttackHistoryPopup();
    Prefs::SetInt(PREFKEY_MainScene_To_RankingScene_INT, INT_False);
}

bool MainUI::OpenStoreOrTutorial() {
    UserDataManager& player = *Managers::UserData();
    GameUIManager& lobby = *GameUIManager::Instance();
    if (player.ToShopIndex == VX730_POPUP_RECHARGE_JEWEL) {
        // The wish is spent before the store opens, so the next build of the screen does not open
        // it again. The store goes before an unfinished tutorial, whose flag is left as it is and
        // so is met again next time.
        player.ToShopIndex = 0;
        lobby.LoadPaymentPopupView(VX730_POPUP_RECHARGE_JEWEL);
        return true;
    }
    if (player.TutorialFlagV119) return false;
    lobby.m_MainTutorial->StartTutorial();
    return true;
}

bool MainUI::CheckPopUpView_Attend() {
    const std::string extension = Prefs::GetString(PREFKEY_ReadUserData_Extend);
    // Without a set_index in the stored login data there is no reward to show, and false lets
    // CheckPopupViews go on to the next greeting.
    if (Json::ParseOrNull(extension)["attend"]["set_index"].AsText().empty()) {
        m_AttendPopupView->Hide_AttendPopupView();
        return false;
    }
    GameUIManager& lobby = *GameUIManager::Instance();
    // The listener reports a failure, if there was one, and then takes itself off, so it hears a
    // single result.
    m_AttendPopupView->Event_AttendPopupView_NetworkResult.Set(*this, [this, &lobby](int code) {
        lobby.AlertOnFailure(code);
        m_AttendPopupView->Event_AttendPopupView_NetworkResult.Clear();
    });
    m_AttendPopupView->Confirmed.Set(*this, &MainUI::OpenStoreOrTutorial);
    return m_AttendPopupView->Show_AttendPopupView(extension);
}

void MainUI::CheckAttackHistoryPopup() {
    Managers::DataStream()->Event_Delegate_DataStreamManager_PVP.Set(*this, &MainUI::OnAttackHistory);
    Managers::DataStream()->PVP_Request_Popup();
}

void MainUI::OnAttackHistory(int code, const std::string& answer) {
    const auto attacks = PlayersIn(code, answer, "BattleLast");
    // A failed request lands here too, so the suggestions are still asked for when the attacks
    // could not be fetched.
    if (attacks.empty()) return CheckFriendAddPopup();
    m_AttackAlertPopup->ShowUI();
    // However many attacks the answer holds, only the last entry of the list is shown.
    m_AttackAlertPopup->InitUI(attacks.back());
}

void MainUI::CheckFriendAddPopup() {
    Managers::DataStream()->Event_Delegate_DataStreamManager_PVP.Set(*this, &MainUI::OnFriendSuggestions);
    Managers::DataStream()->PVP_Request_Friend_Add_Popup();
}

void MainUI::OnFriendSuggestions(int code, const std::string& answer) {
    auto players = PlayersIn(code, answer, "PopUpList");
    if (players.empty()) return;
    // The time of a battle and its outcome belong to the list of attacks only.
    for (UserHistoryData& player : players) {
        player.PastSecond(0);
        player.Win(false);
    }
    m_FriendAddPopup->ShowUI();
    m_FriendAddPopup->InitUI(std::move(players));
}

void MainUI::OnClickGameReadyButton() {
    PlayFX(FX_SOUND::FX_Button_GameReady);
    m_ModeSelect->ShowUI();
}

void MainUI::OnClickMailButton() {
    PlayButtonFX();
    // Set before the inbox loads, so that its removal redraws the whole screen.
    m_InboxPopupView->Removed.Set(*this, &MainUI::UpdateUI);
    m_InboxPopupView->LoadInboxPopupView();
    // The count is zeroed without waiting for the inbox, so the UpdateUI below hides the
    // new-message mark at once.
    Managers::UserData()->InboxMessageCountNew = 0;
    UpdateUI();
}

void MainUI::OnClickSettingButton() {
    PlayButtonFX();
    // A tutorial asked for in the settings starts whatever TutorialFlagV119 says, and the screen
    // goes back to the character panel, the same one that InitUI opens.
    m_SettingPopupView->TutorialRequested.Set(*this, [this] {
        GameUIManager::Instance()->m_MainTutorial->StartTutorial();
        ChangePanel(kCharacterPanel);
    });
    m_SettingPopupView->LoadSettingPopupView();
}

void MainUI::OnClickRankingButton() {
    PlayButtonFX();
    m_WorldRankingUI->ShowUI();
}

void MainUI::OnClickCharacterButton() {
    PlayButtonFX();
    ChangePanel(kCharacterPanel);
    // ChangePanel makes no UpdateUI call of its own, so the opened panel is redrawn here; the ship
    // and escort buttons do the same.
    m_CharacterSelectUI->UpdateUI();
}

void MainUI::OnClickShipButton() {
    PlayButtonFX();
    ChangePanel(kShipPanel);
    m_ShipSelectUI->UpdateUI();
}

void MainUI::OnClickSubShipButton() {
    PlayButtonFX();
    ChangePanel(kSubShipPanel);
    m_SubShipSelectUI->UpdateUI();
}

void MainUI::OnClickKakaoButton() {
    GameUIManager::Instance()->OnClickKakaoInviteButton();
}

// The shared link, not the lobby root's: this button invites with the link's first texts.
void MainUI::OnClickFacebookButton() {
    PlayButtonFX();
    FacebookLink::g_Instance()->OnClickInviteFacebookFriend();
}

}  // namespace corvallen
