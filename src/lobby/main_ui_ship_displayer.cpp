/*
 * Draws the harbour fleet from the player's data and lets the player change its formation. Init
 * numbers the escort displays, draws once and draws again a moment later. UpdateUI works in two
 * passes, first what each slot holds and then where the formation puts it. CycleTactic stores the
 * new choice in the player's character and redraws, so the stored character, not
 * m_DisplayTacticIndex, decides what UpdateUI shows.
 */
#include "lobby/main_ui_ship_displayer.h"

#include <algorithm>

#include "data/game_balance_data_manager.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_colors.h"
#include "foundation/images/image_resource_manager.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/game_ui_manager.h"
#include "lobby/main_ui.h"
#include "lobby/select/ship_select_ui.h"
#include "lobby/select/sub_ship_display_ui_object.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

/// UI units for one unit of a formation's offsets, which is a tenth of a world unit.
constexpr float kFormationScale = 42.7f;
constexpr int kTextFormation = 227;
constexpr float kSecondDrawSeconds = 0.1f;
/// A formation places four escorts.
constexpr int kFormationSlots = 4;

}  // namespace

void MainUIShipDisplayer::OnCreate() {
    m_TitleLabel->SetText(Constant::COLOR_MAIN_SUBTITLE + Text(kTextFormation));
}

void MainUIShipDisplayer::Init() {
    int slot = 0;
    // Slots count from 1, so the first display gets 1, while its place in the vector is 0.
    for (SubShipDisplayUIObject* display : m_SubShipUIDisplayObject) display->Init(++slot);
    m_DisplayTacticIndex = Managers::UserData()->GetCurrentGameCharacter().SelectedTactic;
    UpdateUI();
    // A redraw still waiting from an earlier Init is dropped, so that only one is pending.
    StopRoutines("UpdateUI");
    StartRoutine(RedrawAfter(kSecondDrawSeconds), "UpdateUI");
}

Routine MainUIShipDisplayer::RedrawAfter(float seconds) {
    co_await Seconds{seconds};
    UpdateUI();
}

void MainUIShipDisplayer::UpdateUI() {
    UserDataManager& player = *Managers::UserData();
    const GameBalanceDataManager& balance = *Managers::GameBalanceData();
    const int flagship = player.GetCurrentUserShipData().IndexNumber;
    m_PlayerShipSprite->SetSprite(ImageResourceManager::GetMainUIShipImageName(flagship));
    m_PlayerShipSprite->UseNaturalSize();

    const GameCharacter character = player.GetCurrentGameCharacter();
    m_DisplayTacticIndex = character.SelectedTactic;
    const int usableSlots = balance.GetGameCharacterInfoBalance(character.IndexNumber).AvailableTacticSlot();

    // Bounded by the displays that exist as well as by the balance, since the loop indexes the
    // vector with slot - 1.
    const int slots = std::min<int>(balance.SubShipEquipAvailableMaxCount(), std::ssize(m_SubShipUIDisplayObject));
    for (int slot = 1; slot <= slots; ++slot) {
        // With two slots opened, slot 3 is locked and its escort is not looked up. Escort 0 stands
        // for an empty slot.
        const bool locked = slot > player.SubShipEquipAvailableSlotCount;
        const int escort = locked ? 0 : player.GetEquipedSubShipIndex(slot);
        m_SubShipUIDisplayObject[slot - 1]->UpdateUI(locked, escort != 0, escort);
    }

    const SubShipTacTic formation = balance.GetSubShipTactic(m_DisplayTacticIndex);
    const int placed = std::min<int>(kFormationSlots, std::ssize(m_SubShipUIDisplayObject));
    for (int k = 0; k < placed; ++k) {
        SubShipDisplayUIObject& display = *m_SubShipUIDisplayObject[k];
        // ShipPos counts from 1 as well. An offset of 2 becomes 85.4 UI units, added to the
        // flagship's own position.
        const Vec3 offset(formation.ShipPos(k + 1) * kFormationScale, 0);
        display.GetNode().SetLocalPosition(m_PlayerShipSprite->GetNode().LocalPosition() + offset);
        // The character decides which displays are visible, not the lock: with two usable slots
        // the first two show, even if one of them is locked.
        display.SetActive(k < usableSlots);
    }
    m_TacticLabel->SetText(Text(formation.TacticNameTextIndex));
}

void MainUIShipDisplayer::CycleTactic(int step) {
    // This is a copy, so the new formation counts only once SetGameCharacter has put it back;
    // UpdateUI then reads it from there.
    GameCharacter character = Managers::UserData()->GetCurrentGameCharacter();
    const std::vector<int> choices =
        Managers::GameBalanceData()->GetGameCharacterInfoBalance(character.IndexNumber).AvailableTacticList();
    const int count = static_cast<int>(choices.size());
    if (count == 0) return;

    // Searches from the end down and stops at 0, so a formation missing from the list is treated
    // as the first choice.
    int shown = count - 1;
    while (shown > 0 && choices[shown] != m_DisplayTacticIndex) --shown;
    // Adding count keeps the sum from going negative: of three choices, a step back from 0 gives
    // (0 - 1 + 3) % 3 = 2, and a step on from 2 gives 6 % 3 = 0.
    m_DisplayTacticIndex = choices[(shown + step + count) % count];
    character.SelectedTactic = m_DisplayTacticIndex;
    Managers::UserData()->SetGameCharacter(character);
    UpdateUI();
}

void MainUIShipDisplayer::OnClickShipImage() {
    PlayButtonFX();
    MainUI& screen = *GameUIManager::Instance()->m_MainUI;
    // The flagship works as a switch: it opens the ship panel, or returns to the character panel
    // when the ship panel is already open.
    if (screen.CurMode == MainUI::kShipPanel) return screen.ChangePanel(MainUI::kCharacterPanel);
    screen.ChangePanel(MainUI::kShipPanel);
    screen.m_ShipSelectUI->UpdateUI();
}

}  // namespace corvallen
