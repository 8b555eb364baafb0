/*
 * Builds the gauges and counters along the top of the screen, with the pause button. Each builder
 * makes its sprites and labels once and stores the addresses of those that change in the
 * GUIManager. Stage and PVP counters live in separate groups, of which only the PVP one starts
 * hidden.
 */
#include "battle/hud/gui_manager.h"
#include "scenes/battle/hud_parts.h"

namespace corvallen::hud {
namespace {

constexpr int kTextScore = 146;
constexpr Color kDanger = Color::Hex(0xff2a1a);

/// A hidden part that throbs once it is played.
Tween& HealthWarning(Sprite& part, float strongest) {
    part.SetColor(kDanger);
    // Half a second each way, so a whole throb takes a second.
    const TweenTiming throb{.duration = 0.5f, .ease = Ease::InOut, .repeat = TweenTiming::Repeat::PingPong};
    return kit::Hide(part).Add<TweenAlpha>(0.15f, strongest, throb);
}

void BuildHealth(Node& root, GUIManager& gui) {
    Sprite& edges = kit::Panel(root, "LowHealth", {0, 0}, kScreenSize, "vignette");
    Node& health = kit::Group(root, "Health", kHealthAt);
    const Vec2 heartAt{-kHealthSize.x / 2 - 6, 0};
    Sprite& halo = kit::Panel(health, "Halo", heartAt, {90, 90}, "glow");
    gui.m_HealthWarningTweens = {&HealthWarning(edges, 0.7f), &HealthWarning(halo, 1)};

    Sprite& bar = kit::Gauge(health, "Bar", {0, 0}, kHealthSize);
    bar.SetFillAmount(0);
    gui.m_HealthGaugeBar = &bar;

    // The track's origin lies 5 units beyond the bar's left end, so the glint's local x can be
    // counted from the empty end.
    Node& track = kit::Group(health, "Track", {-bar.Size().x / 2 - 5, 0});
    Sprite& glint = kit::Panel(track, "Glint", {0, 0}, {14, 30}, "glow");
    glint.m_Blend = Drawable::Blend::Add;
    gui.m_HealthGaugeBar_Effect = &glint.GetNode();
    kit::Picture(health, "Heart", heartAt, "icon_health");
}

void BuildStageCounters(Node& group, GUIManager& gui) {
    gui.m_StageWaveLabel = &kit::Amount(group, "Targets", kTargetsAt, "icon_skull").label;
    kit::Caption(group, "ScoreCaption", {-226, 362}, kit::kOnWood.Sized(15).Left().Within(50), kTextScore);
    gui.scoreLabel = &kit::Text(group, "Score", {-176, 362}, kit::kNumber.Left(), "0");
}

void BuildPvpCounters(Node& group, GUIManager& gui) {
    // Takes the same place as the stage's target counter, so the two groups must not show
    // together.
    gui.m_PVPRemainLabel = &kit::Amount(group, "Rivals", kTargetsAt, "icon_battle").label;
    gui.m_RemainTimeLabel = &kit::Amount(group, "Time", kTargetsAt - Vec2(0, 40), "icon_clock").label;
}

}  // namespace

void BuildGauges(Node& root, GUIManager& gui) {
    kit::Panel(root, "Shade", {0, kit::kTop - 50}, {kScreenSize.x, 100}, "fade").SetColor(kit::kNight.WithAlpha(0.45f));
    BuildHealth(root, gui);

    gui.m_StageModeUI = &kit::Group(root, "StageMode");
    BuildStageCounters(*gui.m_StageModeUI, gui);
    // Built even though hidden, so that the GUIManager's PVP pointers are set in a stage battle
    // too.
    gui.m_PVPModeUI = &kit::Hide(kit::Group(root, "PvpMode"));
    BuildPvpCounters(*gui.m_PVPModeUI, gui);

    const auto pause = kit::PictureButton(root, "Pause", {206, 395}, "button_pause");
    pause.OnClick(gui, &GUIManager::OnClickPauseButton);
    gui._pauseButton = &pause.button;
}

}  // namespace corvallen::hud
