// Plays a battle as a decent player would. It looks at the battle's state, but acts only on the HUD's controls.
#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/game_manager.h"
#include "battle/game_player_manager.h"
#include "battle/hud/game_play_tutorial.h"
#include "battle/layers.h"
#include "battle/ships/flagship/player_ship.h"
#include "battle/stage/game_stage_manager.h"
#include "battle/stage/stage_item.h"
#include "data/game_balance_data_manager.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/contacts/collider.h"
#include "foundation/constant.h"
#include "foundation/managers.h"

namespace corvallen {
namespace {

/// The fingers move fifteen times a second, and the eyes sweep the sea for land and items twice.
constexpr int kFramesPerMove = 4;
constexpr int kMovesPerSweep = 8;

constexpr float kAimTolerance = 4;
constexpr float kHullClearance = 1;
constexpr float kLookAhead = 3;
/// It turns back this far inside the arena's bound.
constexpr float kBoundMargin = 3;
/// An item is worth a detour of this length while enemies are near.
constexpr float kDetour = 3;
/// A ship that is not a target of the stage seems this much farther off.
constexpr float kRoamerPenalty = 2;
constexpr float kCloseRange = 4;
constexpr float kSightRange = 7;
constexpr float kLowHealth = 0.5f;
constexpr std::string_view kHomeArrow = "ReturnWarning/Words/Home";

/// Where to point the bow, in degrees to the left, and how hard to row.
struct Course {
    enum class Pace { Hold, Cruise, Sprint };

    float turn = 0;
    Pace pace = Pace::Cruise;
};

struct Rock {
    Vec3 centre;
    float radius;
};

class Helmsman {
public:
    Helmsman(Driver& driver, GameManager& game) : m_Driver(driver), m_Game(game) {}
    ~Helmsman() { Hold(false, false, false); }

    void Move() {
        if (m_Game.m_TutorialManager->m_TutorialPlaying) {
            m_Driver.TapAtOnce("Tutorial/Overlay");
        } else if (m_Game.IsPlayTicking()) {
            if (m_Moves++ % kMovesPerSweep == 0) Sweep();
            Steer(KeepClear(ChooseCourse()));
            UseSpecials();
        }
        for (int frame = 0; frame < kFramesPerMove; ++frame) m_Driver.RunFrame();
    }

private:
    const PlayerShip& Ship() const { return *m_Game.m_Player; }
    Vec3 Heading() const { return Ship().GetNode().Up(); }
    Vec3 Towards(Vec3 place) const { return Flat(place - Ship().Position()); }
    float DistanceTo(Vec3 place) const { return glm::length(Towards(place)); }
    float TurnTo(Vec3 place) const { return SignedPlaneAngle(Heading(), Towards(place)); }
    static float SafeRadius() {
        return Managers::GameBalanceData()->GamePlayReturnToBattleMaxDistance() - kBoundMargin;
    }

    void Sweep() {
        m_Rocks.clear();
        m_Items.clear();
        Sweep(SceneRoot());
    }

    void Sweep(const Node& node) {
        if (!node.IsActiveSelf()) return;
        if (node.Layer() == Layers::kObstacle) {
            if (const auto* shape = node.Get<Collider>()) {
                m_Rocks.push_back({node.Position(), shape->HalfExtents().x * glm::length(node.LocalToWorld().x)});
            }
        } else if (node.Layer() == Layers::kStageItem) {
            const auto* item = node.Get<StageItem>();
            if (item && item->TeamIndex == Ship().TeamIndex) m_Items.push_back(item);
        }
        for (const auto& child : node.Children()) Sweep(*child);
    }

    std::optional<Vec3> ChooseFoe() const {
        if (const PlayerShip* rival = m_Game.m_Fleets->m_OppPlayerShip) return rival->Position();

        const GameStageEnemyObject* best = nullptr;
        const auto cost = [&](const GameStageEnemyObject& enemy) {
            return DistanceTo(enemy.Position()) + (enemy.m_Marked ? 0 : kRoamerPenalty);
        };
        for (const GameStageEnemyObject* enemy : m_Game._GameStageManager->m_ActiveEnemyList) {
            if (!enemy->IsSinking() && (!best || cost(*enemy) < cost(*best))) best = enemy;
        }
        return best ? std::optional(best->Position()) : std::nullopt;
    }

    std::optional<Vec3> NearestItem() const {
        std::optional<Vec3> best;
        for (const StageItem* item : m_Items) {
            const Vec3 place = item->Position();
            if (!item->IsActiveSelf() || PlaneDistance(place, kZero) > SafeRadius()) continue;
            if (!best || DistanceTo(place) < DistanceTo(*best)) best = place;
        }
        return best;
    }

    Course ChooseCourse() const {
        const std::optional<Vec3> foe = ChooseFoe();
        const std::optional<Vec3> item = NearestItem();
        if (item && (!foe || DistanceTo(*item) < std::max(kDetour, DistanceTo(*foe) - kSightRange)))
            return Fetch(*item);
        return foe ? Attack(*foe) : Course{TurnTo(kZero), Course::Pace::Hold};
    }

    /// At full speed the ship would circle a thing that lies close abeam.
    Course Fetch(Vec3 place) const {
        const float turn = TurnTo(place);
        if (DistanceTo(place) < kCloseRange) return {turn, IsAbeam(turn) ? Course::Pace::Hold : Course::Pace::Cruise};
        return Hurry(turn);
    }

    static bool IsAbeam(float turn) {
        constexpr float kRoughlyAhead = 30;
        return std::abs(turn) > kRoughlyAhead;
    }

    /// Sprints once the bow is roughly on the way.
    static Course Hurry(float turn) { return {turn, IsAbeam(turn) ? Course::Pace::Cruise : Course::Pace::Sprint}; }

    /// Closes in, then brings the nearest battery to bear.
    Course Attack(Vec3 foe) const {
        const float range = Ship().m_ShipStatInfo.BulletSpeed;
        if (DistanceTo(foe) > range * 1.3f) return Fetch(foe);
        if (DistanceTo(foe) > range * 0.95f) return {TurnTo(foe)};

        Course best{.turn = 360};
        for (const Vec3 side : Ship().GetAttackDirectionList()) {
            const float turn = SignedPlaneAngle(Rotated(side, Ship().GetNode().Angle()), Towards(foe));
            const bool wouldRam = side == kUp && DistanceTo(foe) < range * 0.7f;
            if (std::abs(turn) < std::abs(best.turn))
                best = {turn, wouldRam ? Course::Pace::Hold : Course::Pace::Cruise};
        }
        return best;
    }

    /// Outside the battle area it goes the way that the warning's arrow points, as a player would.
    static std::optional<Vec3> WayHome() {
        const std::vector<Node*> arrows = sight::NodesNamed(kHomeArrow);
        if (arrows.empty()) return std::nullopt;
        return Rotated(kRight, arrows.front()->Angle());
    }

    Course KeepClear(Course course) const {
        if (const std::optional<Vec3> home = WayHome()) {
            course = Hurry(SignedPlaneAngle(Heading(), *home));
            return AroundRocks(course, *home);
        }
        const Vec3 here = Flat(Ship().Position());
        const Vec3 way = Rotated(Heading(), course.turn);
        if (glm::length(here) > SafeRadius() && glm::dot(way, here) > 0) return {TurnTo(kZero), Course::Pace::Hold};
        if (course.pace == Course::Pace::Hold) return course;
        return AroundRocks(course, way);
    }

    /// How far to either side of the way to it a rock near enough to matter hides the sea, or nothing.
    std::optional<float> HiddenAngle(const Rock& rock) const {
        const float reach = rock.radius + kHullClearance;
        const float distance = DistanceTo(rock.centre);
        if (distance > reach + kLookAhead) return std::nullopt;
        return std::asin(std::min(1.0f, reach / distance)) * kRadToDeg;
    }

    /// Sails along the nearer edge of what a rock hides, and on along the same side past the next ones of a row.
    Course AroundRocks(Course course, Vec3 way) const {
        constexpr float kClearOfTheEdge = 1;
        float side = 0;
        for (std::size_t turns = 0; turns < m_Rocks.size(); ++turns) {
            const auto hides = [&](const Rock& rock) {
                const std::optional<float> hidden = HiddenAngle(rock);
                return hidden && std::abs(SignedPlaneAngle(Towards(rock.centre), way)) < *hidden;
            };
            const auto rock = std::ranges::find_if(m_Rocks, hides);
            if (rock == m_Rocks.end()) break;
            const Vec3 offset = Towards(rock->centre);
            if (side == 0) side = SignedPlaneAngle(offset, way) < 0 ? -1 : 1;
            way = Rotated(offset, side * (*HiddenAngle(*rock) + kClearOfTheEdge));
            course = {SignedPlaneAngle(Heading(), way)};
        }
        return course;
    }

    /// A sprint is a run of taps on the turn buttons, so on a straight way it takes them in turn.
    void Steer(Course course) {
        const bool sprint = course.pace == Course::Pace::Sprint;
        if (sprint && (m_Left || m_Right)) return Hold(false, false, false);
        const float tolerance = sprint ? 0 : kAimTolerance;
        Hold(course.turn >= tolerance, course.turn < -tolerance, course.pace == Course::Pace::Hold);
    }

    void Hold(bool left, bool right, bool stop) {
        SetKey(Key::Left, m_Left, left);
        SetKey(Key::Right, m_Right, right);
        SetKey(Key::Down, m_Stop, stop);
    }

    static void SetKey(Key key, bool& held, bool wanted) {
        if (std::exchange(held, wanted) == wanted) return;
        Input::Post({.type = wanted ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, .key = key});
    }

    int EnemiesWithin(float range) const {
        return std::ranges::count_if(m_Game._GameStageManager->m_ActiveEnemyList, [&](const auto* enemy) {
            return !enemy->IsSinking() && DistanceTo(enemy->Position()) < range;
        });
    }

    void UseSpecials() {
        const int close = EnemiesWithin(kCloseRange);
        const int inSight = EnemiesWithin(kSightRange);
        if (inSight == 0 || m_Game.IsPlayingSpecialAction()) return;

        const bool hurt = Ship().m_CurHealth < Ship().MaxHealth() * kLowHealth;
        if (m_Game.InTheGameFeverGauge >= m_Game.FeverModeMaxGauge) {
            m_Driver.TapAtOnce("Specials/Fever");
        } else if (m_Game.HaveSingijeon && (hurt || inSight >= 4)) {
            m_Driver.TapAtOnce("Specials/Singijeon");
        } else if (m_Game.HaveShoutItem && close >= (hurt ? 1 : 3)) {
            m_Driver.TapAtOnce("Specials/Shout");
        } else if (m_Game.HaveInvincible && hurt) {
            m_Driver.TapAtOnce("Specials/Invincible");
        }
    }

    Driver& m_Driver;
    GameManager& m_Game;
    std::vector<Rock> m_Rocks;
    std::vector<const StageItem*> m_Items;
    int m_Moves = 0;
    bool m_Left = false;
    bool m_Right = false;
    bool m_Stop = false;
};

/// Decided, or waiting for the answer to the continue offer.
bool IsOver(const GameManager& game) {
    using enum GameState;
    switch (game.GetGameState()) {
        case GamePlayerDead: return Driver::IsShown("Continue/Frame");
        case GameClear:
        case GameOver:
        case GameResult:
        case PVP_CLEAR:
        case PVP_DEAD:
        case PVP_RESULT: return true;
        default: return false;
    }
}

}  // namespace

void Driver::Pilot(float seconds) {
    if (Scenes::CurrentName() == Constant::SCENE_GameMainLoadingScene) Await(Constant::SCENE_GameMain);
    const Handle<GameManager> game = GameManager::Instance();
    if (!game) throw DriveError("there is no battle");

    Helmsman helmsman(*this, *game);
    const double end = Time::UnscaledNow() + seconds;
    while (Time::UnscaledNow() < end && game && !IsOver(*game) && !Device::IsQuitRequested()) helmsman.Move();
}

}  // namespace corvallen
