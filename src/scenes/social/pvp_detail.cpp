/*
 * Builds the screen that sets the opponent's fleet against the player's before a fight.
 * BuildPVPDetail makes both halves with BuildSide, which mirrors the captain and the sea window,
 * and BuildSide has BuildFleet fill that window. The halves differ in their component types, and
 * those types decide how the escorts are built. The prize, the fight button and its cost go below.
 */
#include <type_traits>

#include "lobby/select/sub_ship_display_ui_object.h"
#include "scenes/lobby/fleet_zoom.h"
#include "scenes/lobby/lobby_layout.h"
#include "scenes/social/pvp_parts.h"
#include "social/pvp/detail_panel.h"
#include "social/pvp/pvp_ui.h"

namespace corvallen {
namespace {

constexpr int kTextTitle = 260;
constexpr int kTextWinReward = 2556;
constexpr int kTextFight = 2557;

constexpr int kEscortSlots = 4;
/// The panel draws its ships at their pictures' own size, and the fleet's node scales them: a flagship's picture is 180
/// units across and an escort's 90, and here they are 76 and 39 across before the fleet is zoomed to its water.
constexpr float kFlagshipScale = 76.0f / 180;
// Only for the opponent's escorts, which are bare pictures; the player's come from BuildEscortSlot
// and have their own scale.
constexpr float kOpponentEscortScale = 39.0f / 90;

/// The sea window of one side's fleet, with its formation's name and its flagship.
template <class Displayer>
Displayer& BuildFleet(PVPUI_Detail_Side& side, float x) {
    Sprite& sea = BuildSeaWindow(side, {x, 0}, {300, 244});
    auto& displayer = sea.GetNode().Add<Displayer>();
    displayer.m_TacticLabel = &kit::Text(sea, "Formation", {-140, 106}, kit::kOnWood.Sized(15).Left().Within(110));
    displayer.m_WorldUnit = Vec2(kit::kTop);

    Node& fleet = kit::Group(sea, "Fleet");
    // The region reaches from y = -112 to 80 in a window that ends at 122, which keeps the ships
    // clear of the formation's name at 106.
    fleet.Add<FleetZoom>(Rect::Around({0, -16}, {284, 192}), 2.4f);
    displayer.m_PlayerShipSprite = &kit::Picture(fleet, "Flagship", {0, 0});
    displayer.m_PlayerShipSprite->GetNode().SetLocalScale(kFlagshipScale);
    for (int slot = 1; slot <= kEscortSlots; ++slot) {
        const std::string name = "Slot" + std::to_string(slot);
        // The two displayers keep different pointer types in their lists. A plain if would compile
        // both branches for both types and fail. Slot names start at 1, so "Slot1" is at index 0.
        if constexpr (std::is_same_v<Displayer, PVPUI_ShipDisplayer>) {
            SubShipDisplayUIObject& escort = BuildEscortSlot(fleet, name);
            escort.GetNode().SetLocalScale(0.5f);
            displayer.m_SubShipUIDisplayObject.push_back(&escort);
        } else {
            Sprite& escort = kit::Picture(fleet, name, {0, 0});
            escort.GetNode().SetLocalScale(kOpponentEscortScale);
            displayer.m_SubShipUIDisplayObject.push_back(&escort);
        }
    }
    return displayer;
}

/// `captainSide` is -1 for the captain on the left, 1 on the right.
template <class Side>
Side& BuildSide(PVPUI_DetailUI& panel, std::string name, float y, std::string_view board, float captainSide) {
    auto& side = kit::Panel(panel, std::move(name), {0, y}, {kit::kContentWidth, 270}, board).GetNode().Add<Side>();
    // With captainSide 1 the captain's texts span 93 to 213 and the sea, 300 wide around -65,
    // spans -215 to 85. With -1 both are mirrored.
    const float x = 153 * captainSide;
    side.m_PlayerNickNameLabel = &kit::Text(side, "Nickname", {x, 103}, kit::kNumber.Sized(19).Verbatim().Within(120));
    side.m_CharacterSprite = &kit::Picture(side, "Captain", {x, 14});
    side.m_CharacterSpecialSprite = &kit::Picture(side, "Ability", {x, -60}, "", {46, 46});
    side.m_CharacterLabel =
        &kit::Text(side, "CaptainName", {x, -102}, kit::kOnWood.Sized(16).Coloured(kit::kGold).Within(120));
    side.m_CountLabel = &kit::Text(side, "Count", {x, -128}, kit::kOnWood.Sized(14).Within(120));
    // The displayer's type is read from the side's own member, so a new kind of side needs no
    // extra template argument.
    side.m_ShipDisplayer = &BuildFleet<std::remove_pointer_t<decltype(side.m_ShipDisplayer)>>(side, -65 * captainSide);
    return side;
}

}  // namespace

PVPUI_DetailUI& BuildPVPDetail(PVPUI& screen) {
    constexpr float kActionY = -300;
    auto& panel = kit::Hide(kit::Group(screen, "Detail")).Add<PVPUI_DetailUI>();
    panel.m_TitleLabel = &BuildPVPTitle(panel, kTextTitle, kPVPSubtitleColour);
    BuildPVPCloseButton(panel);
    panel.m_OppUI = &BuildSide<PVPUI_Detail_OppUI>(panel, "Opponent", 174, kit::kLacquer, 1);
    panel.m_PlayerUI = &BuildSide<PVPUI_Detail_PlayerUI>(panel, "Player", -118, kit::kIndigo, -1);
    // The upper board ends at y = 39 and the lower one begins at 17, so 28 is the middle of the
    // gap. Added after both boards, the lettering lies over their edges.
    Sprite& versus = kit::Lettering(panel, "Versus", {0, 28}, "text_vs");
    versus.FitInto({88, 66});
    kit::PopIn(versus, 0.1f);

    Sprite& prize = kit::Panel(panel, "Prize", {-148, kActionY}, {160, 72}, kit::kSmoke);
    kit::Caption(prize, "Title", {0, 19}, kit::kOnWood.Sized(15).Within(140), kTextWinReward);
    panel.m_RewardLabel = &kit::Amount(prize, "Reward", {3, -12}, "icon_gold").label;

    const auto fight = kit::Button(panel, "Fight", {85, kActionY}, kit::kPrimary.Sized({286, 72}), kTextFight)
                           .OnClick(panel, &PVPUI_DetailUI::OnClickFightButton);
    // The caption is narrowed and moved left to make room for the cost, which is 102 wide around x
    // = 76 on the same button. Copying the style first keeps the caption's other settings.
    fight.label.SetStyle(kit::Style{fight.label.Style()}.Within(136));
    fight.label.GetNode().SetLocalPosition({-60, 2, 0});
    panel.m_FightCostLabel = &kit::Amount(fight, "Cost", {76, 2}, "icon_gold", 102).label;
    return panel;
}

}  // namespace corvallen
