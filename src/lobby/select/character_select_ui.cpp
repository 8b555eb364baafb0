/*
 * Runs the captain tab: a ring of portraits turns by arrows or dragging, and the texts, buttons
 * and price follow the captain in front. Two values belong together: the captain's number, from 1,
 * and the ring's target, which at rest is 1 minus that number, give or take whole turns. Arrows
 * and drags change the target; OnFrame eases the shown position after it, then places and reorders
 * the portraits. Buying and selecting both go through TakeCommand, and end by asking the lobby to
 * redraw.
 */
#include "lobby/select/character_select_ui.h"

#include <algorithm>
#include <cmath>

#include "data/game_balance_data_manager.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_colors.h"
#include "foundation/images/image_resource_manager.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/main_ui.h"
#include "online/analytics/vx730k_log_manager.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

using namespace Constant;

constexpr int kTextTitle = 226;
constexpr int kTextSlotsTitle = 228;
constexpr int kTextSlotsUnit = 229;
constexpr int kTextFormationsTitle = 230;

constexpr float kDragPerCharacter = 200;
/// A release counts the ring as four captains round, whatever the balance holds.
constexpr int kRingWrap = 4;
// The share of the remaining gap covered in each frame, whatever the frame's length: a gap of 1 is
// 0.7 after one frame and 0.49 after two.
constexpr float kEasingPerFrame = 0.3f;
constexpr float kRingRadius = 150;
constexpr float kFrontAngle = 270;
constexpr float kFrontScale = 1;
constexpr float kBackScale = 0.7f;
/// A portrait larger than this is in front, and opaque.
constexpr float kOpaqueScale = 0.9f;
constexpr float kFadedAlpha = 0.5f;
/// Past this depth a portrait steps aside, so that the front one does not hide it altogether.
constexpr float kBehindDepth = 0.6f;
constexpr float kBehindX = 0.3f;

std::string FormationNames(const GameCharacterInfoBalance& character) {
    std::string names;
    for (const int formation : character.AvailableTacticList()) {
        if (!names.empty()) names += ", ";
        names += Text(Managers::GameBalanceData()->GetSubShipTactic(formation).TacticNameTextIndex);
    }
    return names;
}

/// A saved selection may name no captain at all; the ring then opens on the first. Shown as it stands, a number that
/// names none would be a card of no captain, and the arrows would count on from it past the ends of an int.
int SelectedOrFirst() {
    const int selected = Managers::UserData()->GetCurrentGameCharacter().IndexNumber;
    // A row numbered 0 stands for no such captain; Step makes the same test.
    const bool known = Managers::GameBalanceData()->GetGameCharacterInfoBalance(selected).IndexNumber() != 0;
    return known ? selected : 1;
}

// The selection comes first because the escort check concerns the slots of the captain now in
// command.
void TakeCommand(int character) {
    Managers::UserData()->SetSelectGameCharacter(character);
    Managers::UserData()->CheckSubShip();
}

}  // namespace

void CharacterSelectUI::InitUI() {
    if (std::exchange(m_InitFlag, true)) return;
    m_CurCharacterIndex = SelectedOrFirst();
    // Only the target is set, so the ring is seen turning from its start at 0: for captain 3 it
    // eases to -2.
    m_PlayerImageScrollIndex = 1 - static_cast<float>(m_CurCharacterIndex);
    m_TitleText->SetText(COLOR_MAIN_SUBTITLE + Text(kTextTitle));
    UpdateUI();
}

void CharacterSelectUI::UpdateUI() {
    const GameCharacter record = Managers::UserData()->GetGameCharacter(m_CurCharacterIndex);
    const auto row = Managers::GameBalanceData()->GetGameCharacterInfoBalance(m_CurCharacterIndex);
    // A captain not yet bought shows a price whatever IsSelect says, so exactly one of the three
    // states holds.
    m_SelectedButton->SetActive(record.IsPurchase && record.IsSelect);
    m_SelectButton->SetActive(record.IsPurchase && !record.IsSelect);
    BuyButtons().Show(!record.IsPurchase, {row.ValueType(), row.CharacterValue()});

    const auto texts = Managers::GameBalanceData()->GetGameCharacterInfoMessage(m_CurCharacterIndex);
    m_PlayerAbilityImage->SetSprite(ImageResourceManager::GetMainUICharacterAbilityImageName(m_CurCharacterIndex));
    m_PlayerNameLabel->SetText(COLOR_MAIN_NAME + Text(texts.GameCharacterName2Index()));
    m_PlayerSubNameLabel->SetText(COLOR_MAIN_NAME + Text(texts.GameCharacterNameIndex()));
    m_PlayerSpecialDescriptionLabel->SetText(COLOR_MAIN_SHIP_SPECIAL_DESCRIPTION +
                                             Text(texts.GameCharacterDescription2Index()));
    m_SubshipAvailableTitleLabel->SetText(COLOR_BLACK + Text(kTextSlotsTitle));
    m_SubshipAvailableCountLabel->SetText(COLOR_BLUE + ValueText(row.AvailableTacticSlot()) + Text(kTextSlotsUnit));
    m_TacticTitleLabel->SetText(COLOR_BLACK + Text(kTextFormationsTitle));
    m_TacticNameLabel->SetText(COLOR_BLUE + FormationNames(row));
}

void CharacterSelectUI::OnClickRightButton() {
    Step(1, 1);
}

void CharacterSelectUI::OnClickLeftButton() {
    // Left of captain 1 comes the last one, whose number is the list's size as long as captains
    // are numbered from 1 without gaps.
    Step(-1, static_cast<int>(Managers::GameBalanceData()->GetGameCharacterInfoBalanceList().size()));
}

// Moves the number and the target by one, in opposite directions. The target is not wrapped with
// the number: going right from captain 4 of 4 shows captain 1 while the target goes from -3 to -4,
// so the ring keeps turning the same way instead of running back past the others.
void CharacterSelectUI::Step(int direction, int wrapTo) {
    PlayButtonFX();
    const int neighbour = m_CurCharacterIndex + direction;
    const bool exists = Managers::GameBalanceData()->GetGameCharacterInfoBalance(neighbour).IndexNumber() != 0;
    m_CurCharacterIndex = exists ? neighbour : wrapTo;
    m_PlayerImageScrollIndex -= static_cast<float>(direction);
    UpdateUI();
}

void CharacterSelectUI::OnClickSelectButton() {
    PlayButtonFX();
    TakeCommand(m_CurCharacterIndex);
    MainLobby().UpdateUI();
}

void CharacterSelectUI::OnClickCharacterBuyButton() {
    PlayButtonFX();
    if (!Managers::UserData() || !Managers::GameBalanceData()) return;
    const GameCharacter record = Managers::UserData()->GetGameCharacter(m_CurCharacterIndex);
    // The record is read at the click, so a captain already bought is not paid for again.
    if (!record.IsPurchase && !record.IsSelect) Buy();
    MainLobby().UpdateUI();
}

// What the purchase grants sits in the callback handed to PayFor, and the alert follows only when
// PayFor returns true. The captain is marked as bought before taking command, so the selection
// falls on one that is owned.
void CharacterSelectUI::Buy() {
    const auto row = Managers::GameBalanceData()->GetGameCharacterInfoBalance(m_CurCharacterIndex);
    const bool bought = PayFor({row.ValueType(), row.CharacterValue()}, [&] {
        // Item codes count up from the start code, which is itself captain 1's; captain 3 has the
        // start code plus 2.
        Managers::UserData()->AddPurchaseList(VX730_ITEM_CHARACTER_STARTCODE + m_CurCharacterIndex - 1);
        VX730KLogManager::Instance()->SaveShopCharacterPurchase(m_CurCharacterIndex, row.ValueType(),
                                                                row.CharacterValue());
        Managers::UserData()->SetPurchaseGameCharacter(m_CurCharacterIndex);
        TakeCommand(m_CurCharacterIndex);
    });
    if (bought) ShowLobbyAlert(VX730_POPUP_PURCHASE_OK);
}

void CharacterSelectUI::OnCharacterScrollPress() {
    m_CharacterScrollPressed = true;
    // Without this the first dragged frame would measure from where the last drag ended, and the
    // ring would jump.
    prevpos = Vec3(Input::PointerPosition(), 0);
}

// Snaps the target to the nearest whole place, then brings a copy of it into -3 to 0 to read off
// the captain. A target of -5.2 becomes -5 and its copy -1, which is captain 2. The target itself
// keeps its whole turns, so the ring settles where it is instead of unwinding.
void CharacterSelectUI::OnCharacterScrollRelease() {
    m_CharacterScrollPressed = false;
    const int position = RoundToInt(m_PlayerImageScrollIndex);
    m_PlayerImageScrollIndex = static_cast<float>(position);
    int front = position;
    while (front > 0) front -= kRingWrap;
    while (front < 1 - kRingWrap) front += kRingWrap;
    m_CurCharacterIndex = 1 - front;
    MainLobby().UpdateUI();
}

void CharacterSelectUI::OnFrame() {
    if (m_CharacterScrollPressed) {
        const Vec3 pointer(Input::PointerPosition(), 0);
        // Dragging right raises the target, which brings lower-numbered captains to the front.
        m_PlayerImageScrollIndex += (pointer.x - prevpos.x) / kDragPerCharacter;
        prevpos = pointer;
    }
    m_PlayerImageCurrentScroll = Lerp(m_PlayerImageCurrentScroll, m_PlayerImageScrollIndex, kEasingPerFrame);
    // Placing comes first, because the sorting reads the scales set here.
    PlacePortraits();
    SortPortraits();
}

void CharacterSelectUI::PlacePortraits() {
    const float degreesApart = 360 / static_cast<float>(m_PlayerImageList.size());
    float place = m_PlayerImageCurrentScroll;
    for (Sprite* portrait : m_PlayerImageList) {
        const float angle = (degreesApart * place++ + kFrontAngle) * kDegToRad;
        const float depth = std::sin(angle);
        // At the very back the cosine is 0, straight behind the front portrait; the fixed 0.3 puts
        // it 45 units aside instead.
        const float x = depth > kBehindDepth ? kBehindX : std::cos(angle);
        // The scale is 1 in front at depth -1, 0.85 at depth 0 and 0.7 at the back at depth 1.
        const float scale = Lerp(kFrontScale, kBackScale, (depth + 1) / 2);
        portrait->GetNode().SetLocalPosition(Vec3(x, 0, depth) * kRingRadius);
        portrait->GetNode().SetLocalScale(scale);
        portrait->SetColor(Color{}.WithAlpha(scale > kOpaqueScale ? 1 : kFadedAlpha));
    }
}

// The front portrait is drawn at depth 11 and the others at depth 10. The UI is drawn in the order of the tree, so
// the others keep their list order and the front one comes last.
void CharacterSelectUI::SortPortraits() {
    Node& ring = *m_PlayerImageList.front()->GetNode().Parent();
    std::vector<Node*> order;
    // Faded portraits are gathered first and opaque ones second. Halfway between two of four
    // captains both have a scale of about 0.96, so both go last, in list order.
    for (const bool front : {false, true}) {
        for (Sprite* portrait : m_PlayerImageList) {
            if ((portrait->GetNode().LocalScale().x > kOpaqueScale) == front) order.push_back(&portrait->GetNode());
        }
    }
    const auto node = [](const auto& child) { return child.get(); };
    // The order changes only when a portrait crosses the opaque scale, so on other frames the tree
    // is left alone.
    if (std::ranges::equal(ring.Children(), order, {}, node)) return;
    for (Node* portrait : order) portrait->SetParent(&ring);
}

}  // namespace corvallen
