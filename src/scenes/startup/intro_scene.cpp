/*
 * Builds the opening film as one clip of keyframes, with a player that starts it when shown and
 * tells the IntroManager to leave when it completes. The sky, the battle and the titles are built
 * in turn under one screen, and all add their tracks to the same clip, so their times are seconds
 * on one clock and must agree with each other. Endless motions such as the swell run beside the
 * clip and have no keys in it.
 */
#include "engine/anim/clip_player.h"
#include "foundation/startup/intro_manager.h"
#include "scenes/common/scene_services.h"
#include "scenes/kit/kit.h"
#include "scenes/layouts.h"

// A film in one shot: dawn breaks, an enemy squadron sails in, the turtle ship meets it and sinks it.
namespace corvallen {
namespace {

constexpr int kTextInvasion = 2010;
constexpr int kTextAnswer = 2011;
constexpr int kTextSkip = 2012;

// Seconds into the film.
constexpr float kFleetEnters = 1.7f;
constexpr float kFirstShot = 3.2f;
constexpr float kTitle = 4.3f;
constexpr float kEnd = 6;

constexpr float kHorizon = -60;

void BuildDawn(Node& ui, NodeClip& film) {
    kit::Backdrop(ui, "intro_sky");
    Node& sun = kit::Picture(ui, "Sun", {0, 0}, "intro_sun").GetNode();
    film.Move(sun, {{0, {30, kHorizon - 10}}, {kEnd, {30, kHorizon + 150}, Ease::Out}});

    // Each cloud drifts 40 units to the left during the film, as far as the islands do, so the
    // whole background slides at one pace.
    for (const Vec2 place : {Vec2(-130, 130), Vec2(190, 175), Vec2(-60, 370)}) {
        Node& cloud = kit::Picture(ui, "Cloud", place, "intro_cloud").GetNode();
        film.Move(cloud, {{0, place}, {kEnd, place - Vec2(40, 0), Ease::Linear}});
    }
    Node& islands = kit::Picture(ui, "Islands", {0, 0}, "intro_islands").GetNode();
    film.Move(islands, {{0, {20, kHorizon + 60}}, {kEnd, {-20, kHorizon + 60}, Ease::Linear}});
    kit::Bob(kit::Picture(ui, "Sea", {0, kHorizon - 200}, "intro_wave_far"), {16, 0}, 2.2f);
}

/// The node that the film moves; the hull rides the swell inside it.
Node& Ship(Node& ui, std::string_view sprite, float scale, float swellSeconds) {
    Node& ship = kit::Group(ui, "Ship");
    // The scale is set on the outer node, so it shrinks the swell as well: 4 units become 1.8 for
    // a ship at 0.45.
    ship.SetLocalScale(scale);
    kit::Bob(kit::Picture(ship, "Hull", {0, 0}, sprite), {0, 4}, swellSeconds);
    return ship;
}

void Blast(Node& ui, NodeClip& film, Vec2 at, float time, float scale) {
    Node& blast = kit::Picture(ui, "Blast", at, "intro_blast").GetNode();
    // The scale stays at zero until the blast is due, which keeps it unseen. A blast at 3.2 s
    // grows until 3.45 s, and fades from 3.4 s to 3.75 s, so it thins out just before it is full.
    film.Scale(blast, {{0, 0}, {time, 0}, {time + 0.25f, scale, Ease::Out}})
        .Fade(blast, {{time + 0.2f, 1}, {time + 0.55f, 0}});
}

void BuildEnemy(Node& ui, NodeClip& film, Vec2 station, float scale, float hit) {
    const float sunk = hit + 1.3f;
    Node& ship = Ship(ui, "intro_enemy", scale, 0.7f + scale / 2);
    // The station is keyed twice to hold the ship still between its arrival and the hit; with one
    // key it would start to sink at 2.4 s. So `hit` must come after 2.4. The drift is scaled, so
    // that a smaller ship sinks less far.
    film.Move(ship, {{0, station + Vec2(260, 0)},
                     {2.4f, station, Ease::Out},
                     {hit, station},
                     {sunk, station + Vec2(10, -50) * scale, Ease::In}})
        .Turn(ship, {{hit, 0}, {sunk, -24, Ease::In}})
        .Fade(ship, {{hit + 0.5f, 1}, {sunk, 0}});
    Blast(ui, film, station - Vec2(20, 20) * scale, hit, 1.5f * scale);
}

void BuildBattle(Node& ui, NodeClip& film) {
    BuildEnemy(ui, film, {60, -46}, 0.45f, kFirstShot + 0.9f);
    BuildEnemy(ui, film, {180, -56}, 0.6f, kFirstShot + 0.55f);
    BuildEnemy(ui, film, {150, -140}, 0.85f, kFirstShot + 0.2f);

    film.Move(Ship(ui, "intro_panokseon", 0.62f, 1.1f),
              {{kFleetEnters, {-350, -50}}, {kFirstShot, {-160, -50}, Ease::Out}, {kEnd, {-110, -50}, Ease::Linear}});
    // Blasts do not follow a ship, so their places are worked out for the moment they fire. At
    // 3.55 s the ship above is near x -154, and its flash appears at -50, off its bow.
    Blast(ui, film, {-50, -84}, kFirstShot + 0.35f, 0.6f);
    Blast(ui, film, {-44, -84}, kFirstShot + 0.7f, 0.6f);
    film.Move(Ship(ui, "intro_turtle", 0.8f, 0.9f),
              {{kFleetEnters, {-430, -212}}, {kFirstShot, {-100, -212}, Ease::Out}, {kEnd, {-10, -212}, Ease::In}});
    Blast(ui, film, {62, -212}, kFirstShot, 0.8f);
    kit::Bob(kit::Picture(ui, "Swell", {0, -400}, "intro_wave_near"), {-30, 5}, 1.6f);
}

void Narrate(Node& ui, NodeClip& film, int textId, float from, float until) {
    constexpr float kFade = 0.25f;
    Node& line = kit::Caption(ui, "Narration", {0, 270}, kit::kNumber.Sized(26).Wrapped({430, 110}), textId).GetNode();
    // The line must last longer than two fades, half a second, or its keys would be out of order.
    film.Fade(line, {{from, 0}, {from + kFade, 1}, {until - kFade, 1}, {until, 0}});
}

void BuildTitles(Node& ui, NodeClip& film) {
    Narrate(ui, film, kTextInvasion, 0.2f, 2.3f);
    Narrate(ui, film, kTextAnswer, 2.3f, kTitle);
    // The logo takes the narration's place, and starts to appear just as the second line has faded
    // out.
    Node& logo = kit::Lettering(ui, "Logo", {0, 270}, "logo").GetNode();
    film.Scale(logo, {{kTitle, 1.4f}, {kTitle + 0.35f, 1, Ease::Out}}).Fade(logo, {{kTitle, 0}, {kTitle + 0.25f, 1}});

    Node& curtain = kit::Wash(ui, "Curtain", kit::kNight).GetNode();
    film.Fade(curtain, {{0, 1}, {0.6f, 0}, {kEnd - 0.35f, 0}, {kEnd, 1}});
}

}  // namespace

void BuildIntroScene(Node& root) {
    AddSceneServices(root);
    auto& intro = root.AddChild("IntroManager").Add<IntroManager>();

    Node& ui = kit::Screen(root);
    auto& projector = ui.Add<ClipPlayer>();
    projector.m_PlayOnShow = true;
    projector.Completed.Set(intro, &IntroManager::LeaveIntro);
    NodeClip& film = projector.AddClip("Film");
    BuildDawn(ui, film);
    BuildBattle(ui, film);
    BuildTitles(ui, film);

    Sprite& hint = kit::Panel(ui, "SkipHint", {0, kit::kBottom + 44}, {280, 42}, kit::kSmoke);
    kit::Caption(hint, "Label", {0, 0}, kit::kOnWood.Within(250), kTextSkip);
    kit::FadeIn(hint);
    intro._skipImageTexture = &hint.GetNode();
}

}  // namespace corvallen
