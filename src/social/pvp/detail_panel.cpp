/*
 * Fills the two sides of the panel shown before a PVP battle and carries out the fight button's
 * payment. The player's side reads the live user data, the opponent's side a record handed down
 * from the selected opponent, and both take formations and captains from the balance data. Each
 * fleet places its escorts relative to its flagship sprite through one shared helper. The fight
 * button runs in two halves: it spends the gold and sends a save, and the answer then either loads
 * the battle or gives the gold back.
 */
#include "social/pvp/detail_panel.h"

#include <algorithm>

#include "data/game_balance_data_manager.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "foundation/alert/ui_root_alert_view.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_colors.h"
#include "foundation/constant_network.h"
#include "foundation/images/image_resource_manager.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/game_ui_manager.h"
#include "lobby/select/sub_ship_display_ui_object.h"
#include "online/analytics/vx730k_log_manager.h"
#include "online/player/user_data_manager.h"
#include "online/pvp/pvp_data_manager.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

using namespace Constant;
using Images = ImageResourceManager;

constexpr float kFormationUnitsPerWorldUnit = 10;
constexpr float kPlayerSpread = 0.65f;
constexpr float kOpponentSpread = 0.5f;
constexpr int kTextTitle = 260;

/// A balance row that does not exist names text 0, which does not exist either. The opponent's numbers come from the
/// server, so such a name shows as nothing rather than as the marker of a missing text.
std::string NameText(int id) {
    return id != 0 ? Text(id) : "";
}

/// Where an escort of the formation sits, `spread` times its offset from the flagship.
Vec3 EscortPlace(const Sprite& flagship, const SubShipTacTic& formation, int slot, float spread, Vec2 worldUnit) {
    // With a formation offset of 30 across and 100 UI units to a world unit, the player's escort
    // sits 30 / 10 * 0.65 * 100 = 195 units from the flagship, the opponent's 150.
    const Vec2 offset = formation.ShipPos(slot) / kFormationUnitsPerWorldUnit * spread;
    return flagship.GetNode().LocalPosition() + Vec3(offset * worldUnit, 0);
}

std::string TacticName(const SubShipTacTic& formation) {
    return "<" + NameText(formation.TacticNameTextIndex) + ">";
}

}  // namespace

// Slots count from one, so the first display gets 1. Each display learns its slot before the
// update below fills it.
void PVPUI_ShipDisplayer::Init() {
    int slot = 0;
    for (SubShipDisplayUIObject* display : m_SubShipUIDisplayObject) display->Init(++slot);
    m_DisplayTacticIndex = Managers::UserData()->GetCurrentGameCharacter().SelectedTactic;
    UpdateUI();
}

// Three limits meet here: the slots that balance and layout share, those the player has unlocked,
// and those the captain's formation uses. With five displays, a balance maximum of 4, two unlocked
// and three usable, slots 1 and 2 show their escorts, slot 3 shows as locked, and 4 and 5 are
// hidden.
void PVPUI_ShipDisplayer::UpdateUI() {
    UserDataManager& player = *Managers::UserData();
    const GameBalanceDataManager& balance = *Managers::GameBalanceData();
    m_PlayerShipSprite->SetSpriteIfKnown(Images::GetMainUIShipImageName(player.GetCurrentUserShipData().IndexNumber));
    m_PlayerShipSprite->UseNaturalSize();

    const GameCharacter character = player.GetCurrentGameCharacter();
    m_DisplayTacticIndex = character.SelectedTactic;
    const int usableSlots = balance.GetGameCharacterInfoBalance(character.IndexNumber).AvailableTacticSlot();

    // A balance that allows more escorts than the layout has slots shows the slots that there are.
    const int slots = std::min<int>(balance.SubShipEquipAvailableMaxCount(), m_SubShipUIDisplayObject.size());
    for (int slot = 1; slot <= slots; ++slot) {
        SubShipDisplayUIObject& display = *m_SubShipUIDisplayObject[slot - 1];
        if (slot > player.SubShipEquipAvailableSlotCount) {
            display.UpdateUI(true, false, 0);
            continue;
        }
        // Escort number 0 stands for an empty slot, which is still drawn, but without a ship.
        const int escort = player.GetEquipedSubShipIndex(slot);
        display.UpdateUI(false, escort != 0, escort);
    }

    const SubShipTacTic formation = balance.GetSubShipTactic(m_DisplayTacticIndex);
    for (int j = 0; j < std::ssize(m_SubShipUIDisplayObject); ++j) {
        SubShipDisplayUIObject& display = *m_SubShipUIDisplayObject[j];
        display.GetNode().SetLocalPosition(
            EscortPlace(*m_PlayerShipSprite, formation, j + 1, kPlayerSpread, m_WorldUnit));
        // Runs over every display, not just the ones filled above, so those left over from a
        // captain with more slots are hidden.
        display.SetActive(j < usableSlots);
    }
    m_TacticLabel->SetText(TacticName(formation));
}

void PVPUI_ShipDisplayerOpp::Init(const UserInfoData& _userinfodata) {
    m_PlayerShipSprite->SetSpriteIfKnown(Images::GetMainUIShipImageName(_userinfodata.ShipIndex()));
    m_PlayerShipSprite->UseNaturalSize();

    // The list comes from the server: entries beyond the sprites are dropped, and a sprite without an entry is hidden
    // rather than left showing the escort of the opponent before.
    std::vector<int> escorts = _userinfodata.SubShipIndexList();
    // New entries are zero, and zero hides a sprite: a list of {4, 9} for three sprites becomes
    // {4, 9, 0}. The resize also keeps the index below in range for a short list.
    escorts.resize(m_SubShipUIDisplayObject.size());
    for (std::size_t j = 0; j < m_SubShipUIDisplayObject.size(); ++j) {
        Sprite& sprite = *m_SubShipUIDisplayObject[j];
        sprite.SetActive(escorts[j] != 0);
        if (escorts[j] == 0) continue;
        sprite.SetSpriteIfKnown(Images::GetMainUISubShipImageName(escorts[j]));
        sprite.UseNaturalSize();
    }

    const SubShipTacTic formation = Managers::GameBalanceData()->GetSubShipTactic(_userinfodata.TacticIndex());
    for (int j = 0; j < std::ssize(m_SubShipUIDisplayObject); ++j) {
        m_SubShipUIDisplayObject[j]->GetNode().SetLocalPosition(
            EscortPlace(*m_PlayerShipSprite, formation, j + 1, kOpponentSpread, m_WorldUnit));
    }
    m_TacticLabel->SetText(TacticName(formation));
}

// Serves both sides, so `character` may be a number sent by the server; a captain without a name
// text gets an empty label.
void PVPUI_Detail_Side::ShowCaptain(int character) {
    const auto texts = Managers::GameBalanceData()->GetGameCharacterInfoMessage(character);
    m_CharacterSprite->SetSpriteIfKnown(Images::GetPVPCharacterImageName(character));
    m_CharacterSprite->UseNaturalSize();
    m_CharacterLabel->SetText(NameText(texts.GameCharacterName2Index()));
    m_CharacterSpecialSprite->SetSpriteIfKnown(Images::GetMainUICharacterAbilityImageName(character));
}

void PVPUI_Detail_PlayerUI::InitUI() {
    UserDataManager& player = *Managers::UserData();
    m_PlayerNickNameLabel->SetText(player.UserNickName);
    m_ShipDisplayer->Init();
    ShowCaptain(player.GetCurrentGameCharacter().IndexNumber);
}

void PVPUI_Detail_OppUI::InitUI(const UserInfoData& _userinfodata) {
    m_PlayerNickNameLabel->SetText(_userinfodata.UserNickName);
    m_ShipDisplayer->Init(_userinfodata);
    ShowCaptain(_userinfodata.CharacterIndex());
}

void PVPUI_DetailUI::OnCreate() {
    m_TitleLabel->SetText(COLOR_MAIN_SUBTITLE + Text(kTextTitle));
}

void PVPUI_DetailUI::InitUI() {
    // Read anew at each call, so the opponent must have been selected before the panel is filled.
    const UserInfoData opponent = PVPDataManager::Instance()->m_SelectedPVPUserInfo;
    m_PlayerUI->InitUI();
    m_OppUI->InitUI(opponent);
    m_RewardLabel->SetText(ValueText(opponent.RewardAmount()));
    m_FightCostLabel->SetText(ValueText(Managers::GameBalanceData()->PVPPlayCost()));
}

void PVPUI_DetailUI::OnClickFightButton() {
    // The blocker doubles as the mark of a save under way: a second press before the answer would
    // pay twice.
    if (m_TouchBlocker->IsActiveSelf()) return;
    PlayButtonFX();
    UserDataManager& player = *Managers::UserData();
    player.SelectedGameType = VX730_GAMEMODE_PVP;
    // The gold leaves the local data first, so that the save below carries the reduced balance.
    // When the payment is refused, nothing is sent and the blocker stays down.
    if (!player.SetSpendGold(Managers::GameBalanceData()->PVPPlayCost())) {
        return GameUIManager::Instance()->LoadUIRootAlertView(VX730_POPUP_RECHARGE_COIN);
    }
    m_TouchBlocker->SetActive(true);
    DataStreamManager& stream = *Managers::DataStream();
    // The handler is in place before the request goes out, so the answer finds it.
    stream.Event_Delegate_DataStreamManager_SaveUserData.Set(*this, &PVPUI_DetailUI::OnSaveUserData);
    // Advanced before the user data is gathered on the next line, since the save is built from the
    // player's current state.
    player.UpdateSequence = player.NextUpdateSequence();
    stream.Network_SaveUserData_Input_1(player.GetUserDataStruct());
}

// Second half of the fight button. The blocker comes down on either result, so after a failure the
// player can press again.
void PVPUI_DetailUI::OnSaveUserData(int resultCode, const std::string& /*extension*/) {
    m_TouchBlocker->SetActive(false);
    if (resultCode == NETWORK_RESULTCODE_OK) {
        VX730KLogManager::Instance()->SaveGamePVPStart();
        VX730KLogManager::Instance()->SendToServer();
        return Scenes::Load(SCENE_GameMainLoadingScene);
    }
    // The lobby may be gone when the answer arrives; then only the alert is skipped, and the
    // refund below still happens.
    if (GameUIManager* lobby = GameUIManager::Instance())
        lobby->LoadUIRootAlertView(SequenceOrNetworkAlert(resultCode));
    // Undoes the spending done before the save: with 500 gold and a cost of 100, the save was sent
    // with 400, and a failure brings the player back to 500.
    Managers::UserData()->SetGainGold(Managers::GameBalanceData()->PVPPlayCost());
}

}  // namespace corvallen
