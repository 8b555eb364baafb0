/*
 * Builds the steering controls and the rack of specials, with a keyboard key for each button.
 * BuildSteering binds its buttons to the steering component and gives it the sprite of the oar
 * gauge. BuildSpecials binds its tiles to the GameManager, then leaves their buttons, icons and
 * the fever gauge in the GUIManager. Its tiles hang under m_StageModeUI, which BuildGauges sets,
 * so BuildGauges must run first.
 */
#include "battle/game_manager.h"
#include "battle/hud/fever_gauge.h"
#include "battle/hud/gui_manager.h"
#include "battle/ships/input/player_controller.h"
#include "scenes/battle/hud_parts.h"

namespace corvallen::hud {
namespace {

using Steering = PlayerController_Touch2;

constexpr Vec2 kRackSize{248, 70};

/// From a button's centre to its key cap.
constexpr Vec2 kTurnCap{35, -38};
constexpr Vec2 kHelmCap{0, -29};
constexpr Vec2 kTileCap{18, -21};
// Multiplied into an offset, this flips it to the other side: kTurnCap becomes {-35, -38}.
constexpr Vec2 kMirrored{-1, 1};

void KeyCap(kit::Parent button, Vec2 at, std::string_view key) {
    Sprite& cap = kit::Picture(button, "Key", at, "key_cap");
    const Label& letters = kit::Text(cap, "Label", {0, 1}, kit::kOnPaper.Sized(14).Heavy(), key);
    // The cap keeps its natural size for a short key and widens only for a long one: letters 40
    // wide need 48, which leaves 4 on either side. The 0 keeps the height natural.
    cap.SetSize(glm::max(cap.NaturalSize(), Vec2(letters.LocalBounds().Size().x + 8, 0)));
}

/// A button that acts for as long as it, its arrow key or its letter is held.
Button& HoldButton(kit::ButtonParts parts, Key arrow, Key letter, Steering& steering, void (Steering::*press)(),
                   void (Steering::*release)()) {
    parts.WithKey(arrow).WithKey(letter);
    parts.button.Pressed.Add(steering, press);
    parts.button.Released.Add(steering, release);
    // The button is returned so that a caller can add further listeners, as the turn buttons do
    // with their taps.
    return parts.button;
}

kit::ButtonParts TurnButton(Node& parent, std::string name, Vec2 at, std::string_view sprite) {
    const auto parts = kit::PictureButton(parent, std::move(name), at, sprite);
    parts.face.SetSize(kTurnSize);
    // The button has a size of its own, so it is set along with the face's; otherwise the two
    // could differ.
    parts.button.m_Size = kTurnSize;
    return parts;
}

// Pointers into the tile, in the form in which the GUIManager keeps them.
struct SpecialParts {
    Button* button;
    Sprite* icon;
};

SpecialParts Special(kit::ButtonParts tile, Key key, std::string_view hint, GameManager& game,
                     void (GameManager::*action)()) {
    tile.WithKey(key).OnClick(game, action);
    KeyCap(tile, kTileCap, hint);
    return {&tile.button, &tile.face};
}

/// A grey tile that lights up from the bottom as the gauge fills, and shines once it is full.
FeverGauge& BuildFever(Node& parent, GameManager& game) {
    const auto tile = kit::PictureButton(parent, "Fever", kFeverAt, "skill_fever");
    tile.face.SetColor(kGrey);
    auto& gauge = tile.node.Add<FeverGauge>();
    // The same picture lies exactly over the grey face, so a partial fill reads as the tile itself
    // lighting up.
    gauge.m_GaugeSprite = &kit::Picture(tile, "Level", {0, 0}, "skill_fever");
    gauge.m_GaugeSprite->m_Fill = Sprite::Fill::BottomToTop;

    // One node holds the whole effect, so the gauge needs a single pointer for shine, lit picture
    // and lettering.
    Node& full = kit::Group(tile, "Full");
    kit::Shine(full, "Shine", {0, 0}, 130);
    kit::Pulse(kit::Picture(full, "Lit", {0, 0}, "skill_fever"), 1.14f);
    Sprite& call = kit::Lettering(full, "Call", {0, 33}, "text_fever");
    call.SetScale(Vec2(0.42f));
    kit::Bob(call);
    gauge.m_FullEffect = &full;

    Special(tile, Key::Digit4, "4", game, &GameManager::ActivateFever);
    return gauge;
}

}  // namespace

void BuildSteering(Node& root, Steering& steering) {
    Node& controls = kit::Group(root, "Controls");

    const auto left = TurnButton(controls, "Left", kLeftAt, "control_left");
    // A press calls both OnPressLeft and OnTapLeft, while a release calls only OnReleaseLeft.
    HoldButton(left, Key::Left, Key::A, steering, &Steering::OnPressLeft, &Steering::OnReleaseLeft)
        .Pressed.Add(steering, &Steering::OnTapLeft);
    KeyCap(left, kTurnCap * kMirrored, "A");

    const auto right = TurnButton(controls, "Right", kRightAt, "control_right");
    HoldButton(right, Key::Right, Key::D, steering, &Steering::OnPressRight, &Steering::OnReleaseRight)
        .Pressed.Add(steering, &Steering::OnTapRight);
    KeyCap(right, kTurnCap, "D");

    const auto stop = kit::PictureButton(controls, "Stop", kStopAt, "control_stop");
    HoldButton(stop, Key::Down, Key::S, steering, &Steering::OnPressStop, &Steering::OnReleaseStop);
    KeyCap(stop, kHelmCap, "S");

    const auto formation = kit::PictureButton(controls, "Formation", kFormationAt, "control_formation");
    // Acts per click rather than while held, so it has no release handler.
    formation.WithKey(Key::Space).OnClick(steering, &Steering::OnClickTaticButton);
    KeyCap(formation, kHelmCap, "Space");

    Node& oars = kit::Group(controls, "Oars", kOarsAt);
    steering.m_RowGaugeRightSprite = &kit::Gauge(oars, "Bar", {6, 0}, {116, 18}, "gauge_gold");
    kit::Picture(oars, "Icon", {-56, 1}, "control_row");
}

// They belong to the stage's group: in a PVP battle they would do nothing.
void BuildSpecials(GUIManager& gui, GameManager& game) {
    Node& specials = kit::Group(*gui.m_StageModeUI, "Specials");
    kit::Panel(specials, "Rack", kRackAt, kRackSize, "skill_rack");
    const SpecialParts shout = Special(kit::PictureButton(specials, "Shout", kShoutAt, "skill_shout"), Key::Digit1, "1",
                                       game, &GameManager::ShootShout);
    gui.m_ShoutButton = shout.button;
    gui.m_ShoutSprite = shout.icon;
    const SpecialParts volley = Special(kit::PictureButton(specials, "Singijeon", kSingijeonAt, "skill_singijeon"),
                                        Key::Digit2, "2", game, &GameManager::ShootSingijeon);
    gui.m_SingijeonButton = volley.button;
    gui.m_SingijeonSprite = volley.icon;
    const SpecialParts skill = Special(kit::PictureButton(specials, "Invincible", kInvincibleAt, "skill_invincible"),
                                       Key::Digit3, "3", game, &GameManager::ActivateCharacterInvincibleBuff);
    gui.m_InvincibleButton = skill.button;
    gui.m_InvincibleSprite = skill.icon;
    gui.m_FeverGauge = &BuildFever(specials, game);
}

}  // namespace corvallen::hud
