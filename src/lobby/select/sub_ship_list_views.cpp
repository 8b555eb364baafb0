/*
 * Draws an escort as a list row and as a details popup, and lets the player equip it from the one
 * and upgrade it from the other. Both keep the index they last drew in `CurSubShipIndex`, which
 * their buttons read, so a row or popup has to be drawn before its button is used. A row also
 * needs `Init` first, since its select tap redraws through the panel given there.
 */
#include "lobby/select/sub_ship_list_views.h"

#include <limits>

#include "data/game_balance_data_manager.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/text/numbers.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_colors.h"
#include "foundation/images/image_resource_manager.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/select/escort_rules.h"
#include "lobby/select/sub_ship_select_ui.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

using namespace Constant;

constexpr int kTextDeploy = 96;
constexpr int kTextSelected = 97;
constexpr int kTextUpgradeTitle = 102;

}  // namespace

void SubShipUIObject::Init(SubShipSelectUI& panel) {
    m_SubShipSelectUI = &panel;
    m_SelectLabel->SetText(COLOR_SUBSHIP_SELECT + Text(kTextDeploy));
    m_SelectedLabel->SetText(COLOR_SUBSHIP_SELECTED + Text(kTextSelected));
}

void SubShipUIObject::UpdateUI(int index) {
    CurSubShipIndex = index;
    const SubShipDescriptionInfo info = Managers::GameBalanceData()->GetSubShipDescriptionInfo(index);
    const bool equipped = Managers::UserData()->GetUserSubShipData(index).IsSelect != 0;
    m_NameLabel->SetText(COLOR_SUBSHIP_SHIPNAME + Text(info.ShipNameTextIndex));
    m_ShipSprite->SetSprite(ImageResourceManager::GetMainUISubShipImageName(index));
    // Follows the change of image, so that the size is taken from this escort's picture and not
    // from the one that the row showed before.
    m_ShipSprite->UseNaturalSize();
    m_SelectButton->SetActive(!equipped);
    m_SelectedButton->SetActive(equipped);
}

void SubShipUIObject::OnClickSelectButton() {
    PlayButtonFX();
    // The largest int stands in for the slot count, so no captain's limit is ever reached.
    EquipEscort(CurSubShipIndex, std::numeric_limits<int>::max());
    m_SubShipSelectUI->UpdateUI();
}

void SubShipUIObject::OnClickShowInfo() {
    PlayButtonFX();
}

void SubShipUpgradePopup::OnCreate() {
    m_TitleLabel->SetText(COLOR_SUBSHIP_UPGRADE_TITLE + Text(kTextUpgradeTitle));
}

// Serves both to open the popup and to refresh it: the upgrade tap calls it again with the same
// index.
void SubShipUpgradePopup::ShowUI(int subShipIndex) {
    CurSubShipIndex = subShipIndex;
    SetActive(true);

    const SubShipDescriptionInfo info = Managers::GameBalanceData()->GetSubShipDescriptionInfo(subShipIndex);
    const int level = Managers::UserData()->GetUserSubShipData(subShipIndex).Level;
    m_ShipNameLabel->SetText(COLOR_SUBSHIP_UPGRADE_NAME + Text(info.ShipNameTextIndex));
    m_DescriptionLabel->SetText(COLOR_SUBSHIP_UPGRADE_DESCRIPTION + Text(info.ShipDescriptionTextIndex));
    m_SpecialLabel->SetText(m_COLOR_SUBSHIP_UPGRADE_SPECIALDESCRIPTION + Text(info.ShipSpecialDescriptionTextIndex));
    m_UISprite->SetSprite(ImageResourceManager::GetMainUISubShipImageName(subShipIndex));
    m_LevelLabel->SetText(COLOR_SUBSHIP_UPGRADE_LEVEL + fmt::format("LV.{}", level));
    // Writes the amount alone, whichever currency the price is in.
    m_UpgradeCostLabel->SetText(COLOR_WHITE + GroupedOrZero(UpgradePrice(subShipIndex).amount));
    m_UpgradeButton->SetActive(HasNextLevel(subShipIndex));
    // Reads back the state set just above, so that exactly one of the two shows. In the other
    // order it would follow the escort drawn before.
    m_MaxButton->SetActive(!m_UpgradeButton->IsActiveSelf());
}

void SubShipUpgradePopup::OnClickUpgradeButton() {
    PlayButtonFX();
    if (!Managers::UserData() || !Managers::GameBalanceData()) return;
    UpgradeEscort(CurSubShipIndex);
    // Redraws whether or not the upgrade went through, so level, price and the choice of button
    // follow the record as it stands now.
    ShowUI(CurSubShipIndex);
}

// Unlike most popups, this one closes without the button sound.
void SubShipUpgradePopup::OnClickCloseButton() {
    HideUI();
}

bool SubShipUpgradePopup::OnEscapePress() {
    if (!IsActiveSelf()) return false;
    HideUI();
    return true;
}

}  // namespace corvallen
