#include "lobby/main_ui.h"
#include "lobby/main_ui_ship_displayer.h"
#include "lobby/select/sub_ship_display_ui_object.h"
#include "scenes/lobby/lobby_layout.h"

namespace corvallen {
namespace {

constexpr int kTextHarbour = 48;
constexpr int kTextFormation = 227;
constexpr int kEscortSlots = 4;

void BuildFleet(MainUIShipDisplayer& display) {
    Node& fleet = kit::Group(display, "Fleet", kFleetCentre);
    kit::Bob(fleet, {0, 2.5f}, 1.8f);

    Sprite& flagship = kit::Picture(fleet, "Flagship", {0, 0}, "", {150, 125});
    flagship.GetNode().Add<Button>(Vec2(110, 110)).OnClick(display, &MainUIShipDisplayer::OnClickShipImage);
    display.m_PlayerShipSprite = &flagship;

    for (int slot = 1; slot <= kEscortSlots; ++slot) {
        SubShipDisplayUIObject& escort = BuildEscortSlot(fleet, "Slot" + std::to_string(slot));
        escort.GetNode().Add<Button>(Vec2(60, 56)).OnClick(escort, &SubShipDisplayUIObject::OnClickShip);
        display.m_SubShipUIDisplayObject.push_back(&escort);
    }
}

void BuildFormationPicker(MainUIShipDisplayer& display) {
    constexpr float kArrowX = 112;
    Sprite& picker = kit::Panel(display, "Formation", {0, 32}, {196, 46}, kit::kSmoke);
    kit::Caption(picker, "Title", {0, 12}, kit::kOnWood.Sized(12).Coloured(Color::Hex(0xc0fdff)), kTextFormation);
    display.m_TacticLabel = &kit::Text(picker, "Name", {0, -7}, kit::kTitleOnWood.Sized(20).Within(170));
    kit::PictureButton(picker, "Previous", {-kArrowX, 0}, "arrow_left")
        .OnClick(display, &MainUIShipDisplayer::OnClickPrevTactic);
    kit::PictureButton(picker, "Next", {kArrowX, 0}, "arrow_right")
        .OnClick(display, &MainUIShipDisplayer::OnClickNextTactic);
}

}  // namespace

SubShipDisplayUIObject& BuildEscortSlot(kit::Parent parent, std::string name) {
    auto& slot = kit::Group(parent, std::move(name)).Add<SubShipDisplayUIObject>();
    Node& berth = kit::Group(slot, "Empty", {0, -8});
    kit::Panel(berth, "Water", {0, 0}, {84, 60}, "glow").SetColor(kit::kNight.WithAlpha(0.55f));
    kit::Blink(kit::Panel(berth, "Ring", {0, 0}, {66, 48}, "ring"), 1.2f);
    kit::Picture(berth, "Plus", {0, 0}, "button_plus", {24, 24});

    slot.m_NotEquipedUISprite = &berth;
    slot.m_LockedUISprite = &kit::Picture(slot, "Lock", {0, -4}, "icon_lock").GetNode();
    slot.m_ShipSprite = &kit::Picture(slot, "Ship", {0, 0}, "", {78, 66});
    return slot;
}

void BuildHarbour(MainUI& main) {
    // The tabs cover the picture's foot; raised, it leaves the fleet open water.
    kit::Backdrop(main, "bg_lobby").GetNode().SetLocalPosition({0, 26, 0});
    kit::Sparkles(main, "Glitter", {0, 140}, {440, 220}, 4);

    auto& display = kit::Group(main, "Harbour").Add<MainUIShipDisplayer>();
    main.m_MainUIShipDisplayer = &display;
    kit::Plaque(display, "Title", {0, kBelowTopBar - 22}, kit::kPaperPlaque.Sized({190, 42}), kTextHarbour);
    BuildFleet(display);
    BuildFormationPicker(display);
}

}  // namespace corvallen
