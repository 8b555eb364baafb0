#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/json/json.h"

namespace corvallen {

class Monkey;
class Screen;
class TouchArea;

/// A command could not be carried out, or the run met missing content.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Unix seconds that pass only as frames are run. A server's threads may read it.
class VirtualClock {
public:
    /// A Monday noon.
    static constexpr double kStart = 1'799'668'800;

    double Now() const { return m_Now; }
    void Advance(double seconds) { m_Now += seconds; }

private:
    std::atomic<double> m_Now = kStart;
};

struct DriverOptions {
    GameOptions game;
    std::uint32_t seed = 1;
    /// Null for the system's clock, which a server in another process goes by.
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    /// Puts a transport of the caller's around the real one, at each start of the game.
    std::function<std::unique_ptr<HttpTransport>(std::unique_ptr<HttpTransport>)> wrapTransport;
    bool openSoundDevice = false;
    /// For a caller that draws or times the frames.
    std::function<void()> afterFrame;
};

/// Plays the real game without a window, as fast as it can, through real pointer and key events. Whatever fails throws
/// `DriveError`. A node's name is its path or a tail of it that only one shown node has.
class Driver {
public:
    static constexpr float kPatience = 30;
    /// How long a tap, press or drag waits for its target to be shown, within reach, answering and at rest.
    static constexpr float kReadyPatience = 10;

    explicit Driver(DriverOptions options);
    ~Driver();

    /// Ends the game and, that much later, starts it again on the same profile.
    void Restart(double secondsLater = 0);
    /// Starts the game on the profile of that name, which shares the first one's server.
    void SwitchProfile(std::string_view name);
    /// From now on the network moves only once in so many frames.
    void SetLatency(int frames) { m_LatencyFrames = frames; }
    Game& GetGame() { return *m_Game; }

    void RunFrame();
    void Wait(float seconds);
    /// False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = kPatience);
    /// Waits for that scene, or until that node is shown.
    void Await(std::string_view name, float seconds = kPatience);
    void AwaitGone(std::string_view name, float seconds = kPatience);
    /// Waits until no request is out, no tween that ends is playing and no button moves: a popup has opened, a panel
    /// has slid into place, an answer is shown.
    void Settle(float seconds = kReadyPatience);
    static bool IsShown(std::string_view name);

    /// These wait, for `kReadyPatience` at most, until the named button is shown, within reach, answering and at rest.
    void Tap(std::string_view name);
    /// Taps without waiting, as a pilot does who acts on the state of the battle in this frame.
    void TapAtOnce(std::string_view name);
    void Press(std::string_view name);
    void Release();
    void Drag(std::string_view name, Vec2 distance);
    /// Why a tap could not reach that button at once, or nothing.
    static std::string WhyNotTappable(std::string_view name);
    void Type(std::string_view text);
    void PressKey(Key key);

    // The same, at screen points.
    void TapAt(Vec2 point);
    void PressAt(Vec2 point);
    void DragFrom(Vec2 point, Vec2 distance);

    static bool Shows(std::string_view text);
    /// The scene's name, the shown labels and the areas that can be tapped, as one line of JSON.
    static std::string Dump();
    void Shot(const std::filesystem::path& file);

    /// The player's save document as the hosted server holds it.
    Json SavedDocument();
    /// Its text; nothing before the first login, or when the server is not hosted here.
    std::optional<std::string> SavedText();
    /// Overwrites these members of that document and restarts the game, which then loads them.
    void Plant(const Json& members);

    /// Plays the battle until it is decided, the continue offer shows or the time is up.
    void Pilot(float seconds);
    /// Moves the player's fleet, and the camera with it, so that the flagship lies at that point of the battle.
    void Place(Vec2 place);
    Monkey& GetMonkey();

    const std::vector<std::string>& OpenedUrls() const { return m_OpenedUrls; }

private:
    /// Where a press would reach the named target, or why it cannot.
    struct Aiming {
        std::optional<Vec2> point;
        std::string whyNot;
    };

    void Hear(Log::Level level, std::string_view message);
    Vec2 Aim(std::string_view name);
    static Aiming Reach(std::string_view name);
    server::GameServer& Server();

    DriverOptions m_Options;
    const std::filesystem::path m_FirstProfile = m_Options.game.dataDir;
    int m_LatencyFrames = 0;
    std::vector<std::string> m_Missing;
    std::vector<std::string> m_OpenedUrls;
    std::vector<std::weak_ptr<HttpProgress>> m_Requests;
    Log::Capture m_Log;
    std::unique_ptr<Screen> m_Screen;
    std::unique_ptr<Game> m_Game;
    std::unique_ptr<Monkey> m_Monkey;
    std::uint32_t m_Starts = 0;
};

}  // namespace corvallen
