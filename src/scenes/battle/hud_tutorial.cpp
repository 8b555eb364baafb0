/*
 * Builds the tutorial that is shown over the battle's own HUD, as six steps in one overlay.
 * AddStep makes a group with its text card and appends it to TutorialObjectList; its callers then
 * put pictures, frames and pointers into that group. The list's length at that moment gives the
 * step its page number and text ids, so the order of the calls in BuildTutorial is the order of
 * the steps.
 */
#include <fmt/format.h>

#include "battle/hud/game_play_tutorial.h"
#include "scenes/battle/hud_parts.h"

// The steps are drawn around the flagship, which the camera keeps at the centre, and around the real controls.
namespace corvallen::hud {
namespace {

constexpr int kTextTapToGoOn = 2120;
/// Each step has a title, and its explanation under the next id.
constexpr int kTextFirstStep = 2121;
// Only printed, as in 1/6, so it must be kept equal to the number of AddStep calls by hand.
constexpr int kStepCount = 6;

/// UI units for one of the world, as the battle camera shows it.
constexpr float kWorldScale = kScreenSize.y / 20;
constexpr Vec2 kCardAt{0, 262};
constexpr Vec2 kCardSize{448, 142};
constexpr Vec2 kTurnFocus{112, 116};
constexpr Vec2 kHelmFocus{72, 82};
/// From a fingertip to the centre of the hand's picture.
constexpr Vec2 kHandOffset{8, -30};

Node& AddStep(GamePlayTutorial& tutorial, std::string name) {
    const int index = static_cast<int>(tutorial.TutorialObjectList.size());
    Node& step = kit::Group(*tutorial.PlayerCamera, std::move(name));
    tutorial.TutorialObjectList.push_back(&step);

    // The ids go in pairs: the third step, index 2, has its title at 2125 and its text at 2126.
    const int titleId = kTextFirstStep + 2 * index;
    Sprite& card = kit::Panel(step, "Card", kCardAt, kCardSize);
    kit::PopIn(card);
    kit::Picture(card, "Guide", {-168, 0}, "pvp_info_char2", {96, 112});
    kit::Caption(card, "Title", {-110, 46}, kit::kTitleOnPaper.Sized(22).Left().Within(260), titleId);
    kit::Text(card, "Page", {208, 48}, kit::kNote.Right(), fmt::format("{}/{}", index + 1, kStepCount));
    kit::Caption(card, "Text", {-110, 27}, kit::kOnPaper.Sized(17).Left().Top().Wrapped({320, 88}), titleId + 1);
    return step;
}

void Focus(Node& step, Vec2 at, Vec2 size) {
    kit::Pulse(kit::Panel(step, "Focus", at, size, "focus_frame"));
}

/// A sprite of the battle, at the size that it has there.
Sprite& Model(Node& parent, Vec2 at, std::string_view sprite, float angle = 0) {
    Node& node = kit::Group(parent, std::string(sprite), at);
    // World sprites are measured in world units, 20 of which fill the screen's height; a sprite 2
    // units tall takes a tenth of it.
    node.SetLocalScale(kWorldScale);
    node.SetLocalAngle(angle);
    return node.Add<Sprite>(Atlases::World(), sprite);
}

/// A hand on a turn button, and the course that the ship then takes. `side` is -1 for the left, 1 for the right.
GamePlayArrowAni& Turn(Node& step, std::string name, Vec2 button, float side) {
    constexpr float kRadius = 125;
    constexpr float kGhostAngle = 95;
    Node& node = kit::Group(step, std::move(name));
    auto& turn = node.Add<GamePlayArrowAni>();
    // A point on a circle of radius 125 whose centre lies to the side of the flagship. At 0
    // degrees it is the flagship's own place, since {125, 0} and {-125, 0} cancel out; on the
    // right, 90 degrees gives {125, 125}, ahead and to starboard.
    const auto onCourse = [side](float degrees) {
        return Vec2(side * kRadius, 0) + Vec2(Rotated(kLeft * (side * kRadius), -side * degrees));
    };
    for (const float degrees : {32.0f, 48.0f, 64.0f}) {
        Sprite& arrow = kit::Picture(node, "Arrow", onCourse(degrees), "tutorial_chevron");
        // Turned by the same angle as the course, so each chevron points along it.
        arrow.GetNode().SetLocalAngle(-side * degrees);
        turn.m_ArrowSprite.push_back(&arrow);
    }
    Sprite& ghost = Model(node, onCourse(kGhostAngle), "player_ship_1_0", -side * kGhostAngle);
    ghost.SetAlpha(0.7f);
    turn.m_ShipSprite = {&ghost};
    Focus(node, button, kTurnFocus);
    // Puts the fingertip 40 inward of the button's centre and 34 above it. On the right that is
    // {143, -333}, with the picture's centre at {151, -363}.
    turn.m_HandTouchSprite = &kit::Picture(node, "Hand", button + kHandOffset + Vec2(-side * 40, 34));
    return turn;
}

void AddSteering(GamePlayTutorial& tutorial) {
    Node& step = AddStep(tutorial, "Steering");
    tutorial.m_ArrowAni1 = &Turn(step, "ToPort", kLeftAt, -1);
    tutorial.m_ArrowAni2 = &Turn(step, "ToStarboard", kRightAt, 1);
}

void Pointer(Node& step, Vec2 at) {
    kit::Bob(kit::Picture(step, "Pointer", at, "tutorial_arrow"), {0, 8}, 0.4f);
}

void AddSpeed(GamePlayTutorial& tutorial) {
    Node& step = AddStep(tutorial, "Speed");
    Focus(step, kLeftAt, kTurnFocus);
    Focus(step, kRightAt, kTurnFocus);
    Focus(step, kStopAt, kHelmFocus);
    Focus(step, kOarsAt - Vec2(2, 0), {154, 44});
}

void AddGuns(GamePlayTutorial& tutorial) {
    Node& step = AddStep(tutorial, "Guns");
    Model(step, {0, 150}, "enemy_normal_0", 90);
    kit::Pulse(kit::Picture(step, "Hit", {12, 132}, "intro_blast", {40, 40}), 1.3f);
    for (const float y : {68.0f, 96.0f}) kit::Bob(kit::Picture(step, "Aim", {0, y}, "tutorial_chevron"), {0, 4}, 0.3f);
    Model(step, {-130, -90}, "item_heal");
    Model(step, {-70, -110}, "item_coin");
    Model(step, {70, -110}, "item_gold_bar");
    Model(step, {130, -90}, "item_attack_power");
}

void AddFormation(GamePlayTutorial& tutorial) {
    Node& step = AddStep(tutorial, "Escorts");
    Focus(step, kFormationAt, kHelmFocus);
    Pointer(step, kFormationAt + Vec2(0, 72));
}

void AddSpecials(GamePlayTutorial& tutorial) {
    Node& step = AddStep(tutorial, "Whirlpools");
    for (const float y : {-118.0f, 118.0f}) {
        Sprite& whirlpool = Model(step, {0, y}, "whirlpool");
        whirlpool.SetScale({-0.5f, 0.5f});
        kit::Spin(whirlpool, 2);
    }
    // One frame spans the first two tiles, centred between them; the Invincible tile gets none.
    Focus(step, (kShoutAt + kSingijeonAt) / 2.0f, {128, 72});
    Focus(step, kFeverAt, {70, 72});
    Pointer(step, kFeverAt + Vec2(-18, 72));
}

void AddGoal(GamePlayTutorial& tutorial) {
    Node& step = AddStep(tutorial, "Goal");
    // Shifted left because the heart sticks out at that end of the bar.
    Focus(step, kHealthAt - Vec2(12, 0), {264, 48});
    Focus(step, kTargetsAt - Vec2(2, 0), {142, 48});
    Model(step, {-130, 70}, "enemy_normal_0");
    Model(step, {-130, 128}, "mark_target");
    Focus(step, {-130, 86}, {84, 136});
    kit::Picture(step, "Marker", {192, 90}, "offscreen_enemy").GetNode().SetLocalAngle(25);
    Focus(step, {192, 90}, {72, 72});
}

}  // namespace

GamePlayTutorial& BuildTutorial(Node& root, BackgroundManager& arena) {
    auto& tutorial = kit::Group(root, "Tutorial").Add<GamePlayTutorial>();
    tutorial.m_BackgroundManager = &arena;
    // Not a camera but the group that holds the steps; AddStep dereferences it, so it must be set
    // before the first step is added.
    tutorial.PlayerCamera = &kit::Group(tutorial, "Overlay");
    // The taps that turn the steps must not reach the buttons.
    tutorial.PlayerCamera->Add<TouchArea>(kScreenSize);

    AddSteering(tutorial);
    AddSpeed(tutorial);
    AddGuns(tutorial);
    AddFormation(tutorial);
    AddSpecials(tutorial);
    AddGoal(tutorial);
    kit::Pulse(
        kit::Caption(*tutorial.PlayerCamera, "Hint", {0, -186}, kit::kOnWood.Sized(20).Within(280), kTextTapToGoOn));
    return tutorial;
}

}  // namespace corvallen::hud
