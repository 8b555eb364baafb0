/*
 * Checks what each kind of flagship and escort fires, in which directions, how hard and how often.
 * Tables of volleys name the targets' bearings and the shots expected, Aim sets up the targets and
 * fills the main gauge, a single step fires, and Check examines the bullets in the shared manager.
 * That manager is emptied before each count, because bullets of earlier ships would be counted
 * too. Other tests cover reloading over many steps, the attack angle and the number of muzzles.
 */
#include <fmt/ranges.h>

#include "battle/ships/flagship/player_ship_kinds.h"
#include "battle/ships/sea_test.h"

namespace corvallen {
namespace {

using enum GamePlayBulletType;

constexpr float kBow = 0, kPort = 90, kStarboard = -90, kStern = 180;

/// What a ship with full gauges fires in one step at targets on these bearings.
struct Volley {
    int kind;
    std::vector<float> bearings;
    int shots;
    GamePlayBulletType type = PLAYER_BULLET;
    // Share of kDamage that one shot carries: 0.5 means 20 of 40, so a pair of such shots adds up
    // to the full figure.
    float damageShare = 1;
    /// Of each shot, from the nearest of the bearings.
    float spread = 0.01f;
    float distance = 5;
};

class Weapons : public SeaTest {
protected:
    static void Aim(FleetShip& ship, const Volley& volley) {
        ClearBullets();
        for (const float bearing : volley.bearings) AddTarget(ship, bearing, volley.distance);
        // More than the full gauge of 1, so that firing leaves 0.5. This tells a gauge that was
        // reduced by its cost from one that was reset to zero.
        ship.m_AttackTimer = 1.5f;
    }

    static void Check(const Volley& volley) {
        SCOPED_TRACE(fmt::format("kind {} at {}", volley.kind, fmt::join(volley.bearings, ", ")));
        auto shots = Bullets().ActiveBullets();
        // Some kinds fire several weapons at once, so only the type asked for is judged. A row
        // with 0 shots says nothing about other types.
        std::erase_if(shots, [&](const GameBulletObject* shot) { return shot->m_Type != volley.type; });
        EXPECT_EQ(std::ssize(shots), volley.shots);
        for (const GameBulletObject* shot : shots) {
            EXPECT_FLOAT_EQ(shot->m_Damage, kDamage * volley.damageShare);
            EXPECT_EQ(shot->TeamIndex, kTeamPlayer);
            if (volley.type == PLAYER_MINE) {
                // A mine has no course to check. It lies still for 10 seconds and is dropped
                // astern, which is below zero because the ship sits at the origin with its bow up.
                EXPECT_TRUE(shot->m_MoveSpeed == kZero && shot->m_RemainTimer == 10 && shot->Position().y < 0);
                continue;
            }
            // Speed times remaining life is the distance the shot will cover, and it has to reach
            // past the target.
            EXPECT_GT(glm::length(shot->m_MoveSpeed) * shot->m_RemainTimer, volley.distance);
            // Relies on the ship being at (0, 0): the muzzle must lie on the side toward which the
            // shot flies.
            EXPECT_GT(glm::dot(Flat(shot->Position()), shot->m_MoveSpeed), 0) << "fired across its own deck";
            // Each shot needs only one bearing near it, so this does not prove that every target
            // was shot at. The number of shots covers that in part.
            EXPECT_TRUE(std::ranges::any_of(volley.bearings, [&](float bearing) {
                return PlaneAngle(shot->m_MoveSpeed, Rotated(kUp, bearing)) < volley.spread;
            }));
        }
    }

    /// Bullets of that kind that a flagship at rest fires in so many steps.
    static int CountOver(int steps, PlayerShip& ship, GamePlayBulletType type) {
        ClearBullets();
        // A ship at rest keeps its targets at the same bearing and distance for the whole count.
        // No engine frame is run here, only the ship's own process.
        ship.m_ShipStatInfo.MaxMoveSpeed = 0.0f;
        while (steps-- > 0) ship.Process(kStep);
        return std::ranges::count(Bullets().ActiveBullets(), type, &GameBulletObject::m_Type);
    }
};

TEST_F(Weapons, EachFlagshipFiresIntoItsOwnArcs) {
    // Many rows come in pairs on either side of a limit. Kind 1 fires at 9 degrees but not at 11,
    // kind 5 at 35 but not at 41, and kind 4 drops a mine for a target at 155 but not at 145. The
    // arrows of kind 6 reach 5 but not 7.
    const Volley volleys[] = {
        {1, {9}, 2, PLAYER_BULLET, 0.5f, 9.1f},
        {1, {11, kPort}, 0},
        {.kind = 1, .bearings = {kBow}, .shots = 0, .distance = kRange},
        {2, {kPort}, 2, PLAYER_BULLET, 0.5f},
        {2, {kBow, kPort, kStarboard}, 4, PLAYER_BULLET, 0.5f},
        {3, {kBow}, 1},
        {3, {kPort, kStarboard}, 4, PLAYER_BULLET, 0.5f},
        {4, {kBow}, 1},
        {4, {kStarboard}, 2, PLAYER_BULLET, 0.5f},
        {4, {155}, 1, PLAYER_MINE},
        {4, {145}, 0, PLAYER_MINE},
        {5, {35}, 5, PLAYER_BULLET, 1, 68},
        {5, {41}, 0},
        {6, {kBow, kPort}, 1},
        {6, {120}, 4, PLAYER_ARROW, 0.05f, 12},
        {6, {kPort, kStarboard}, 8, PLAYER_ARROW, 0.05f, 6},
        {.kind = 6, .bearings = {kPort}, .shots = 0, .type = PLAYER_ARROW, .distance = 7},
        {7, {kBow}, 2, PLAYER_BULLET, 0.5f},
        {8, {kBow, kPort}, 2, PLAYER_BULLET, 0.5f},
        {8, {25}, 1, PLAYER_FIRE, 0.125f, 26},
        {8, {kStern}, 1, PLAYER_MINE},
    };
    for (const Volley& volley : volleys) {
        PlayerShip& ship = Launch(volley.kind);
        // Steps without a target fill the gauges of the extra weapons, which Aim does not set.
        // Process(0) then fires without letting time pass, so nothing can reload and fire twice.
        CountOver(150, ship, PLAYER_BULLET);
        Aim(ship, volley);
        ship.Process(0);
        Check(volley);
    }
}

TEST_F(Weapons, EachEscortFiresIntoItsOwnArcs) {
    const Volley volleys[] = {
        {1, {9}, 1, PLAYER_BULLET, 1, 9.1f},
        {1, {11}, 0},
        {2, {109, -71}, 2, PLAYER_BULLET, 1, 19.1f},
        {2, {kBow, 111}, 0},
        {3, {kBow, kPort}, 0},
        {4, {-120}, 2, PLAYER_ARROW, 1, 6},
        {5, {kBow, kPort}, 0},
        {6, {kBow}, 2},
        {7, {}, 1, PLAYER_MINE},
        {8, {kPort, kStarboard}, 6, PLAYER_ARROW, 1, 6},
        {9, {kBow}, 1},
        {10, {kStarboard}, 1},
        {11, {kBow}, 1},
        {12, {kBow}, 2},
    };
    PlayerShip& owner = Launch();
    std::vector<float> gaugeAtEvents;
    for (const Volley& volley : volleys) {
        PlayerSubShip& escort = LaunchEscort(volley.kind, owner, {0, 0});
        gaugeAtEvents.clear();
        // Records the gauge as listeners see it, to prove that the cost is taken off before the
        // event is raised.
        escort.ShootEvent.Add([&] { gaugeAtEvents.push_back(escort.m_AttackTimer); });
        Aim(escort, volley);
        escort.Process(0);
        Check(volley);
        // The healing escort spends its gauge without firing a shot, so the number of shots alone
        // cannot tell whether it acted.
        const bool spent = volley.shots > 0 || escort.m_ShipType == GamePlayerSubShipType::HEAL;
        EXPECT_EQ(escort.m_AttackTimer, spent ? 0.5f : 1.5f) << volley.kind;
        for (const float gauge : gaugeAtEvents)
            EXPECT_EQ(gauge, 0.5f) << "spent before the event, kind " << volley.kind;
    }
}

TEST_F(Weapons, AFullGaugeWaitsForAnActiveTargetAndIsSpentOnceAVolley) {
    PlayerShip& ship = Launch(2);
    int volleys = 0;
    ship.ShootEvent.Add([&] { ++volleys; });
    Node& port = AddTarget(ship, kPort, 5);
    Node& starboard = AddTarget(ship, kStarboard, 5);
    // A target destroyed right after it was added must not draw fire or upset the ship.
    AddTarget(ship, kPort, 5).Destroy();
    port.SetActive(false);
    starboard.SetActive(false);
    EXPECT_EQ(CountOver(200, ship, PLAYER_BULLET), 0);

    port.SetActive(true);
    starboard.SetActive(true);
    // Two shots to each side make one volley of 4. The gauge filled during the 200 steps of
    // waiting, yet it gives no second volley within these 40 steps.
    EXPECT_EQ(CountOver(40, ship, PLAYER_BULLET), 4);
    EXPECT_EQ(volleys, 1);
}

TEST_F(Weapons, ExtraWeaponsKeepTheirOwnPace) {
    const struct {
        int kind;
        float bearing;
        GamePlayBulletType type;
        int steps, shots;
    } cases[] = {{8, kStern, PLAYER_MINE, 350, 3}, {8, kBow, PLAYER_FIRE, 50, 25}, {6, kPort, PLAYER_ARROW, 45, 16}};
    for (const auto& [kind, bearing, type, steps, shots] : cases) {
        PlayerShip& ship = Launch(kind);
        AddTarget(ship, bearing, 5);
        EXPECT_EQ(CountOver(steps, ship, type), shots) << kind;
    }
}

TEST_F(Weapons, TheAttackAngleIsNarrowWhateverTheWeapon) {
    const PlayerShip& scatter = Launch(5);
    // Only the direction counts: 50 is far beyond the reach of 10. The gun of kind 5 does fire at
    // 35 degrees, as the table above shows, but that is outside this angle.
    EXPECT_TRUE(scatter.IsInAttackAngle(Rotated(kUp, 9) * 50.0f));
    EXPECT_FALSE(scatter.IsInAttackAngle(Rotated(kUp, 35)));

    const PlayerShip& turtle = Launch(4);
    EXPECT_TRUE(turtle.IsInAttackAngle(kLeft));
    // Mines dropped astern do not make the stern an attack direction. The lists below split the
    // eight directions into three that are covered and five that are dead.
    EXPECT_FALSE(turtle.IsInAttackAngle(kDown));
    EXPECT_THAT(turtle.GetAttackDirectionList(), testing::ElementsAre(kUp, kRight, kLeft));
    EXPECT_THAT(turtle.GetDeadAngleDirectionList(),
                testing::ElementsAre(Vec3(1, 1, 0), Vec3(1, -1, 0), kDown, Vec3(-1, -1, 0), Vec3(-1, 1, 0)));
}

TEST_F(Weapons, ATemplateWithTooFewMuzzlesIsRefusedByName) {
    Node& node = SceneRoot().AddChild("Mineless");
    auto& ship = node.Add<PlayerShip_Turtle2>();
    // The same node fills all five places, so the number of muzzles is what is refused. The
    // message must name the node to show which template is at fault.
    EXPECT_THAT([&] { ship.SetMuzzles(std::vector(5, &node)); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("Mineless")));
}

}  // namespace
}  // namespace corvallen
