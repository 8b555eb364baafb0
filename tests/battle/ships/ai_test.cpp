/*
 * Puts PlayerShipAI in charge of an opponent ship and checks which state it picks, how a state
 * sets rudder and oars, and whether its routes get round rocks. Face() launches the pair and binds
 * a new AI to them, and the tests then advance time by hand. In the sailing tests a step runs the
 * contacts first, then the AI, then the ship it steers. Obstacles and turning points must be
 * registered before the path manager's Init, and that comes before the ships set out.
 */
#include <set>

#include "battle/ships/ai/game_path_manager2.h"
#include "battle/ships/ai/player_ship_ai.h"
#include "battle/ships/sea_test.h"

namespace corvallen {
namespace {

using enum PlayerShipAIState;

class OpponentAI : public SeaTest {
protected:
    OpponentAI() {
        // The arena's islands are hidden, but the scene's way finder still knows them.
        GamePathManager2::Instance()->GetNode().Destroy();
        // The tests register their rocks and turning points with this new manager, so routes do
        // not bend around the arena's islands.
        m_Paths = &BuildPathManager(SceneRoot());
    }

    /// Both bows point up.
    void Face(Vec2 opponent, Vec2 player, int kind = 1) {
        // Launches anew on each call, so a case in a loop does not inherit the state, health or
        // oars of the one before.
        m_Own = &Launch(kind, opponent, kTeamOpponent);
        m_Foe = &Launch(1, player);
        m_AI = &m_Own->GetNode().Add<PlayerShipAI>();
        m_AI->Init(*m_Own, *m_Foe);
    }

    GamePathManager2* m_Paths;
    PlayerShip* m_Own = nullptr;
    PlayerShip* m_Foe = nullptr;
    PlayerShipAI* m_AI = nullptr;
};

TEST_F(OpponentAI, DecidesByPlaceHealthAndTheFiringLine) {
    enum Choice { Attacks, Wavers, Returns };
    // The cases sit on both sides of each limit. At 30 from the origin the ship returns, at 29 it
    // does not. With the player astern, at (0, 20), it attacks only with a lead of more than 20:
    // 100 against 79, not 80. With the player abeam, at (9, 0), it attacks unless it is weak and
    // more than 20 behind: 40 against 61 wavers, 40 against 60 does not, and neither does 50
    // against 100.
    const struct {
        Vec2 place;
        float own, player;
        Choice choice;
    } cases[] = {{{30, 0}, 100, 10, Returns}, {{29, 0}, 100, 100, Attacks}, {{0, 20}, 100, 80, Wavers},
                 {{0, 20}, 100, 79, Attacks}, {{9, 0}, 40, 61, Wavers},     {{9, 0}, 40, 60, Attacks},
                 {{9, 0}, 50, 100, Attacks}};
    for (const auto& [place, own, player, choice] : cases) {
        Face(place, {0, 0});
        m_Own->m_CurHealth = own;
        m_Foe->m_CurHealth = player;
        std::set<PlayerShipAIState> seen;
        // Wavering means that defence and flight both turn up, and one decision can show just one
        // of them. Many decisions make it next to certain that the set holds both.
        for (int decision = 0; decision < 60; ++decision) {
            m_AI->Process(1.1f);
            seen.insert(m_AI->m_CurState);
        }
        // Indexed by Choice, so the order must match the enum. The states are read from the AI
        // because it holds its own variants of attack, defence and flight.
        const std::set<PlayerShipAIState> expected[] = {
            {m_AI->ATTACKSTATE}, {m_AI->DEFENDSTATE, m_AI->RUNSTATE}, {RETURN_TO_BATTLE}};
        EXPECT_EQ(seen, expected[choice]) << place.x << " " << own << " " << player;
    }
}

TEST_F(OpponentAI, EachStateSetsTheRudderAndTheOars) {
    enum Oars { Rest, Press, Tap };
    constexpr int kBroadside = 2;
    // The ship lies at (0, 15) with guns on its beams only; a player straight below it has it under fire.
    const struct {
        PlayerShipAIState state;
        Vec2 player;
        // 1 turns to the left, -1 to the right and 0 holds the course. The 0.3 in the AVOID cases
        // is the value set beforehand, which means that those states leave the rudder alone.
        float rudder;
        Oars oars;
    } cases[] = {
        {ATTACK_EASY, {12, 15}, -1, Press},  {ATTACK_EASY, {8, 15}, 0, Press}, {ATTACK_EASY, {8, 16}, 1, Press},
        {ATTACK_MID, {-9.5f, 15}, 1, Tap},   {ATTACK_MID, {-8, 15}, 0, Press}, {ATTACK_HARD, {0.5f, 27}, 0, Press},
        {ATTACK_HARD, {10.5f, 15}, 0, Rest}, {DEFEND_EASY, {1, 0}, -1, Rest},  {DEFEND_MID, {-1, 0}, 1, Tap},
        {DEFEND_HARD, {20, 15}, 0, Rest},    {RUN_EASY, {5, 15}, 1, Press},    {RUN_HARD, {0, 0}, 0, Tap},
        {AVOID_EASY, {5, 15}, 0.3f, Press},  {AVOID_HARD, {0, 0}, 0.3f, Tap},  {RETURN_TO_BATTLE, {0, 20}, 1, Tap},
    };
    for (const auto& [state, player, rudder, oars] : cases) {
        // The 0.01 settles a tie: with the bow up, the centre lies almost exactly astern but
        // slightly to the left, so the way back has a definite turn, rudder 1.
        Face({0.01f, 15}, player, kBroadside);
        m_Own->SetRotationInput(0.3f);
        m_Own->RowGaugeLeft = 0;
        m_AI->ChangeState(state);
        // The gauge started at 0, so its value tells the stroke: still 0 is rest, below 60 is a
        // press, and 60 or more is a tap.
        const float gauge = m_Own->RowGaugeLeft;
        EXPECT_EQ(m_Own->TurnRotationInput, rudder) << static_cast<int>(state) << " " << player.x;
        EXPECT_EQ(gauge == 0 ? Rest : gauge < 60 ? Press : Tap, oars) << static_cast<int>(state) << " " << player.x;
    }
}

TEST_F(OpponentAI, EachStateRunsUnderItsOwnName) {
    Face({0.01f, 15}, {0, 0});
    for (const auto& [state, name, other] :
         {std::tuple{RUN_HARD, "RUN_HARD", "RUN_MID"}, std::tuple{DEFEND_MID, "DEFEND_MID", "DEFEND_HARD"}}) {
        m_AI->ChangeState(state);
        m_AI->StopRoutines(other);
        // Clears the stroke that ChangeState itself made, so a gauge above 0 after the step comes
        // from the routine still running.
        m_Own->RowGaugeLeft = 0;
        RunSteps(1);
        EXPECT_GT(m_Own->RowGaugeLeft, 0) << name << " stopped under another name";
        m_AI->StopRoutines(name);
        m_Own->RowGaugeLeft = 0;
        RunSteps(1);
        EXPECT_EQ(m_Own->RowGaugeLeft, 0) << name << " still steers";
    }
}

TEST_F(OpponentAI, SailsRoundAnIslandAndOpensFire) {
    Node& island = AddRock({0, 0});
    // The radius is set before the collider is registered, so the path manager gets the island at
    // its full size.
    island.Get<CircleCollider>()->m_Radius = 3;
    m_Paths->SetObstacle(*island.Get<CircleCollider>());
    for (const Vec2 corner : {Vec2(-5, -5), Vec2(5, -5), Vec2(5, 5), Vec2(-5, 5)}) {
        SceneRoot().AddChild("Turn", corner).Add<GamePathNode>();
    }
    // Comes after the obstacle and the four corners are in place, as the routes are to be built
    // from them.
    m_Paths->Init();
    Face({0, -14}, {0, 14});
    m_Own->AddTarget(m_Foe->GetNode());

    float nearest = 100;
    for (int step = 0; step < 750 && m_Foe->m_CurHealth == kHealth; ++step) {
        RunSteps(1);
        m_AI->Process(kStep);
        m_Own->Process(kStep);
        Bullets().Process(kStep);
        nearest = std::min(nearest, PlaneDistance(m_Own->Position(), kZero));
    }
    EXPECT_LT(m_Foe->m_CurHealth, kHealth);
    // The island's radius is 3, so a centre nearer than 2.8 would mean sailing through it and not
    // round it.
    EXPECT_GT(nearest, 2.8f);
}

TEST_F(OpponentAI, OneThatStrayedBehindAReefComesBackByTheWayRound) {
    // A reef of the arena's ring, as the arena lays it, across the straight way back to the centre.
    for (const float x : {-3.75f, -2.25f, -0.75f, 0.75f, 2.25f, 3.75f}) {
        Node& rock = AddRock({x, 30});
        // Rocks of radius 0.8 stand 1.5 apart and so overlap by 0.1: the reef has no gap to slip
        // through.
        rock.Get<CircleCollider>()->m_Radius = 0.8f;
        m_Paths->SetObstacle(*rock.Get<CircleCollider>());
    }
    for (const Vec2 place : {Vec2(-6.5f, 32.5f), Vec2(0, 33.5f), Vec2(6.5f, 32.5f), Vec2(-6.5f, 27), Vec2(6.5f, 27)}) {
        SceneRoot().AddChild("Turn", place).Add<GamePathNode>();
    }
    m_Paths->Init();
    Face({1.1f, 33}, {0, 0});
    // The ship starts out attacking, so turning back has to be its own decision during the loop.
    ASSERT_EQ(m_AI->m_CurState, m_AI->ATTACKSTATE);

    float nearest = 100;
    for (int step = 0; step < 1500; ++step) {
        RunSteps(1);
        m_AI->Process(kStep);
        m_Own->Process(kStep);
        nearest = std::min(nearest, PlaneDistance(m_Own->Position(), kZero));
    }
    // Straight for the centre, it would lie against the rocks at about 31.7 for good.
    EXPECT_LT(nearest, 20);
}

}  // namespace
}  // namespace corvallen
