#include "social/pvp/detail_panel.h"

#include "data/game_balance_data_manager.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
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
#include "online/requests/waited_save.h"

namespace corvallen {
namespace {

using namespace Constant;
using Images = ImageResourceManager;

constexpr float kFormationUnitsPerWorldUnit = 10;
constexpr float kPlayerSpread = 0.65f;
constexpr float kOpponentSpread = 0.5f;

/// A balance row that does not exist names text 0.
std::string NameText(int id) {
    return id != 0 ? Text(id) : "";
}

}  // namespace

void PVPUI_Detail_Side::ShowCaptain(std::string_view nickname, int character) {
    const auto texts = Managers::GameBalanceData()->GetGameCharacterInfoMessage(character);
    m_PlayerNickNameLabel->SetText(nickname);
    m_CharacterLabel->SetText(NameText(texts.GameCharacterName2Index));
    m_CharacterSprite->SetSpriteIfKnown(Images::GetPVPCharacterImageName(character));
    m_CharacterSpecialSprite->SetSpriteIfKnown(Images::GetMainUICharacterAbilityImageName(character));
}

void PVPUI_Detail_Side::ShowFormation(int flagship, int tactic, float spread) {
    const SubShipTacTic formation = Managers::GameBalanceData()->GetSubShipTactic(tactic);
    m_PlayerShipSprite->SetSpriteIfKnown(Images::GetMainUIShipImageName(flagship));
    m_TacticLabel->SetText("<" + NameText(formation.TacticNameTextIndex) + ">");

    int slot = 0;
    for (SubShipDisplayUIObject* display : m_SubShipUIDisplayObject) {
        display->Init(++slot);
        const Vec2 offset = formation.ShipPos(slot) / kFormationUnitsPerWorldUnit * spread;
        display->GetNode().SetLocalPosition(m_PlayerShipSprite->GetNode().LocalPosition() +
                                            Vec3(offset * m_WorldUnit, 0));
    }
}

void PVPUI_Detail_PlayerUI::InitUI() {
    UserDataManager& player = *Managers::UserData();
    const GameCharacter character = player.GetCurrentGameCharacter();
    ShowCaptain(player.UserNickName, character.IndexNumber);
    ShowFormation(player.GetCurrentUserShipData().IndexNumber, character.SelectedTactic, kPlayerSpread);

    const int usableSlots =
        Managers::GameBalanceData()->GetGameCharacterInfoBalance(character.IndexNumber).AvailableTacticSlot;
    for (SubShipDisplayUIObject* display : m_SubShipUIDisplayObject) {
        const bool locked = display->SlotIndex > player.SubShipEquipAvailableSlotCount;
        const int escort = locked ? 0 : player.GetEquipedSubShipIndex(display->SlotIndex);
        display->UpdateUI(locked, escort != 0, escort);
        display->SetActive(display->SlotIndex <= usableSlots);
    }
}

void PVPUI_Detail_OppUI::InitUI(const UserInfoData& opponent) {
    ShowCaptain(opponent.UserNickName, opponent.CharacterIndex);
    ShowFormation(opponent.ShipIndex, opponent.TacticIndex, kOpponentSpread);

    std::vector<int> escorts = opponent.SubShipIndexList();
    escorts.resize(m_SubShipUIDisplayObject.size());
    for (SubShipDisplayUIObject* display : m_SubShipUIDisplayObject) {
        const int escort = escorts[display->SlotIndex - 1];
        display->UpdateUI(false, escort != 0, escort);
        display->SetActive(escort != 0);
    }
}

void PVPUI_DetailUI::InitUI() {
    const UserInfoData& opponent = PVPDataManager::Instance()->m_SelectedPVPUserInfo;
    m_PlayerUI->InitUI();
    m_OppUI->InitUI(opponent);
    m_RewardLabel->SetText(ValueText(opponent.RewardAmount));
    m_FightCostLabel->SetText(ValueText(Managers::GameBalanceData()->PVPPlayCost));
}

void PVPUI_DetailUI::OnClickFightButton() {
    if (m_TouchBlocker->IsActiveSelf()) return;
    PlayButtonFX();
    UserDataManager& player = *Managers::UserData();
    GameUIManager& lobby = *GameUIManager::Instance();
    player.SelectedGameType = VX730_GAMEMODE_PVP;
    if (!player.SetSpendGold(Managers::GameBalanceData()->PVPPlayCost)) {
        return lobby.LoadUIRootAlertView(VX730_POPUP_RECHARGE_COIN);
    }
    lobby.LoadGameGoldAndGameJewelInfo();
    SaveWhileWaiting(*this, {.blocker = m_TouchBlocker,
                             .alerts = lobby.m_UIRootAlertView,
                             .saved =
                                 [] {
                                     VX730KLogManager::Instance()->SaveGamePVPStart();
                                     VX730KLogManager::Instance()->SendToServer();
                                     Scenes::Load(SCENE_GameMainLoadingScene);
                                 },
                             .failed =
                                 [] {
                                     Managers::UserData()->SetGainGold(Managers::GameBalanceData()->PVPPlayCost);
                                     GameUIManager::Instance()->LoadGameGoldAndGameJewelInfo();
                                 },
                             .alertFor = SequenceOrNetworkAlert});
}

}  // namespace corvallen
