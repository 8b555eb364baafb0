#include "lobby/rival_popups.h"

#include "data/game_balance_data_manager.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_colors.h"
#include "foundation/constant_network.h"
#include "foundation/images/image_resource_manager.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/game_ui_manager.h"
#include "lobby/main_ui.h"
#include "online/player/user_data_manager.h"
#include "online/pvp/pvp_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "social/pvp/player_rows.h"
#include "social/pvp/pvp_ui.h"

namespace corvallen {

namespace {

constexpr int kTextDecline = 135;

struct RivalTexts {
    int title, lead, question, accept;
};
constexpr RivalTexts kAttackTexts{278, 279, 280, 281};
constexpr RivalTexts kFriendTexts{282, 283, 284, 285};

}  // namespace

void RivalPopup::SetTexts(int title, int description1, int description2, int ok) {
    m_TitleLabel->SetText(Text(title));
    m_DescriptionLabel1->SetText(Text(description1));
    m_DescriptionLabel2->SetText(Text(description2));
    m_OkLabel->SetText(Text(ok));
    m_CloseLabel->SetText(Text(kTextDecline));
}

bool RivalPopup::OnEscapePress() {
    if (!IsActiveSelf()) return false;
    OnClickCloseButton();
    return true;
}

void RivalPopup::ShowPlayer(const UserInfoData& player, std::string_view gap) {
    using Images = ImageResourceManager;
    const ShipDescriptionInfo ship = Managers::GameBalanceData()->GetShipDescriptionInfo(player.ShipIndex());
    // A saved fleet may come from a newer game, with a ship that this one does not know: it goes without a name here
    // rather than under the text table's placeholder for a text that does not exist.
    const std::string shipName = ship.ShipIndex != 0 ? Text(ship.ShipNameTextIndex) : "";
    // Another player's name is shown as typed, without a colour tag: brackets in it must not recolour the label.
    m_NickNameLabel->SetText(player.UserNickName);
    m_ShipLabel->SetText(Constant::COLOR_GOLD + fmt::format("{}{}Lv. {}", shipName, gap, player.ShipLevel()));
    m_CharacterSprite->SetSpriteIfKnown(Images::GetWorldRankingCharacterImage(ValueText(player.CharacterIndex())));
    m_ShipSprite->SetSpriteIfKnown(Images::GetMainUIShipImageName(player.ShipIndex()));
}

void Main_AttackAlertPopup::OnCreate() {
    SetTexts(kAttackTexts.title, kAttackTexts.lead, kAttackTexts.question, kAttackTexts.accept);
}

void Main_AttackAlertPopup::InitUI(const UserHistoryData& attack) {
    m_UserInfoData = attack;
    m_ClickOk = false;
    ShowPlayer(attack.m_UserInfoData, "\n");
    m_TimerLabel->SetText(Constant::COLOR_PVP_ATTACK_ALERT_DESCRIPTION + TimeAgoText(attack.PastSecond()));
}

void Main_AttackAlertPopup::OnClickOkButton() {
    PlayButtonFX();
    if (std::exchange(m_ClickOk, true)) return;
    GameUIManager::Instance()->LoadPVPLists({*this, &Main_AttackAlertPopup::OnPVPLists});
}

void Main_AttackAlertPopup::OnPVPLists(bool loaded) {
    // The lists are asked for a few times only; once they have failed for good, OK may ask again.
    if (!loaded) {
        m_ClickOk = false;
        return;
    }
    if (!IsActiveSelf()) return;
    GameUIManager::Instance()->SwitchToPVPUI();
    GameUIManager::Instance()->m_PVPUI->ShowHistoryUI(/*attack=*/false);
    RemoveUI();
}

void Main_AttackAlertPopup::OnClickCloseButton() {
    PlayButtonFX();
    RemoveUI();
    GameUIManager::Instance()->m_MainUI->CheckFriendAddPopup();
}

void Main_FriendAddPopup::OnCreate() {
    SetTexts(kFriendTexts.title, kFriendTexts.lead, kFriendTexts.question, kFriendTexts.accept);
}

void Main_FriendAddPopup::InitUI(std::vector<UserHistoryData> suggestions) {
    m_UserInfoDataList = std::move(suggestions);
    m_AddingFriend = false;
    ++m_LastRequest;
    UpdateUI();
}

void Main_FriendAddPopup::UpdateUI() {
    if (m_UserInfoDataList.empty()) return;
    ShowPlayer(m_UserInfoDataList.front().m_UserInfoData, " ");
    m_TimerLabel->SetActive(false);
}

bool Main_FriendAddPopup::CheckMoreUser() {
    if (m_UserInfoDataList.size() < 2) return false;
    m_UserInfoDataList.erase(m_UserInfoDataList.begin());
    UpdateUI();
    return true;
}

// The notice of a new friend waits for the server's answer: shown at once, it would tell of a friend that a failed
// request never added. Until that answer the suggestion stays, and both buttons only sound.
void Main_FriendAddPopup::OnClickOkButton() {
    PlayButtonFX();
    if (std::exchange(m_AddingFriend, true)) return;
    PVPDataManager::Instance()->AddToFriend(m_UserInfoDataList.front().m_UserInfoData,
                                            {*this, &Main_FriendAddPopup::OnFriendAdded});
}

void Main_FriendAddPopup::OnFriendAdded(int code) {
    m_AddingFriend = false;
    GameUIManager& lobby = *GameUIManager::Instance();
    if (code != Constant::NETWORK_RESULTCODE_OK) return lobby.AlertOnFailure(code);
    lobby.LoadUIRootAlertView(Constant::VX730_POPUP_PVP_FRIENDADD_SUCCESS,
                              {m_UserInfoDataList.front().m_UserInfoData.UserNickName});
    RemoveUI(true);
}

void Main_FriendAddPopup::OnClickCloseButton() {
    PlayButtonFX();
    if (!m_AddingFriend) RemoveUI(false);
}

// After the last suggestion the lists are asked for; each answer reaches the listener it was sent with, so only the
// latest request is heard: a close while the lists of an OK are on their way hides the popup and stays on this screen.
void Main_FriendAddPopup::RemoveUI(bool added) {
    if (CheckMoreUser()) return;
    const int request = ++m_LastRequest;
    if (added) {
        return GameUIManager::Instance()->LoadPVPLists({*this, [this, request](bool loaded) {
                                                            if (request == m_LastRequest) OnPVPLists(loaded);
                                                        }});
    }
    DataStreamManager& stream = *Managers::DataStream();
    stream.Event_Delegate_DataStreamManager_PVP.Set(*this, [this, request] {
        if (request == m_LastRequest) SetActive(false);
    });
    stream.PVP_Request_Recommend(Managers::UserData()->UserNickName, Managers::UserData()->GetUserMaxClearStage());
}

void Main_FriendAddPopup::OnPVPLists(bool loaded) {
    if (loaded) {
        GameUIManager::Instance()->SwitchToPVPUI();
        GameUIManager::Instance()->m_PVPUI->ShowPVPUI(/*showFriend=*/true);
    }
    SetActive(false);
}

}  // namespace corvallen
