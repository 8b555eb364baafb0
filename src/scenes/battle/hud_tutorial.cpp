#include <fmt/format.h>

#include "battle/hud/game_play_tutorial.h"
#include "scenes/battle/hud_parts.h"

// The steps are drawn around the flagship, which the camera keeps at the centre, and around the real controls.
namespace corvallen::hud {
namespace {

constexpr int kTextTapToGoOn = 2120;
/// Each step has a title, and its explanation under the next id.
constexpr int kTextFirstStep = 2121;
constexpr int kStepCount = 6;

/// UI units for one of the world, as the battle camera shows it.
constexpr float kWorldScale = kScreenSize.y / 20;
constexpr Vec2 kCardAt{0, 262};
constexpr Vec2 kCardSize{448, 142};
/// From a fingertip to the centre of the hand's picture.
constexpr Vec2 kHandOffset{8, -30};

Node& AddStep(GamePlayTutorial& tutorial, std::string name) {
    const int index = static_cast<int>(tutorial.TutorialObjectList.size());
    Node& step = kit::Group(*tutorial.m_Overlay, std::move(name));
    tutorial.TutorialObjectList.push_back(&step);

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
    node.SetLocalScale(kWorldScale);
    node.SetLocalAngle(angle);
    return node.Add<Sprite>(Atlases::World(), sprite);
}

/// A hand on a turn button, and the course that the ship then takes. `side` is -1 for the left, 1 for the right.
GamePlayArrowAni& Turn(Node& step, std::string name, Vec2 button, float side) {
    constexpr float kRadius = 125;
    Node& node = kit::Group(step, std::move(name));
    auto& turn = node.Add<GamePlayArrowAni>();
    const auto onCourse = [side](float degrees) {
        return Vec2(side * kRadius, 0) + Vec2(Rotated(kLeft * (side * kRadius), -side * degrees));
    };
    for (const float degrees : {32.0f, 48.0f, 64.0f}) {
        Sprite& arrow = kit::Picture(node, "Arrow", onCourse(degrees), "tutorial_chevron");
        arrow.GetNode().SetLocalAngle(-side * degrees);
        turn.m_ArrowSprite.push_back(&arrow);
    }
    for (const float degrees : {95.0f}) {
        Sprite& ghost = Model(node, onCourse(degrees), "player_ship_1_0", -side * degrees);
        ghost.SetAlpha(0.7f);
        turn.m_ShipSprite.push_back(&ghost);
    }
    Focus(node, button, {124, 130});
    turn.m_HandTouchSprite = &kit::Picture(node, "Hand", button + kHandOffset + Vec2(-side * 30, 10));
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
    Focus(step, kLeftAt, {124, 130});
    Focus(step, kRightAt, {124, 130});
    Focus(step, kStopAt, {88, 92});
    Pointer(step, kOarsAt + Vec2(10, 50));
}

void AddGuns(GamePlayTutorial& tutorial) {
    Node& step = AddStep(tutorial, "Guns");
    Model(step, {0, 150}, "enemy_normal_0", 90);
    kit::Pulse(kit::Picture(step, "Hit", {0, 140}, "intro_blast", {56, 56}), 1.3f);
    for (const float y : {68.0f, 96.0f}) kit::Blink(kit::Picture(step, "Aim", {0, y}, "tutorial_chevron"), 0.4f);
    Model(step, {-130, -90}, "item_heal");
    Model(step, {-70, -110}, "item_coin");
    Model(step, {70, -110}, "item_gold_bar");
    Model(step, {130, -90}, "item_attack_power");
}

void AddFormation(GamePlayTutorial& tutorial) {
    Node& step = AddStep(tutorial, "Escorts");
    Focus(step, kFormationAt, {88, 92});
    Pointer(step, kFormationAt + Vec2(0, 84));
}

void AddSpecials(GamePlayTutorial& tutorial) {
    Node& step = AddStep(tutorial, "Whirlpools");
    for (const float x : {-140.0f, 140.0f}) {
        Sprite& whirlpool = Model(step, {x, 20}, "whirlpool");
        whirlpool.SetScale({-0.6f, 0.6f});
        kit::Spin(whirlpool, 2);
    }
    Focus(step, (kShoutAt + kSingijeonAt) / 2.0f, {132, 74});
    Focus(step, kFeverAt, {86, 90});
    Pointer(step, kFeverAt + Vec2(0, 84));
}

void AddGoal(GamePlayTutorial& tutorial) {
    Node& step = AddStep(tutorial, "Goal");
    Focus(step, kHealthAt - Vec2(12, 0), {264, 48});
    Focus(step, kTargetsAt - Vec2(2, 0), {142, 48});
    Sprite& marker = kit::Picture(step, "Marker", {200, 90}, "offscreen_enemy");
    marker.GetNode().SetLocalAngle(-70);
    Focus(step, {200, 90}, {72, 72});
}

}  // namespace

GamePlayTutorial& BuildTutorial(Node& root, BackgroundManager& arena) {
    auto& tutorial = kit::Group(root, "Tutorial").Add<GamePlayTutorial>();
    tutorial.m_BackgroundManager = &arena;
    tutorial.m_Overlay = &kit::Group(tutorial, "Overlay");
    // The taps that turn the steps must not reach the buttons.
    tutorial.m_Overlay->Add<TouchArea>(kScreenSize);

    AddSteering(tutorial);
    AddSpeed(tutorial);
    AddGuns(tutorial);
    AddFormation(tutorial);
    AddSpecials(tutorial);
    AddGoal(tutorial);
    kit::Blink(
        kit::Caption(*tutorial.m_Overlay, "Hint", {0, -175}, kit::kOnWood.Sized(20).Within(280), kTextTapToGoOn));
    return tutorial;
}

}  // namespace corvallen::hud
