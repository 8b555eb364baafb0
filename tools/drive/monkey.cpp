/*
 * Plays the game with random input from a seeded stream and checks its state after each action.
 * `Play` drives the loop: `Act` picks one weighted habit, some frames pass, and `Check` inspects
 * the live player, the scene, the way out and now and then the save. A broken rule travels up as
 * `DriveError`, and `Play` adds the action's number. Random choices share `m_Random`, so one more
 * or one fewer draw changes what a seed does from there on. `m_ActionsAway`, set by `CheckWayOut`,
 * decides through `MayLeave` whether quitting is allowed.
 */
#include "drive/monkey.h"

#include <algorithm>
#include <cmath>

#include <unistd.h>

#include "battle/game_manager.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/ui/ui_events.h"
#include "foundation/alert/ui_root_alert_view.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

using namespace Constant;

constexpr int kMostFramesBetween = 12;
constexpr float kLongestDrag = 400;
constexpr float kLingerSeconds = 2;
constexpr float kFightSeconds = 50;
constexpr int kMostLatencyFrames = 60;
constexpr float kLongestAbsenceSeconds = 30 * 60 * 60;
constexpr int kMostErasures = 24;
constexpr const char* kWords[] = {"Yi", "이순신", "Sailor", "&mark", "[ff0000]", "\"\\,", "../x", "7", "Newcomer"};
constexpr Key kKeys[] = {Key::Enter, Key::Space,  Key::Backspace, Key::Left,   Key::Right,  Key::Up,
                         Key::Down,  Key::Digit1, Key::Digit2,    Key::Digit3, Key::Digit4, Key::Back};

/// By a button's name. Left to chance, the monkey would seldom get deep into a screen or to the end of a battle.
const std::map<std::string, float> kLeanings{
    {"Ready", 10},      {"Stage", 3},   {"Pvp", 3},     {"Fight", 2},    {"Start", 3},    {"Gold", 0.2f},
    {"Crystals", 0.2f}, {"Back", 0.3f}, {"Home", 0.3f}, {"Pause", 0.3f}, {"Quit", 0.03f}, {"Tutorial", 0.1f},
};

/// Further from the menu than this the monkey does not quit, which would be a way out of anything.
constexpr int kQuitsWithinActions = 40;
constexpr unsigned kHangSeconds = 120;
// Dearer checks are made once in so many actions.
constexpr int kSaveCheckPeriod = 25;
constexpr int kDrawPeriod = 10;

/// The server is sound, so the game has no reason to show these.
constexpr int kFailureAlerts[] = {VX730_POPUP_MESSAGE_INCORRECTDATA, VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD,
                                  VX730_POPUP_ERROR_USERSEQUENCE_ERROR};

/// Ends the process by SIGALRM if it lives too long.
class Watchdog {
public:
    // A process has one alarm, and setting it replaces the last, so each action gets the full time
    // anew. The destructor's zero cancels it.
    Watchdog() { alarm(kHangSeconds); }
    ~Watchdog() { alarm(0); }
};

// Returns a reference into `choices`, which must not be empty and must outlive the result. The
// index relies on the integer `Range` leaving out its upper bound.
const auto& OneOf(RandomStream& random, const auto& choices) {
    return choices[random.Range(0, static_cast<int>(std::size(choices)))];
}

/// The likelier the greater its weight. There must be a choice.
const auto& OneOf(RandomStream& random, const auto& choices, const auto& weightOf) {
    float total = 0;
    for (const auto& choice : choices) total += weightOf(choice);
    // With weights 10, 1 and 1, a roll of 10.5 leaves 0.5 after the first and falls below zero at
    // the second, which is chosen.
    float roll = random.Range(0.0f, total);
    for (const auto& choice : choices) {
        if ((roll -= weightOf(choice)) <= 0) return choice;
    }
    // Reached only when rounding leaves a little of the roll over.
    return *std::begin(choices);
}

/// Nothing when that button is not within reach.
std::optional<Vec2> PointOf(std::string_view button) {
    // Only the first node of that name counts, and it must carry a `TouchArea`.
    const std::vector<Node*> nodes = sight::NodesNamed(button);
    return nodes.empty() ? std::nullopt : sight::OpenPoint(*nodes.front()->Get<TouchArea>());
}

bool IsFighting() {
    const GameManager* battle = GameManager::Instance();
    // A battle whose time scale is zero does not count as a fight.
    return battle && battle->IsPlayTicking() && Time::Scale() > 0;
}

bool IsAskedToQuit() {
    const auto* alert = Scenes::Find<UIRootAlertView>();
    return alert && alert->AlertType() == VX730_POPUP_MESSAGE_EXIT;
}

void CheckNotNegative(std::string_view what, int amount) {
    if (amount < 0) throw DriveError(fmt::format("the player has {} {}", amount, what));
}

/// Of ships or captains.
void CheckOneIsChosen(std::string_view what, const auto& records) {
    const auto chosen = std::ranges::count_if(records, [](const auto& record) -> bool { return record.IsSelect; });
    // An empty list passes; otherwise none chosen is as wrong as two.
    if (!records.empty() && chosen != 1) throw DriveError(fmt::format("{} {} are chosen", chosen, what));
    for (const auto& record : records) {
        if (record.IsSelect && !record.IsPurchase) throw DriveError(fmt::format("one of the {} is not owned", what));
    }
}

void CheckFleet(const PlayerProgress& progress) {
    CheckOneIsChosen("flagships", progress.m_UserShipDataList);
    CheckOneIsChosen("captains", progress._characterList);
    std::set<int> slots;
    for (const UserSubShipData& escort : progress.m_UserSubShipDataList) {
        if (escort.IsSelect == 0) continue;
        // For an escort `IsSelect` is a slot number, with 0 for none. With three slots a 4 fails,
        // and so does a second escort in slot 2, because `insert` then reports false.
        if (!escort.IsPurchase || escort.IsSelect > progress.SubShipEquipAvailableSlotCount ||
            !slots.insert(escort.IsSelect).second) {
            throw DriveError(fmt::format("escort {} has no right to its slot", escort.IndexNumber.Get()));
        }
    }
}

// Serves both the live player and the saved document. Gold and crystals come apart because the two
// hold them in different ways.
void CheckBelongings(const PlayerProgress& progress, int gold, int crystals) {
    CheckNotNegative("gold", gold);
    CheckNotNegative("crystals", crystals);
    CheckNotNegative("torpedoes", progress.TorpedoCount);
    CheckNotNegative("coupons", progress.LuckyCoupon);
    for (const GameItem& item : progress._gameItemList) CheckNotNegative("of an item", item.ItemCount);
}

}  // namespace

void Monkey::Play(int actions) {
    for (int action = 1; action <= actions; ++action) {
        const Watchdog watchdog;
        try {
            Act();
            for (int frames = m_Random.Range(0, kMostFramesBetween); frames > 0; --frames) m_Driver.RunFrame();
            Check();
            // An action may have ended in a request to quit, so the game is started again before
            // the next one.
            if (Device::IsQuitRequested()) ComeBack();
        } catch (const DriveError& error) {
            throw DriveError(fmt::format("action {}: {}", action, error.what()));
        }
    }
    // Later commands must not inherit the monkey's latency. The save is checked once more because
    // `Check` does so only at intervals.
    m_Driver.SetLatency(0);
    CheckSave();
}

void Monkey::Act() {
    struct Habit {
        float weight;
        void (Monkey::*act)();
    };
    // The weights add up to 99.7, so about seven actions in ten tap a button and about one in 500
    // leaves the game.
    static constexpr Habit kHabits[] = {
        {70, &Monkey::TapButton},    {5, &Monkey::TapAnywhere},   {7, &Monkey::Drag},
        {1, &Monkey::TurnWheel},     {3, &Monkey::PressBack},     {3, &Monkey::PressKey},
        {3, &Monkey::Type},          {4, &Monkey::Linger},        {2, &Monkey::PressKeyUnderFinger},
        {1, &Monkey::ChangeLatency}, {0.5f, &Monkey::SwitchAway}, {0.2f, &Monkey::Leave},
    };
    // Far from the menu the quit question is always cancelled. Nearer, the usual habits go on and
    // may well confirm it.
    if (IsAskedToQuit() && !MayLeave()) return Stay();
    (this->*OneOf(m_Random, kHabits, [](const Habit& habit) { return habit.weight; }).act)();
}

void Monkey::TapButton() {
    const std::vector<TouchArea*> areas = sight::OpenAreas();
    if (areas.empty()) return Linger();
    const TouchArea& area = *OneOf(m_Random, areas, [this](const TouchArea* candidate) {
        const auto leaning = kLeanings.find(candidate->GetNode().Name());
        // A "Ready" button weighs 10 at first and 10 / sqrt(4) = 5 after three taps, while an
        // unlisted one starts at 1. The added 1 keeps an untapped button from dividing by zero.
        return (leaning == kLeanings.end() ? 1 : leaning->second) / std::sqrt(1.0f + m_Tally.TapsOn(*candidate));
    });
    // Counted before the tap, which may lead to another screen where this area is gone.
    m_Tally.CountTap(area);
    m_Driver.TapAt(*sight::OpenPoint(area));
}

void Monkey::TapAnywhere() {
    m_Driver.TapAt(AnyPoint());
}

void Monkey::Drag() {
    // Braces evaluate from left to right, so x is drawn before y and a seed repeats the same drag.
    const Vec2 distance{m_Random.Range(-kLongestDrag, kLongestDrag), m_Random.Range(-kLongestDrag, kLongestDrag)};
    m_Driver.DragFrom(AnyPoint(), distance);
}

void Monkey::TurnWheel() {
    // The wheel event carries no point, so the pointer moves first.
    Input::Post({.type = InputEvent::Type::PointerMove, .point = AnyPoint()});
    Input::Post({.type = InputEvent::Type::Wheel, .wheel = m_Random.Range(-9.0f, 9.0f)});
    m_Driver.RunFrame();
}

void Monkey::PressBack() {
    m_Driver.PressKey(Key::Back);
}

void Monkey::PressKey() {
    m_Driver.PressKey(OneOf(m_Random, kKeys));
}

void Monkey::PressKeyUnderFinger() {
    const std::vector<TouchArea*> areas = sight::OpenAreas();
    if (areas.empty()) return;
    m_Driver.PressAt(*sight::OpenPoint(*OneOf(m_Random, areas)));
    PressKey();
    // Without this the finger would stay down into the next habit.
    m_Driver.Release();
}

void Monkey::Type() {
    if (UiEvents::Focused()) {
        // Erases with 0 to 23 presses, so the new word may follow what is left of the old text.
        // Without a focused field the word is typed all the same.
        for (int letters = m_Random.Range(0, kMostErasures); letters > 0; --letters) m_Driver.PressKey(Key::Backspace);
    }
    m_Driver.Type(OneOf(m_Random, kWords));
}

void Monkey::Linger() {
    if (!IsFighting()) return m_Driver.Wait(m_Random.Range(0.0f, kLingerSeconds));
    // The pilot wins battles; a fleet left to itself loses them.
    const float seconds = m_Random.Range(0.0f, kFightSeconds);
    // An even chance: the draw is 0 or 1.
    if (m_Random.Range(0, 2) == 0) return m_Driver.Pilot(seconds);
    // Ends early once the battle stops or pauses; running out of time is no failure.
    m_Driver.WaitUntil([] { return !IsFighting(); }, seconds);
}

void Monkey::ChangeLatency() {
    // Negative draws become 0, so about half of the changes switch the latency off.
    m_Driver.SetLatency(std::max(0, m_Random.Range(-kMostLatencyFrames, kMostLatencyFrames)));
}

void Monkey::SwitchAway() {
    m_Driver.GetGame().GetEngine().SetPaused(true);
    m_Driver.GetGame().GetEngine().SetPaused(false);
}

void Monkey::Leave() {
    if (MayLeave()) ComeBack();
}

void Monkey::Stay() {
    const auto cancel = PointOf("AlertBox/Frame/Cancel");
    // When the button is out of reach nothing happens, and the next action tries again if the
    // question is still there.
    if (cancel) m_Driver.TapAt(*cancel);
}

void Monkey::ComeBack() {
    m_Driver.Restart(m_Random.Range(0.0f, kLongestAbsenceSeconds));
    m_Driver.Await(SCENE_Main);
    m_Tally.Count("restart");
}

void Monkey::Check() {
    ++m_Actions;
    m_Tally.Look();
    if (const UserDataManager* player = Managers::UserData()) {
        CheckBelongings(*player, player->GameCoin(), player->GameJewel());
        CheckNotNegative("gold on display", player->GetCoinDisplayGold());
        CheckNotNegative("crystals on display", player->GetJewelDisplay());
    }
    const auto* alert = Scenes::Find<UIRootAlertView>();
    if (alert && std::ranges::count(kFailureAlerts, alert->AlertType()) > 0) throw DriveError("a request failed");
    if (Scenes::CurrentName() == SCENE_Ranking && Time::Scale() != 1) throw DriveError("the lobby's time stands still");
    CheckWayOut();
    if (m_Actions % kSaveCheckPeriod == 0) CheckSave();
    // Nothing looks at the picture; building it runs the drawing code on whatever state the monkey
    // has reached.
    if (m_Actions % kDrawPeriod == 0) m_Picture.Build(kScreenSize);
}

void Monkey::CheckWayOut() {
    m_ActionsAway = PointOf("Menu/Ready") ? 0 : m_ActionsAway + 1;
    // Noted before the limit is tested, so the tally also holds the count that fails. A count of
    // 5000 still passes and 5001 throws.
    m_Tally.NoteActionsAway(m_ActionsAway);
    if (m_ActionsAway > kMostActionsAway) throw DriveError("there is no way back to the lobby");
}

void Monkey::CheckSave() {
    const std::optional<std::string> text = m_Driver.SavedText();
    // No hosted server or no stored document yet means there is nothing to check.
    if (!text) return;
    const auto document = UserDataStruct::FromJson(*text);
    if (!document) throw DriveError(fmt::format("the save document does not load: {}", *text));
    CheckBelongings(*document, document->GameCoin, document->GameJewel);
    CheckFleet(*document);
}

Vec2 Monkey::AnyPoint() {
    return {m_Random.Range(0.0f, kScreenSize.x), m_Random.Range(0.0f, kScreenSize.y)};
}

bool Monkey::MayLeave() const {
    return m_ActionsAway <= kQuitsWithinActions;
}

}  // namespace corvallen
