/*
 * Builds the banners and cut-ins shown over the battle, and the ready-go alert. A builder makes a
 * group of sprites, adds the component that runs it, and gives that component pointers to its
 * sprites, tweens or clips. BuildCutIns and BuildEndBanners store the results in GUIManager,
 * except for the boss warning, which stays on its node without a pointer there. BuildReturnWarning
 * and BuildReadyGoAlert return their component to the caller. Single tweens serve parts that a
 * component can start one by one; clips serve movements that share a timeline with calls.
 */
#include "battle/game_manager.h"
#include "battle/hud/banners.h"
#include "battle/hud/battle_alerts.h"
#include "battle/hud/booster_cut_in.h"
#include "battle/hud/gui_manager.h"
#include "engine/anim/clip_player.h"
#include "foundation/audio/sound_cue.h"
#include "foundation/images/image_resource_manager.h"
#include "scenes/battle/hud_parts.h"

namespace corvallen {
namespace hud {
namespace {

// Each kind of news has a height of its own, and none covers the flagship at the centre.
constexpr float kCaptainY = 170;
constexpr float kWaveY = 280;
constexpr float kItemShipY = 205;
// y grows upwards, so this is the one call below the centre.
constexpr float kTacticY = -195;
constexpr float kReturnY = 235;

/// A captain's band with words; a skill's call has speed lines behind them as a third layer.
template <class Kind>
Kind& CaptainCutIn(Node& parent, std::string name, std::string_view words, bool speedLines = false) {
    Node& node = kit::Group(parent, std::move(name), {0, kCaptainY});
    Sprite& band = kit::Picture(node, "Band", {0, 0});
    Sprite* lines = speedLines ? &kit::Picture(node, "Lines", {0, 0}, "cutin_lines") : nullptr;
    Sprite& call = kit::Lettering(node, "Words", {105, -25}, words);
    // The band is no wider than the screen: sliding it would show its cut end.
    band.GetNode().Add<TweenScale>(Vec2(1, 0.3f), Vec2(1),
                                   TweenTiming{.duration = 0.25f, .ease = Ease::OutBack, .playOnShow = true});
    if (lines) kit::Bob(*lines, {14, 0}, 0.12f);
    kit::SlideIn(call, {260, 0});

    auto& cutIn = node.Add<Kind>();
    cutIn.m_Sprite = &band;
    cutIn.m_Sprite2 = &call;
    // Null for a call without speed lines, such as "Go", so `Kind` has to allow for a missing
    // third sprite.
    cutIn.m_Sprite3 = lines;
    return cutIn;
}

/// A single picture with words.
template <class Kind>
Kind& NewsCutIn(Node& parent, std::string name, float y, float scale, std::string_view picture = {}) {
    Node& node = kit::Group(parent, std::move(name), {0, y});
    // The scale is set on the group, which shrinks the whole call and leaves the scale of the
    // sprite itself untouched.
    node.SetLocalScale(scale);
    auto& cutIn = node.Add<Kind>();
    cutIn.m_Sprite = &kit::Lettering(node, "Words", {0, 0}, picture);
    kit::PopIn(*cutIn.m_Sprite);
    return cutIn;
}

/// Fades in when it is played, or out.
Tween& Fade(Sprite& part, bool in) {
    // The start value is written first and then read back for the tween, with its opposite as the
    // end: in runs from 0 to 1, out from 1 to 0. The part also has its starting look before the
    // tween is played.
    part.SetAlpha(in ? 0 : 1);
    return part.GetNode().Add<TweenAlpha>(part.Alpha(), 1 - part.Alpha(), TweenTiming{.duration = 0.4f});
}

Tween& Grow(Node& part, Vec2 from) {
    // The part takes the start scale at once, so one that grows from 0 is not seen until its tween
    // runs.
    part.SetLocalScale(from);
    return part.Add<TweenScale>(from, Vec2(1), TweenTiming{.duration = 0.4f, .ease = Ease::OutBack});
}

InGameBossWarningLineAnimation& WarningLine(Node& parent, std::string name, float y) {
    Sprite& stripe = kit::Picture(parent, std::move(name), {0, y}, "warning_stripe");
    auto& line = stripe.GetNode().Add<InGameBossWarningLineAnimation>();
    line.m_MidLineColor = &Fade(stripe, true);
    // No width but full height at the start: the stripe opens sideways.
    line.m_MidLineScale = &Grow(stripe.GetNode(), {0, 1});
    return line;
}

void BuildBossWarning(Node& root) {
    Node& node = kit::Group(root, "BossWarning", {0, kCaptainY});
    auto& warning = node.Add<InGameBossWarningAnimation>();
    Sprite& band = kit::Panel(node, "Band", {0, 0}, {kScreenSize.x, 150}, "white");
    // Set before Fade, which puts the alpha at 0; a colour brings an alpha of its own and would
    // undo that.
    band.SetColor(kit::kNight);
    warning.m_BackgroundColorAnim = &Fade(band, true);
    // The band is 150 high and ends 75 from its middle, so stripes at 80 and -80 run along its
    // edges.
    warning.m_TopLineAnimation = &WarningLine(node, "Top", 80);
    warning.m_BotLineAnimation = &WarningLine(node, "Bottom", -80);

    Sprite& skull = kit::Picture(node, "Skull", {0, 42}, "icon_skull");
    // The skull and the words have two tweens each, held in separate fields: one grows them from
    // nothing, the other fades them from full alpha. Until the first has run, their zero scale
    // keeps them out of sight.
    warning.m_WarningSpriteScaleAnim = &Grow(skull.GetNode(), {0, 0});
    warning.m_WarningSpriteColorAnim = &Fade(skull, false);
    Sprite& words = kit::Lettering(node, "Words", {0, -18}, "text_warning");
    warning.m_TextScaleAnim = &Grow(words.GetNode(), {0, 0});
    warning.m_TextColorAnim = &Fade(words, false);
}

/// Its parts are hidden except while its own clip plays.
CutIn& BuildBoosterCutIn(Node& root) {
    constexpr Vec2 kCaptainAt{-130, 0};
    constexpr Vec2 kWordsAt{90, 0};
    constexpr Vec2 kAway{kScreenSize.x, 0};
    // The parts arrive within 0.25 s, stand for one second and leave between 1.25 and 1.5 s.
    constexpr float kIn = 0.25f;
    constexpr float kOut = 1.25f;
    constexpr float kEnd = 1.5f;
    Node& node = kit::Group(root, "Booster", {0, kCaptainY});
    // The parts have a node of their own because they are inactive between plays. The player of
    // the main clip is on the node above, which is not hidden here, and its first call switches
    // them on.
    Node& parts = kit::Hide(kit::Group(node, "Parts"));
    Node& band = kit::Picture(parts, "Band", {0, 0}, "cutin_lines").GetNode();
    Node& star = kit::Panel(parts, "Star", kCaptainAt, {280, 280}, "rays").GetNode();

    auto& cutIn = node.Add<CutIn>();
    cutIn.spImage = &kit::Picture(parts, "Captain", kCaptainAt);
    cutIn.m_CutInTextSprite = &kit::Lettering(parts, "Words", kWordsAt);
    Node& words = cutIn.m_CutInTextSprite->GetNode();

    cutIn.spCutInBgStar = &star.Add<ClipPlayer>();
    // A quarter turn at even speed, spread over the whole 1.5 s so that the star does not stop
    // before the parts have left.
    cutIn.spCutInBgStar->AddClip(std::string(CutIn::kStarClip)).Turn(star, {{0, 0}, {kEnd, 90, Ease::Linear}});
    cutIn.m_CutInTextBackground = &band.Add<ClipPlayer>();
    cutIn.m_CutInTextBackground->AddClip("Enter").Fade(band, {{0, 0}, {kIn, 1}});
    cutIn.m_CutInText = &words.Add<ClipPlayer>();
    // The words take 0.5 s, twice as long as the slide, so they are still growing when the parts
    // have arrived.
    cutIn.m_CutInText->AddClip("Enter").Scale(words, {{0, 0}, {2 * kIn, 1, Ease::OutBack}});
    // The parts come in from one screen width to the left and leave to the right. The key at kOut
    // repeats the place of the key at kIn and so holds them still; without it they would drift
    // away from 0.25 s on.
    node.Add<ClipPlayer>()
        .AddClip(std::string(CutIn::kClip))
        .Call(0, [&parts] { parts.SetActive(true); })
        .Move(parts, {{0, -kAway}, {kIn, {0, 0}, Ease::Out}, {kOut, {0, 0}}, {kEnd, kAway, Ease::In}})
        .Call(kEnd, [&parts] { parts.SetActive(false); });
    return cutIn;
}

void BuildEndMessage(Node& root, GUIManager& gui) {
    constexpr Vec2 kPlace{0, 170};
    constexpr Vec2 kAway{kScreenSize.x, 0};
    Node& message = kit::Hide(kit::Group(root, "EndMessage", kPlace));
    Sprite& captain = kit::Picture(message, "Captain", {-160, -84});
    gui._endImageMessageBalloonLabel = &kit::Balloon(message, "Balloon", {0, 50}, {440, 96}, -160).label;

    // The enter clip has no call that makes the message active, although the message is built
    // hidden. The out clip does hide it, at 0.2 s, just as its move ends.
    auto& clips = message.Add<ClipPlayer>();
    clips.AddClip(std::string(GUIManager::kEndEnterClip))
        .Call(0,
              [&captain] {
                  // Chosen when the clip starts and not when the banner is built, so the picture
                  // follows the CharacterNum of that moment.
                  captain.SetSprite(
                      ImageResourceManager::GetPVPCharacterImageName(GameManager::Instance()->CharacterNum));
              })
        .Move(message, {{0, kPlace - kAway}, {0.35f, kPlace, Ease::OutBack}});
    clips.AddClip(std::string(GUIManager::kEndOutClip))
        .Move(message, {{0, kPlace}, {0.2f, kPlace + kAway, Ease::In}})
        .Call(0.2f, [&message] { message.SetActive(false); });
    gui._endMessageChild = &clips;
}

}  // namespace

ReturnToBattleWarningAnimation& BuildReturnWarning(Node& root) {
    constexpr TweenTiming kThrob{.duration = 0.5f, .ease = Ease::InOut, .repeat = TweenTiming::Repeat::PingPong};
    Node& node = kit::Group(root, "ReturnWarning", {0, kReturnY});
    auto& warning = node.Add<ReturnToBattleWarningAnimation>();
    // Used under two parents: the words are at the origin of the group, so the arrow below them
    // and the count below the group land on the same spot.
    constexpr Vec2 kSecondsPlace{0, -110};
    warning.m_WarningSprite = &kit::Lettering(node, "Words", {0, 0}, "text_return");
    warning.m_WarningTween = &warning.m_WarningSprite->GetNode().Add<TweenAlpha>(1.0f, 0.75f, kThrob);
    // Under the seconds, and shown with the words: the ring round the count, and the arrow on it that points home.
    Sprite& arrow = kit::Picture(warning.m_WarningSprite->GetNode(), "Home", kSecondsPlace, "return_pointer");
    arrow.GetNode().Add<HomePointer>().m_Arrow = &arrow;
    warning.m_CountingLabel = &kit::Text(node, "Seconds", kSecondsPlace, kit::kNumber.Sized(48).Outlined(3.5f));
    // Has the same timing as the alpha of the words, so the two throb in step if they are started
    // together.
    warning.m_CountingTween = &warning.m_CountingLabel->GetNode().Add<TweenScale>(Vec2(1), Vec2(1.2f), kThrob);
    // A gong each second, while the words are up: a player who looks at the ship still hears the count.
    warning.m_WarningSprite->GetNode().Add<SoundCue>(FX_SOUND::FX_Return_Warning, 1.0f, SoundCue::Condition{}, true);
    return warning;
}

void BuildCutIns(Node& root, GUIManager& gui) {
    Node& group = kit::Group(root, "CutIns");
    BuildBossWarning(group);
    gui._boosterCutIn = &BuildBoosterCutIn(group);
    // The tactic and wave calls are built without the name of a picture, while the item ship's is
    // fixed here.
    gui.m_TacticAnimation = &NewsCutIn<TacticCommandAnimation>(group, "Tactic", kTacticY, 0.85f);
    gui.m_CutInFxAnimation_Incoming = &NewsCutIn<CutInFXAnimation_EnemyIncoming>(group, "Wave", kWaveY, 0.8f);
    gui.m_CutInFxItemShipIncoming =
        &NewsCutIn<CutInFXAnimation_ItemShipIncoming>(group, "ItemShip", kItemShipY, 0.8f, "cutin_itemship");
    gui.m_CutInFXAnimation_GO = &CaptainCutIn<CutInFXAnimation_GO>(group, "Go", "text_go");
    // The same class as "Go" but an object of its own with other words, so the two calls do not
    // have to swap pictures.
    gui.m_CutInFXAnimation_PVPGO = &CaptainCutIn<CutInFXAnimation_GO>(group, "PvpGo", "text_vs");
    gui.m_CutInFxAnimation_Continue = &CaptainCutIn<CutInFXAnimation_Continue>(group, "FightOn", "text_continue");
    gui.m_CutInFxAnimation_Shout = &CaptainCutIn<CutInFXAnimation_Shout>(group, "ShoutCall", "text_shout", true);
    gui.m_CutInFxAnimation_Singijeon =
        &CaptainCutIn<CutInFXAnimation_Singijeon>(group, "SingijeonCall", "text_singijeon", true);
}

void BuildEndBanners(Node& root, GUIManager& gui) {
    BuildEndMessage(root, gui);

    Sprite& picture = kit::Lettering(root, "Outcome", {0, kCaptainY});
    // This is the node of the picture itself, so hiding it also covers the banner component and
    // the sound cues added to it below.
    Node& node = kit::Hide(picture);
    auto& banner = node.Add<WinLoseAnimation>();
    banner.m_Sprite = &picture;
    banner.m_ScaleAnimation = &Grow(node, {0, 0});
    // A sound is tied to the name of the sprite on show, so the sprite must be set before the cue
    // asks; another name plays neither. `name` is a view, which holds because both callers pass
    // string literals.
    const auto shows = [&picture](std::string_view name) {
        return [&picture, name] { return picture.SpriteName() == name; };
    };
    node.Add<SoundCue>(FX_SOUND::FX_Banner_Win, 1.0f, shows("result_win"));
    node.Add<SoundCue>(FX_SOUND::FX_Banner_Lose, 1.0f, shows("result_lose"));
    gui.m_WinLoseAnimation = &banner;
}

}  // namespace hud

ReadyGoAlertObject& BuildReadyGoAlert(Node& root) {
    root.SetName("ReadyGoAlert");
    auto& alert = root.Add<ReadyGoAlertObject>();
    Sprite& words = kit::Lettering(root, "Words", {0, 3}, "text_go");
    words.FitInto({7, 3});
    // The words grow in 0.3 s, stand until 1 s and are gone at 1.2 s, when the alert is told that
    // it is done. The last key and the call share that time and have to be changed together, or
    // the alert would end too early or too late.
    root.Add<ClipPlayer>()
        .AddClip(std::string(ReadyGoAlertObject::kClip))
        .Scale(words.GetNode(), {{0, 0}, {0.3f, 1, Ease::OutBack}, {1, 1}, {1.2f, 0, Ease::In}})
        .Call(1.2f, [&alert] { alert.AnimationDone(); });
    return alert;
}

}  // namespace corvallen
