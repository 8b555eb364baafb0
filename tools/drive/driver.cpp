/*
 * Plays the game frame by frame, as a player would. Actions on a named button find its point
 * through Reach, either once or repeatedly in Aim until it rests, then post input events and run
 * frames that handle them. All frames go through RunFrame, which also moves the virtual clock on
 * and throws for content reported missing. Restart builds the game anew around a chain of
 * transports, whose outermost records the requests that Settle waits for.
 */
#include "drive/driver.h"

#include <algorithm>
#include <utility>

#include "drive/monkey.h"
#include "drive/sight.h"
#include "engine/anim/tween.h"
#include "engine/host/screen.h"

namespace corvallen {
namespace {

using EventType = InputEvent::Type;

constexpr int kDragFrames = 12;
/// A finger rests before it lifts, so that a dragged list stays where it was put.
constexpr float kDragRestSeconds = 0.15f;
/// A target that moves less than this in a frame is at rest: a ship that bobs on the water is, one that slides in is
/// not.
constexpr float kRestingPixelsPerFrame = 1;
/// An answer is handled, and what it shows begins to move, within a frame or two.
constexpr int kQuietFrames = 2;

// Holds back Poll but passes Start on at once. The latency is a reference to the driver's field,
// so a change reaches a game that is already running; the field must outlive the transport.
class SlowTransport final : public HttpTransport {
public:
    explicit SlowTransport(const int& latencyFrames) : m_LatencyFrames(latencyFrames) {}

    void Start(HttpRequest request, std::weak_ptr<HttpProgress> progress) override {
        m_Real->Start(std::move(request), std::move(progress));
    }

    void Poll() override {
        // With a latency of 3, two calls return here and the third polls. With 0 or 1 each call
        // polls.
        if (++m_FramesWaited < m_LatencyFrames) return;
        m_FramesWaited = 0;
        m_Real->Poll();
    }

private:
    std::unique_ptr<HttpTransport> m_Real = MakeHttpTransport(HttpPacing::FinishEachFrame);
    const int& m_LatencyFrames;
    int m_FramesWaited = 0;
};

/// Keeps a weak hold on the progress of every request, so that the driver can tell when none is out.
class WatchedTransport final : public HttpTransport {
public:
    WatchedTransport(std::unique_ptr<HttpTransport> real, std::vector<std::weak_ptr<HttpProgress>>& requests)
        : m_Real(std::move(real)), m_Requests(requests) {}

    void Start(HttpRequest request, std::weak_ptr<HttpProgress> progress) override {
        // Copied before the move below, which leaves `progress` empty. The list grows until Settle
        // prunes it or Restart clears it.
        m_Requests.push_back(progress);
        m_Real->Start(std::move(request), std::move(progress));
    }

    void Poll() override { m_Real->Poll(); }

private:
    std::unique_ptr<HttpTransport> m_Real;
    std::vector<std::weak_ptr<HttpProgress>>& m_Requests;
};

/// A tween that will end and is playing on a shown node.
bool AnyTweenUnderWay(const Node& node) {
    if (!node.IsActiveInHierarchy()) return false;
    for (const auto& component : node.Components()) {
        const auto* tween = dynamic_cast<const Tween*>(component.get());
        // Repeating tweens are left out because they never end, and Settle would wait for them
        // until its time ran out.
        if (tween && tween->IsPlaying() && tween->m_Timing.repeat == TweenTiming::Repeat::Once) return true;
    }
    return std::ranges::any_of(node.Children(), [](const auto& child) { return AnyTweenUnderWay(*child); });
}

/// Where the shown touch areas stand, in the order of the tree: it changes while a panel slides or a popup opens.
void AddAreaPlaces(const Node& node, std::vector<std::pair<const TouchArea*, Vec3>>& places) {
    if (!node.IsActiveInHierarchy()) return;
    if (const TouchArea* area = node.Get<TouchArea>()) places.emplace_back(area, node.Position());
    for (const auto& child : node.Children()) AddAreaPlaces(*child, places);
}

// Both the areas and their order must match, so one that appears or vanishes counts as movement.
// Depth is ignored.
bool SamePlaces(const std::vector<std::pair<const TouchArea*, Vec3>>& before,
                const std::vector<std::pair<const TouchArea*, Vec3>>& after) {
    return std::ranges::equal(before, after, [](const auto& a, const auto& b) {
        return a.first == b.first && glm::distance(Vec2(a.second), Vec2(b.second)) < kRestingPixelsPerFrame;
    });
}

int FramesIn(float seconds) {
    return RoundToInt(seconds / Time::kFrame);
}

/// A JSON list that leaves Hangul as it is, for a person to read.
std::string ReadableList(const std::vector<std::string>& texts) {
    std::vector<std::string> quoted;
    for (const std::string& text : texts) {
        std::string& out = quoted.emplace_back();
        // Bytes from 0x80 up belong to multi-byte UTF-8 characters and are copied as they are; the
        // others are escaped one at a time, without the quotes that JsonQuote puts around them.
        for (const char byte : text) {
            const std::string escaped = JsonQuote({&byte, 1});
            out += byte & 0x80 ? std::string{byte} : escaped.substr(1, escaped.size() - 2);
        }
    }
    // The empty list needs its own case, since the format would give [""], a list of one empty
    // text.
    return texts.empty() ? "[]" : fmt::format("[\"{}\"]", fmt::join(quoted, "\",\""));
}

}  // namespace

// The log capture is in place before Restart, so messages from the very first start are heard too.
Driver::Driver(DriverOptions options)
    : m_Options(std::move(options)),
      m_Log([this](Log::Level level, std::string_view message) { Hear(level, message); }) {
    Restart();
}

// Defined here because the header only declares Monkey and Screen, and their unique_ptrs need the
// full types to delete them.
Driver::~Driver() = default;

void Driver::Restart(double secondsLater) {
    // The old game goes first, so that two never run on one profile and its transport is gone
    // before the list it refers to is cleared.
    m_Game.reset();
    if (m_Options.clock) m_Options.clock->Advance(secondsLater);
    // Each start gets the next seed, so a seed of 5 gives 5, 6, 7: the starts differ, yet a whole
    // run can be repeated.
    Surroundings surroundings{.seed = m_Options.seed + m_Starts++,
                              .transport = std::make_unique<SlowTransport>(m_LatencyFrames),
                              .openUrl = [this](const std::string& url) { m_OpenedUrls.push_back(url); },
                              .openSoundDevice = m_Options.openSoundDevice};
    if (m_Options.clock) surroundings.clock = [clock = m_Options.clock] { return clock->Now(); };
    if (m_Options.wrapTransport) surroundings.transport = m_Options.wrapTransport(std::move(surroundings.transport));
    m_Requests.clear();
    // Wrapped last, and so outermost: it sees each request even if the caller's transport does not
    // pass it on.
    surroundings.transport = std::make_unique<WatchedTransport>(std::move(surroundings.transport), m_Requests);
    m_Game = std::make_unique<Game>(m_Options.game, std::move(surroundings));
    RunFrame();
}

void Driver::SwitchProfile(std::string_view name) {
    const std::filesystem::path profile = m_FirstProfile / "profiles" / name;
    // The link is made only when the directory is new. It is relative to the profile, so two
    // levels up lead to the first profile's server; profiles are placed under the first one even
    // when another is in use.
    if (create_directories(profile)) create_directory_symlink("../../server", profile / "server");
    m_Options.game.dataDir = profile;
    Restart();
}

Monkey& Driver::GetMonkey() {
    if (!m_Monkey) m_Monkey = std::make_unique<Monkey>(*this, m_Options.seed);
    return *m_Monkey;
}

void Driver::RunFrame() {
    // After a quit neither the game nor the clock moves, and the callers that count frames still
    // come to an end.
    if (Device::IsQuitRequested()) return;
    m_Game->GetEngine().RunFrame();
    if (m_Options.clock) m_Options.clock->Advance(Time::kFrame);
    if (m_Options.afterFrame) m_Options.afterFrame();
    // Hear only collects these, so the exception is thrown here between frames and does not unwind
    // through the game. The exchange empties the list, so a caller that catches the error can go
    // on.
    if (!m_Missing.empty()) throw DriveError(fmt::to_string(fmt::join(std::exchange(m_Missing, {}), "; ")));
}

void Driver::Wait(float seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) RunFrame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so a time of 0
    // tests it once without running a frame.
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrame();
    }
    return true;
}

void Driver::Await(std::string_view name, float seconds) {
    if (!WaitUntil([&] { return IsShown(name); }, seconds)) throw DriveError(fmt::format("{} did not show", name));
    RunFrame();
}

void Driver::AwaitGone(std::string_view name, float seconds) {
    if (!WaitUntil([&] { return !IsShown(name); }, seconds)) throw DriveError(fmt::format("{} is still shown", name));
}

void Driver::Settle(float seconds) {
    int quietFrames = 0;
    std::vector<std::pair<const TouchArea*, Vec3>> places;
    const auto settled = [&] {
        // A request also counts as over once nobody holds its progress any more, since then no one
        // waits for the answer.
        std::erase_if(m_Requests, [](const auto& request) { return request.expired() || request.lock()->done; });
        // Each check compares with the areas of the check before. The first has only an empty list
        // to compare with, so any shown area makes it count as movement.
        std::vector<std::pair<const TouchArea*, Vec3>> before = std::exchange(places, {});
        AddAreaPlaces(Scenes::Root(), places);
        const bool quiet = m_Requests.empty() && !AnyTweenUnderWay(Scenes::Root()) && SamePlaces(before, places);
        quietFrames = quiet ? quietFrames + 1 : 0;
        // With kQuietFrames at 2, three quiet checks in a row are needed; one that is not quiet
        // starts the count again.
        return quietFrames > kQuietFrames;
    };
    if (!WaitUntil(settled, seconds)) throw DriveError("the screen does not settle");
}

bool Driver::IsShown(std::string_view name) {
    // A scene's name wins: if it is not the current scene, the answer is no, even if a shown node
    // has the same name.
    if (Scenes::Has(name)) return Scenes::CurrentName() == name;
    return !sight::NodesNamed(name).empty();
}

void Driver::Tap(std::string_view name) {
    TapAt(Aim(name));
}

void Driver::TapAtOnce(std::string_view name) {
    Aiming aiming = Reach(name);
    if (!aiming.point) throw DriveError(aiming.whyNot);
    TapAt(*aiming.point);
}

void Driver::Press(std::string_view name) {
    PressAt(Aim(name));
}

void Driver::Release() {
    // Lifts where the pointer is now, so a press followed by moves ends at the last of them.
    Input::Post({.type = EventType::PointerUp, .point = Input::PointerPosition()});
    RunFrame();
}

void Driver::Drag(std::string_view name, Vec2 distance) {
    DragFrom(Aim(name), distance);
}

void Driver::Type(std::string_view text) {
    Input::Post({.type = EventType::Text, .text = std::string(text)});
    RunFrame();
}

void Driver::PressKey(Key key) {
    for (const EventType type : {EventType::KeyDown, EventType::KeyUp}) {
        Input::Post({.type = type, .key = key});
        RunFrame();
    }
}

void Driver::TapAt(Vec2 point) {
    PressAt(point);
    Release();
    RunFrame();
}

void Driver::PressAt(Vec2 point) {
    Input::Post({.type = EventType::PointerDown, .point = point});
    RunFrame();
}

void Driver::DragFrom(Vec2 point, Vec2 distance) {
    PressAt(point);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // The offset is taken from the start and not added up, so frame 6 is half way and frame 12
        // exactly at the end.
        Input::Post({.type = EventType::PointerMove, .point = point + distance * Ratio(frame, kDragFrames)});
        RunFrame();
    }
    Wait(kDragRestSeconds);
    Release();
}

bool Driver::Shows(std::string_view text) {
    return std::ranges::any_of(sight::Labels(),
                               [&](const std::string& label) { return label.find(text) != label.npos; });
}

std::string Driver::Dump() {
    std::vector<std::string> buttons;
    for (const TouchArea* area : sight::OpenAreas()) buttons.push_back(sight::ShortName(area->GetNode()));
    return fmt::format(R"({{"scene":{},"labels":{},"buttons":{}}})", JsonQuote(Scenes::CurrentName()),
                       ReadableList(sight::Labels()), ReadableList(buttons));
}

void Driver::Shot(const std::filesystem::path& file) {
    std::string error;
    // Opened at the first shot and kept for later ones, so a run without shots needs no screen.
    if (!m_Screen) m_Screen = Screen::Open({.size = m_Options.game.size, .offscreen = true}, error);
    if (!m_Screen) throw DriveError(error);
    if (!m_Screen->SaveShot(file)) throw DriveError(fmt::format("cannot write {}", file.string()));
}

void Driver::Hear(Log::Level level, std::string_view message) {
    if (level == Log::Level::Missing) {
        m_Missing.emplace_back(message);
    } else if (level != Log::Level::Debug) {
        fmt::print(stderr, "{}\n", message);
    }
}

Vec2 Driver::Aim(std::string_view name) {
    // Its last screen is still there, but no frame runs any more.
    if (Device::IsQuitRequested()) throw DriveError("the game has quit");
    // A player waits until the button has come to rest, and taps it where it stays.
    Aiming aiming;
    const bool ready = WaitUntil(
        [&] {
            // The point of the check before. It is empty on the first check and whenever the
            // button was out of reach, so resting takes two reachable checks in a row.
            const std::optional<Vec2> before = aiming.point;
            aiming = Reach(name);
            if (!aiming.point || !before) return false;
            if (glm::distance(*before, *aiming.point) < kRestingPixelsPerFrame) return true;
            aiming.whyNot = fmt::format("{} does not come to rest", name);
            return false;
        },
        kReadyPatience);
    // Once the game has quit, nothing moves, and a button could seem to be at rest although no tap
    // would reach it.
    if (Device::IsQuitRequested()) throw DriveError("the game has quit");
    if (!ready) throw DriveError(aiming.whyNot);
    return *aiming.point;
}

std::string Driver::WhyNotTappable(std::string_view name) {
    return Reach(name).whyNot;
}

Driver::Aiming Driver::Reach(std::string_view name) {
    std::vector<Node*> nodes = sight::NodesNamed(name);
    std::erase_if(nodes, [](const Node* node) { return !node->Get<TouchArea>(); });
    if (nodes.empty()) return {.whyNot = fmt::format("no shown button is called {}", name)};

    // Of several that share the name, a player could only mean the one within reach.
    std::vector<Vec2> points;
    bool silent = false;
    for (const Node* node : nodes) {
        const TouchArea& area = *node->Get<TouchArea>();
        const auto point = sight::OpenPoint(area);
        if (!point) continue;
        const auto* button = dynamic_cast<const Button*>(&area);
        // A disabled button does not count as a rival: beside an enabled one of the same name it
        // is passed over, and only on its own does it lead to the 'does not answer' message.
        if (button && !button->IsInteractable()) {
            silent = true;
            continue;
        }
        points.push_back(*point);
    }
    if (points.size() > 1) return {.whyNot = fmt::format("{} buttons are called {}", points.size(), name)};
    if (points.empty() && silent) return {.whyNot = fmt::format("{} does not answer", name)};
    if (points.empty()) return {.whyNot = fmt::format("{} is covered or off screen", name)};
    return {.point = points.front()};
}

}  // namespace corvallen
