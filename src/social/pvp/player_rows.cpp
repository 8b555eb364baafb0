#include "social/pvp/player_rows.h"

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_colors.h"
#include "foundation/constant_network.h"
#include "foundation/images/image_resource_manager.h"
#include "foundation/text/text_manager.h"
#include "lobby/game_ui_manager.h"
#include "online/pvp/pvp_data_manager.h"
#include "social/pvp/pvp_ui.h"

namespace corvallen {
namespace {

using Images = ImageResourceManager;

constexpr int kTextWon = 262;
constexpr int kTextLost = 263;
constexpr int kTextDays = 270;
constexpr int kTextHours = 271;
constexpr int kTextMinutes = 272;
constexpr int kTextAgo = 273;

constexpr FixedText kFightTimeColour = "[eee8da]";
/// Stands on the repair plate, which is hidden, until a repair time replaces it.
constexpr FixedText kRepairPlaceholder = "TIMER";

}  // namespace

void PlayerRow::ShowPlayer() {
    const UserInfoData& player = ShownPlayer();
    // Another player's name is shown as they typed it, without a colour tag before it: the label is white by its style
    // and reads no tags, so that a name cannot colour itself or the row.
    m_NickNameLabel->SetText(player.UserNickName);
    m_ShipLevelLabel->SetText(Constant::COLOR_GOLD + fmt::format("Lv. {}", player.ShipLevel()));
    ShowReward();
    m_FixTimeLabel->SetText(Constant::COLOR_BLACK + kRepairPlaceholder);
    m_CharacterSprite->SetSpriteIfKnown(Images::GetWorldRankingCharacterImage(ValueText(player.CharacterIndex())));
    m_ShipSprite->SetSpriteIfKnown(Images::GetMainUIShipImageName(player.ShipIndex()));
    m_FlagSprite->SetSpriteIfKnown(Images::GetFlagSpriteName(player.Country));
}

void PlayerRow::ShowAvailability() {
    const UserInfoData& player = ShownPlayer();
    const bool underRepair = player.RepairSecond() > 0;
    if (underRepair) m_FixTimeLabel->SetText(TextManager::GetHM(player.RepairSecond()));
    ShowRepair(underRepair);
    ShowFriendMark();
}

void PlayerRow::ShowRepair(bool underRepair) {
    m_FightButton->SetActive(!underRepair);
    m_FixButton->SetActive(underRepair);
}

bool PlayerRow::IsFriendOrAsked() const {
    return IsAwaitingAnswer() || PVPDataManager::Instance()->IsInFriendList(ShownPlayer().UserIndex());
}

void PlayerRow::ShowFriendMark() {
    friend_addedflag = IsFriendOrAsked();
    m_AddFriendSprite->SetSprite(friend_addedflag ? "pvp_list_add_2" : "pvp_list_add");
}

void PlayerRow::OnClickFightButton() {
    PlayButtonFX();
    PVPDataManager::Instance()->SetSelectPVPUserInfo(ShownPlayer());
    GameUIManager::Instance()->m_PVPUI->ShowDetailUI();
}

void PlayerRow::OnClickAddFriendButton() {
    PlayButtonFX();
    if (friend_addedflag) return;
    PVPDataManager::Instance()->AddToFriend(ShownPlayer(), AwaitAnswer(Constant::VX730_POPUP_PVP_FRIENDADD_SUCCESS));
    ShowFriendMark();
}

// Since the alert waits for the answer, a second press while the first request is out would send one that the server
// refuses, and its failure would follow the removal's success.
void PlayerRow::OnClickRemoveFriendButton() {
    PlayButtonFX();
    if (IsAwaitingAnswer()) return;
    PVPDataManager::Instance()->RemoveFromFriend(ShownPlayer(),
                                                 AwaitAnswer(Constant::VX730_POPUP_PVP_FRIENDREMOVE_SUCCESS));
}

// The success alert waits for the server's answer, and a refused request shows its failure instead: an alert at the
// press would tell of a friend added or removed when nothing has changed.
Listener<int> PlayerRow::AwaitAnswer(int successAlert) {
    m_AskedAbout = ShownPlayer().UserIndex();
    return {*this, [this, successAlert, player = ShownPlayer()](int code) {
                if (m_AskedAbout == player.UserIndex()) m_AskedAbout.reset();
                ShowFriendMark();
                GameUIManager& lobby = *GameUIManager::Instance();
                if (code != Constant::NETWORK_RESULTCODE_OK) return lobby.AlertOnFailure(code);
                lobby.LoadUIRootAlertView(successAlert, {player.UserNickName});
            }};
}

void PVPUI_UserInfoObject::Init(const UserInfoData& _userinfodata) {
    m_UserInfoData = _userinfodata;
    ShowPlayer();
    ShowAvailability();
}

void PVPUI_UserInfoObject::ShowReward() {
    m_RewardLabel->SetText(ValueText(m_UserInfoData.RewardAmount()));
}

void PVPUI_UserInfoObject::ShowButtons(bool fight, bool addFriend, bool removeFriend) {
    m_FightButton->SetActive(fight);
    m_AddFriendButton->SetActive(addFriend);
    m_RemoveFriendButton->SetActive(removeFriend);
    m_FixButton->SetActive(false);
}

void PVPUI_History_UserInfoObject::Init(const UserHistoryData& battle) {
    m_UserInfoData = battle;
    ShowPlayer();
    m_ResultLabel->SetText(Text(battle.Win() ? kTextWon : kTextLost));
    m_ResultSprite->SetSprite(battle.Win() ? "button_jade" : "button_danger");
    m_RevengeSprite->SetSprite("pvp_list_pvp_button");
    ShowAvailability();
    m_FightTime->SetText(kFightTimeColour + TimeAgoText(battle.PastSecond()));
}

std::string TimeAgoText(int seconds) {
    const auto [days, hours, minutes] = TextManager::GetDHM(seconds);
    return days + Text(kTextDays) + " " + hours + Text(kTextHours) + " " + minutes + Text(kTextMinutes) +
           Text(kTextAgo);
}

}  // namespace corvallen
