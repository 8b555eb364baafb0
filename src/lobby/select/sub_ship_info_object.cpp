/*
 * Fills an escort's card from its balance row and the player's record, and passes the card's taps
 * on to the escort rules. `Init` may be called again with another index, which turns the same card
 * to another escort; it ends in `ShowActions`, which chooses between equip, upgrade and complete.
 * A tap changes the record first and asks for a redraw after, from the whole lobby when equipping
 * and from the panel alone when upgrading.
 */
#include "lobby/select/sub_ship_info_object.h"

#include "data/game_balance_data_manager.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_colors.h"
#include "foundation/images/image_resource_manager.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/main_ui.h"
#include "lobby/select/escort_rules.h"
#include "lobby/select/sub_ship_select_ui.h"
#include "online/player/user_data_manager.h"

namespace corvallen {

void SubShipInfoObject::Init(SubShipSelectUI* panel, int index) {
    m_SubshipSelectUI = panel;
    m_ShipIndex = index;
    GetNode().SetName(fmt::format("Escort{}", index));

    const SubShipDescriptionInfo info = Managers::GameBalanceData()->GetSubShipDescriptionInfo(index);
    m_ShipImage->SetSprite(ImageResourceManager::GetMainUISubShipImageName(index));
    m_ShipNameLabel->SetText(Text(info.ShipNameTextIndex));
    m_DescriptionLabel->SetText(Constant::COLOR_SUBSHIP_UPGRADE_DESCRIPTION + Text(info.ShipDescriptionTextIndex));
    m_SpecialDescriptionLabel->SetText(Constant::COLOR_RED + Text(info.ShipSpecialDescriptionTextIndex));
    // Counts the marks from 1, so that grade 3 lights the third and switches off the others. A
    // grade past the end of the list lights none.
    int grade = 1;
    for (Node* mark : m_GradeMarkObjectList) mark->SetActive(grade++ == info.Grade);

    const UserSubShipData record = Managers::UserData()->GetUserSubShipData(index);
    if (m_ShipLevelLabel) m_ShipLevelLabel->SetText(fmt::format("Lv.{}", record.Level.Get()));
    if (panel) ShowActions(record.IsSelect != 0);
}

void SubShipInfoObject::ShowActions(bool equipped) {
    const bool hasNextLevel = HasNextLevel(m_ShipIndex);
    m_SelectButton->SetActive(!equipped);
    UpgradeButtons().Show(equipped && hasNextLevel, UpgradePrice(m_ShipIndex), "");
    // Complete needs both an equipped escort and no further level; an escort that is not equipped
    // offers only the select button, even at its last level.
    m_UpgradeCompleteButton->SetActive(equipped && !hasNextLevel);
}

void SubShipInfoObject::OnClickSelect() {
    PlayButtonFX();
    const int captain = Managers::UserData()->GetCurrentGameCharacter().IndexNumber;
    // The slots of the captain now in use are the limit for this equip.
    EquipEscort(m_ShipIndex, Managers::GameBalanceData()->GetGameCharacterInfoBalance(captain).AvailableTacticSlot());
    MainLobby().UpdateUI();
}

void SubShipInfoObject::OnClickUpgrade() {
    PlayButtonFX();
    if (!Managers::UserData() || !Managers::GameBalanceData()) return;
    UpgradeEscort(m_ShipIndex);
    m_SubshipSelectUI->UpdateUI();
}

}  // namespace corvallen
