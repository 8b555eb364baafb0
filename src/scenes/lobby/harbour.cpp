/*
 * Builds the main screen's harbour: the backdrop, the weather, the fleet and the formation picker,
 * all under MainUI. The fleet's pictures and slots are handed to MainUIShipDisplayer, and
 * FleetZoom on their common node scales them to fit the water. Scales therefore multiply from node
 * to node, and sizes given to a button count in its own node's space. BuildSeaWindow and
 * BuildEscortSlot are open to other screens as well.
 */
#include "lobby/main_ui.h"
#include "lobby/main_ui_ship_displayer.h"
#include "lobby/select/sub_ship_display_ui_object.h"
#include "scenes/lobby/fleet_zoom.h"
#include "scenes/lobby/lobby_layout.h"

namespace corvallen {
namespace {

constexpr int kTextHarbour = 48;
constexpr int kTextFormation = 227;
constexpr int kEscortSlots = 4;
/// The flagship is drawn at its picture's own size, 180 units across, and its node scales it to 108 here.
constexpr float kFlagshipScale = 108.0f / 180;
/// So is an escort, 90 units across, scaled to 78.
constexpr float kEscortScale = 78.0f / 90;

void BuildFleet(MainUIShipDisplayer& display) {
    Node& fleet = kit::Group(display, "Fleet");
    // The flagship and the slots must be children of this node, because FleetZoom measures what is
    // drawn beneath it. At the closest zoom of 2.2, the flagship's 84 by 80 button spans about 185
    // by 176.
    fleet.Add<FleetZoom>(Rect::Around(kFleetCentre, {460, 236}), 2.2f);

    Sprite& flagship = kit::Picture(fleet, "Flagship", {0, 0});
    flagship.GetNode().SetLocalScale(kFlagshipScale);
    flagship.GetNode()
        .Add<Button>(Vec2(84, 80) / kFlagshipScale)
        .OnClick(display, &MainUIShipDisplayer::OnClickShipImage);
    display.m_PlayerShipSprite = &flagship;

    // Names count from 1 but the list from 0, so "Slot1" is entry 0. The slots get no place of
    // their own here.
    for (int slot = 1; slot <= kEscortSlots; ++slot) {
        SubShipDisplayUIObject& escort = BuildEscortSlot(fleet, "Slot" + std::to_string(slot));
        // This comes on top of kEscortScale, which sits on the ship's picture inside the slot: 78
        // * 0.72 makes an escort about 56 wide. The 60 by 56 button shrinks with it to about 43 by
        // 40.
        escort.GetNode().SetLocalScale(0.72f);
        escort.GetNode().Add<Button>(Vec2(60, 56)).OnClick(escort, &SubShipDisplayUIObject::OnClickShip);
        display.m_SubShipUIDisplayObject.push_back(&escort);
    }
}

/// Gulls cross the sky, and crests rise and fade on the water.
void BuildWeather(MainUI& main) {
    // Five crests every 1.3 s, each living 2 to 4 s, keep about a dozen on the water.
    const ParticleStyle crests{.sprites = {"harbour_crest"},
                               .burst = 5,
                               .duration = 1.3f,
                               .loop = true,
                               .playOnShow = true,
                               .worldSpace = false,
                               .area = {260, 100},
                               .direction = {90},
                               .speed = {6, 12},
                               .life = {2, 4},
                               .size = {28, 56},
                               .endSizeFactor = 1.3f,
                               .fadeIn = 0.4f};
    kit::Group(main, "Crests", {0, 150}).Add<ParticleSystem>(Atlases::Ui(), crests);
    kit::Sparkles(main, "Glitter", {0, 160}, {440, 200}, 3);

    const TweenTiming flight{.duration = 26, .repeat = TweenTiming::Repeat::Loop, .playOnShow = true};
    Node& flock = kit::Group(main, "Flock");
    // The flight moves the outer node and the bobbing moves the picture inside it, so the two
    // motions add up instead of overwriting one another.
    flock.Add<TweenPosition>(Vec2(-280, 300), Vec2(280, 350), flight);
    kit::Bob(kit::Picture(flock, "Gulls", {0, 0}, "harbour_gulls"), {0, 4}, 0.9f);
}

void BuildFormationPicker(MainUIShipDisplayer& display) {
    constexpr float kArrowX = 112;
    Sprite& picker = kit::Panel(display, "Formation", {0, 30}, {196, 50}, kit::kIndigo);
    display.m_TitleLabel =
        &kit::Caption(picker, "Title", {0, 12}, kit::kOnWood.Sized(12).Coloured(Color::Hex(0xc0fdff)), kTextFormation);
    display.m_TacticLabel = &kit::Text(picker, "Name", {0, -7}, kit::kTitleOnWood.Sized(20).Within(170));
    // The arrows are centred 14 outside the panel's edges at -98 and 98, which leaves the panel's
    // width to the formation's name.
    kit::PictureButton(picker, "Previous", {-kArrowX, 0}, "arrow_left")
        .OnClick(display, &MainUIShipDisplayer::OnClickPrevTactic);
    kit::PictureButton(picker, "Next", {kArrowX, 0}, "arrow_right")
        .OnClick(display, &MainUIShipDisplayer::OnClickNextTactic);
}

}  // namespace

Sprite& BuildSeaWindow(kit::Parent parent, Vec2 at, Vec2 size) {
    // Taken off the whole size, so 4 units of frame show on each side: a window of 188 by 114 has
    // a view of 180 by 106.
    constexpr Vec2 kRim{8, 8};
    Sprite& frame = kit::Panel(parent, "Sea", at, size, kit::kSlot);
    kit::Panel(frame, "View", {0, 0}, size - kRim, "sea_view");
    return frame;
}

// The empty berth, the lock and the ship lie over one another in the slot, and the slot object
// gets a pointer to each so that it can switch between them. The caller adds the button and any
// scale for the whole slot.
SubShipDisplayUIObject& BuildEscortSlot(kit::Parent parent, std::string name) {
    auto& slot = kit::Group(parent, std::move(name)).Add<SubShipDisplayUIObject>();
    Node& berth = kit::Group(slot, "Empty", {0, -8});
    kit::Panel(berth, "Water", {0, 0}, {70, 50}, "glow").SetColor(kit::kNight.WithAlpha(0.55f));
    // The ring blinks by itself, so hiding the berth is enough to take the whole invitation away.
    kit::Blink(kit::Panel(berth, "Ring", {0, 0}, {56, 40}, "ring"), 1.2f);
    kit::Picture(berth, "Plus", {0, 0}, "button_plus", {22, 22});

    slot.m_NotEquipedUISprite = &berth;
    slot.m_LockedUISprite = &kit::Picture(slot, "Lock", {0, -6}, "icon_lock", {28, 28}).GetNode();
    slot.m_ShipSprite = &kit::Picture(slot, "Ship", {0, 0});
    slot.m_ShipSprite->GetNode().SetLocalScale(kEscortScale);
    return slot;
}

void BuildHarbour(MainUI& main) {
    Sprite& view = kit::Picture(main, "Backdrop", {0, kBelowTopBar}, "bg_lobby");
    // With the pivot at the top centre, the picture hangs down from kBelowTopBar, whatever its
    // height.
    view.SetPivot({0.5f, 1});
    BuildWeather(main);

    auto& display = kit::Group(main, "Harbour").Add<MainUIShipDisplayer>();
    main.m_MainUIShipDisplayer = &display;
    main.m_TitleLabel =
        &kit::Plaque(display, "Title", {0, kBelowTopBar - 22}, kit::kPaperPlaque.Sized({190, 42}), kTextHarbour).label;
    // The displayer is one object for both parts: the fleet gives it the ships, and the picker
    // gives it the labels and the arrows' clicks.
    BuildFleet(display);
    BuildFormationPicker(display);
}

}  // namespace corvallen
