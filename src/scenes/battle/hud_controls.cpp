#include "battle/game_manager.h"
#include "battle/hud/fever_gauge.h"
#include "battle/hud/gui_manager.h"
#include "battle/ships/input/player_controller.h"
#include "engine/render/camera.h"
#include "scenes/battle/hud_parts.h"

namespace corvallen::hud {
namespace {

using Steering = PlayerController_Touch2;

constexpr Vec2 kHelmSize{62, 62};
constexpr Vec2 kSpecialSize{52, 52};
constexpr Vec2 kFeverSize{54, 54};
constexpr Vec2 kFeverRingSize{68, 68};

/// A button that acts for as long as it, its arrow key or its letter is held.
Button& HoldButton(kit::ButtonParts parts, Key arrow, Key letter, std::string_view hint, Steering& steering,
                   void (Steering::*press)(), void (Steering::*release)()) {
    parts.WithKey(arrow, hint).WithKey(letter);
    parts.button.Pressed.Add(steering, press);
    parts.button.Released.Add(steering, release);
    return parts.button;
}

kit::ButtonParts RoundButton(Node& parent, std::string name, Vec2 at, std::string_view sprite, Vec2 size) {
    const auto parts = kit::PictureButton(parent, std::move(name), at, sprite);
    parts.face.SetSize(size);
    parts.button.m_Size = size;
    return parts;
}

GUIManager::SpecialButton Special(kit::ButtonParts parts, Key key, std::string_view hint, GameManager& game,
                                  void (GameManager::*action)()) {
    parts.WithKey(key, hint).OnClick(game, action);
    return {&parts.button, &parts.face};
}

/// The button lies dark inside a ring that fills; the full effect lays a lit one over it.
FeverGauge& BuildFever(Node& parent, GameManager& game) {
    const auto parts = RoundButton(parent, "Fever", kFeverAt, "skill_fever", kFeverSize);
    parts.face.SetColor(kGrey);
    auto& gauge = parts.node.Add<FeverGauge>();

    Node& full = kit::Group(parts, "Full");
    kit::Shine(full, "Shine", {0, 0}, 130);
    kit::Pulse(kit::Panel(full, "Lit", {0, 0}, kFeverSize, "skill_fever"), 1.08f);
    Sprite& call = kit::Lettering(full, "Call", {0, 48}, "text_fever");
    call.SetScale(Vec2(0.55f));
    kit::Bob(call);
    gauge.m_FullEffect = &full;

    kit::Panel(parts, "Track", {0, 0}, kFeverRingSize, "control_ring").SetColor(kit::kNight.WithAlpha(0.6f));
    gauge.m_GaugeSprite = &kit::Panel(parts, "Ring", {0, 0}, kFeverRingSize, "control_ring");
    gauge.m_GaugeSprite->m_Fill = Sprite::Fill::Clockwise;

    Special(parts, Key::Digit4, "4", game, &GameManager::ActivateFever);
    return gauge;
}

}  // namespace

void BuildSteering(Node& root, Steering& steering) {
    Node& controls = kit::Group(root, "Controls");

    HoldButton(kit::PictureButton(controls, "Left", kLeftAt, "control_left"), Key::Left, Key::A, "← / A", steering,
               &Steering::OnPressLeft, &Steering::OnReleaseLeft)
        .Pressed.Add(steering, &Steering::OnTapLeft);
    HoldButton(kit::PictureButton(controls, "Right", kRightAt, "control_right"), Key::Right, Key::D, "→ / D", steering,
               &Steering::OnPressRight, &Steering::OnReleaseRight)
        .Pressed.Add(steering, &Steering::OnTapRight);
    HoldButton(RoundButton(controls, "Stop", kStopAt, "control_stop", kHelmSize), Key::Down, Key::S, "↓ / S", steering,
               &Steering::OnPressStop, &Steering::OnReleaseStop);

    const auto formation = RoundButton(controls, "Formation", kFormationAt, "button_round", kHelmSize);
    kit::Picture(formation, "Icon", {0, 1}, "formation_1", kHelmSize * 0.76f);
    formation.WithKey(Key::Space, "Space").OnClick(steering, &Steering::OnClickTaticButton);

    Node& oars = kit::Group(controls, "Oars", kOarsAt);
    steering.m_RowGaugeRightSprite = &kit::Gauge(oars, "Bar", {0, 0}, {84, 18}, "gauge_gold");
    kit::Picture(oars, "Icon", {0, 20}, "control_row", {28, 28});
}

// They belong to the stage's group: in a PVP battle they would do nothing.
void BuildSpecials(GUIManager& gui, GameManager& game) {
    Node& specials = kit::Group(*gui.m_StageModeUI, "Specials");
    // The off-screen markers run along this row, and must not hide behind it.
    specials.Add<UiLayer>(-1);
    gui.m_ShoutButton = Special(RoundButton(specials, "Shout", kShoutAt, "skill_shout", kSpecialSize), Key::Digit1, "1",
                                game, &GameManager::ShootShout);
    gui.m_SingijeonButton = Special(RoundButton(specials, "Singijeon", kSingijeonAt, "skill_singijeon", kSpecialSize),
                                    Key::Digit2, "2", game, &GameManager::ShootSingijeon);
    gui.m_InvincibleButton =
        Special(RoundButton(specials, "Invincible", kInvincibleAt, "skill_invincible", kSpecialSize), Key::Digit3, "3",
                game, &GameManager::ActivateCharacterInvincibleBuff);
    gui.m_FeverGauge = &BuildFever(specials, game);
}

}  // namespace corvallen::hud
