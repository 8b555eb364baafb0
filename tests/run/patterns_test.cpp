/*
 * Checks how pattern sets cross the screen and follow one another, how coins and drop items leave
 * play, and how distance is counted. A manager is switched to a mode, given a speed and started;
 * its sets then move as the tests run time, and its listeners write stages and codes into
 * `m_Stages` and `m_Codes`. Many tests repeat a command or give a contrary one in the middle of a
 * delay, a pause or a way out, and expect a single result. An empty list of taken objects shows
 * that what was used has gone back to its pool.
 */
#include "engine/anim/sprite_animator.h"
#include "run/qx_distance_manager.h"
#include "run/run_rig.h"

namespace corvallen {
namespace {

using namespace testing;

// Adds shortcuts for the fever rolling and for drop items to the rig. Expected times follow from
// the screen's edges at -1.5 and 1.5.
class PatternsTest : public RunRig {
protected:
    /// Coin sets, 1 wide, at a speed that takes one across in a second.
    GamePatternManager& AddCoinPatterns() {
        GamePatternManager& manager = AddPatternManager();
        // The mode is changed first because the speed goes to the rolling that is current at that
        // moment. A set 1 wide must travel 3 + 1 = 4 units to cross the screen, hence the speed.
        manager.ChangePatternSetFromMainToFever();
        manager.ChangeCurrentPatternObjectSetMoveSpeed(4);
        return manager;
    }

    /// An energy drop, fresh and settled, whose state codes go to `m_Codes`.
    DropItemObject& WatchedDropItem() {
        // The scene is renewed here, so a drop from an earlier call must not be used afterwards.
        // The listener is set once the item has started, and the frame lets it settle before the
        // test acts on it.
        Reset();
        DropItemObject& item = *DropItem(DropItemType::Energy, {0, 0});
        item.SpriteObjectStateDelegate.Set([this](QXPoolSpriteObject&, int code) { m_Codes.push_back(code); });
        RunFrames();
        return item;
    }

    /// The drop has gone back once, with the pick-up burst or without it.
    void ExpectGoneOnce(bool bursts) {
        // Exactly one 0 is expected. A second return would add another code, even though the pool
        // would look the same.
        EXPECT_THAT(m_Codes, ElementsAre(0));
        EXPECT_THAT(Taken("DropItem"), IsEmpty());
        EXPECT_THAT(Taken(EffectName::kGetItem), SizeIs(bursts ? 1 : 0));
    }
};

TEST_F(PatternsTest, ASetReportsEachLineOnceAsItsBoxCrossesIt) {
    auto& set = Instantiate<CoinPatternSet>(rig::BuildCoinSet);
    // The gap puts the set's left edge at 1.5 + 0.5 = 2 and its right edge at 3. At speed 1 the
    // left edge meets the screen's right side after 0.5 seconds and the destination at -0.5 after
    // 2.5. The right edge meets the two sides of the screen after 1.5 and 4.5 seconds.
    set.startPositionGap = 0.5f;
    set.destinationPosition.x = -0.5f;
    set.PatternSetMoveSpeed(1);
    std::vector<std::string> events;
    const auto note = [&](const char* name) {
        // The name is captured by value because the parameter is gone once `note` returns, while
        // the list outlives the listeners' use. Rounding to tenths absorbs the frame or so by
        // which an event comes late.
        return [&events, name] { events.push_back(fmt::format("{} {:.1f}", name, Time::Now())); };
    };
    set.PatternSetMoveScreenStart.Set(note("start"));
    set.PatternSetMoveScreenEnd.Set(note("end"));
    set.PatternSetMoveScreenDestination.Set(note("destination"));
    set.PatternSetMoveScreenOut.Set(note("out"));
    set.ResetPatternObjects(1, 1);
    set.MovePatternSet(true, PatternMove::Start);
    RunSeconds(6);
    EXPECT_THAT(events, ElementsAre("start 0.5", "end 1.5", "destination 2.5", "out 4.5"));
}

TEST_F(PatternsTest, ASetPutBackAtItsStartByTheListenerHasNotBegunToShow) {
    for (float spacing = 1; spacing < 2; spacing += 0.1f) {
        auto& set = Instantiate<CoinPatternSet>(rig::BuildCoinSet);
        set.SetRelocationPatternObjects(spacing);
        // At this speed one frame carries the set past the whole screen, so the listener for
        // leaving stops it and puts it back within the same move. The start line must then be
        // judged by the new place, not by the distance travelled. Different spacings vary the
        // width, and with it the rounding of the edges.
        set.PatternSetMoveSpeed(1000);
        set.PatternSetMoveScreenStart.Set([spacing] { ADD_FAILURE() << spacing; });
        set.PatternSetMoveScreenOut.Set([](PatternObjectSet& left) {
            left.MovePatternSet(false, PatternMove::Stop);
            left.ResetPatternObjects(1, 1);
        });
        set.MovePatternSet(true, PatternMove::Start);
        RunFrames();
    }
}

TEST_F(PatternsTest, SpacingGrowsFromTheAuthoredPlacesAndAFullWidthSetIsTheScreen) {
    auto& set = Instantiate<CoinPatternSet>(rig::BuildCoinSet);
    // The width grows by 0.4 for each unit of spacing above 1, so 3 gives 1 + 2 * 0.4 = 1.8. The
    // values go downwards on purpose: were each spacing applied to the last result instead of the
    // authored places, the width could not come back to 1. The first coin keeps its place
    // throughout.
    for (const auto& [speed, width] : {std::pair{3.0f, 1.8f}, {2, 1.4f}, {1, 1}}) {
        set.SetRelocationPatternObjects(speed);
        EXPECT_NEAR(set.PatternSetSize().x, width, 1e-4f);
        EXPECT_THAT(*set.PatternObjects().front(), IsAt(1.6f, 0.3f));
    }
    set.isFullScreenSizeWidth = true;
    set.SetPatternSetSize();
    // A set as wide as the screen has its left edge at 1.5 and so its centre at 1.5 + 1.5 = 3.
    EXPECT_THAT(set, IsAt(3, 0));
}

TEST_F(PatternsTest, SetsFollowOneAnotherUntilAGentleStopLetsTheLastOneLeave) {
    GamePatternManager& manager = AddCoinPatterns();
    // After the half second of delay the first set needs one second to cross, so its 100 comes at
    // about 1.5 seconds and the second one before 3.
    manager.StartCurrentPatternSetRolling(0.5f);
    RunSeconds(3);
    EXPECT_THAT(m_Stages, ElementsAre(100, 100));
    EXPECT_THAT(Taken("CoinSet"), SizeIs(2));

    manager.PauseCurrentPatternSetRolling();
    manager.ChangeCurrentPatternObjectSetMoveSpeed(1);
    // The stop is given during the pause and must wait for it. Three paused seconds move nothing,
    // and at the new speed of 1 the set on screen has not left 1.5 seconds after the resume. When
    // it does leave, 0 is reported in place of another 100.
    manager.StopCurrentPatternSetRolling(false, DestroyType::kRemove);
    RunSeconds(3);
    manager.ResumeCurrentPatternSetRolling();
    RunSeconds(1.5f);
    EXPECT_THAT(m_Stages, SizeIs(2));
    RunSeconds(6);
    EXPECT_THAT(m_Stages, ElementsAre(100, 100, 0));
    EXPECT_THAT(TakenNames(), IsEmpty());
}

TEST_F(PatternsTest, AStopIsNotUndoneByTheStartDelayOrByTheAdvance) {
    // A gentle stop from the listener comes when the head has left: the next set still crosses, and then it ends.
    const struct {
        bool fromListener, immediately;
        std::vector<int> stagesSoon, stages;
    } cases[] = {
        {false, true, {}, {}}, {false, false, {0}, {0}}, {true, true, {100}, {100}}, {true, false, {100}, {100, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("from the listener {}, immediately {}", c.fromListener, c.immediately));
        Reset();
        GamePatternManager& manager = AddCoinPatterns();
        // This listener takes the place of the rig's, so it has to record the stage itself. The
        // stop is called from inside the report, while the rolling is still moving on to its next
        // set.
        manager.PatternManagerStageState.Set([&](int stage) {
            m_Stages.push_back(stage);
            if (stage == 100) manager.StopCurrentPatternSetRolling(c.immediately, DestroyType::kRemove);
        });
        manager.StartCurrentPatternSetRolling(0.5f);
        // The start delay of half a second is still running. An immediate stop must cancel it
        // without a report, while a gentle one ends with a single 0.
        if (!c.fromListener) manager.StopCurrentPatternSetRolling(c.immediately, DestroyType::kRemove);
        RunSeconds(2);
        EXPECT_EQ(m_Stages, c.stagesSoon);
        RunSeconds(3);
        EXPECT_EQ(m_Stages, c.stages);
        EXPECT_FALSE(manager.CheckCurrentPatternSetRollingActiveState());
        EXPECT_THAT(TakenNames(), IsEmpty());
    }
}

TEST_F(PatternsTest, AGentleStopDuringASecondStartDelayLetsTheMovingHeadLeave) {
    GamePatternManager& manager = AddCoinPatterns();
    manager.StartCurrentPatternSetRolling(0);
    RunSeconds(0.5f);
    // The head is halfway across when a second start with a delay arrives. The gentle stop must
    // act on the set that is moving and not just cancel the delay, so the 0 comes after the head
    // has left and not at once.
    manager.StartCurrentPatternSetRolling(1);
    manager.StopCurrentPatternSetRolling(false, DestroyType::kRemove);
    EXPECT_THAT(m_Stages, IsEmpty());
    RunSeconds(2);
    EXPECT_THAT(m_Stages, ElementsAre(0));
    EXPECT_THAT(TakenNames(), IsEmpty());
}

TEST_F(PatternsTest, ASecondStartDoesNotPutOffTheFirst) {
    GamePatternManager& manager = AddCoinPatterns();
    manager.StartCurrentPatternSetRolling(1);
    RunSeconds(0.5f);
    // The first start is due at 1 second, the second would be at 2.5. The position is taken at 0.5
    // and compared at 1.25 seconds, so movement by then can come from the first start alone.
    manager.StartCurrentPatternSetRolling(2);
    const PatternObjectSet& head = *manager._feverPatternSetRolling->CurrentPatternObjectSet();
    const float waiting = head.Position().x;
    RunSeconds(0.75f);
    EXPECT_LT(head.Position().x, waiting);
}

TEST_F(PatternsTest, WithoutAFeverRollingTheMainOneGoesOn) {
    GamePatternManager& manager = AddPatternManager();
    // With no rolling to change to, the switch must be refused before the main one is stopped.
    manager._feverPatternSetRolling = nullptr;
    manager.StartCurrentPatternSetRolling(0);
    manager.ChangePatternSetFromMainToFever();
    EXPECT_EQ(manager.CurrentMode(), GamePatternSetRollingMode::MAIN);
    EXPECT_TRUE(manager.CheckCurrentPatternSetRollingActiveState());
}

TEST_F(PatternsTest, ASwitchThatKillsPutsTheEnemiesAwayBeforeTheyDieAndLeavesFeverIdle) {
    GamePatternManager& manager = AddPatternManager();
    manager.StartCurrentPatternSetRolling(0);
    RunSeconds(0.5f);
    // The main mode is already current, so this must leave the two enemy sets as they are.
    manager.ChangePatternSetFromFeverToMain();
    EXPECT_THAT(Taken("EnemySet"), SizeIs(2));
    // Despite `kKill` no code is expected, since the enemies are put away before they could die.
    // The fever mode is current afterwards, but nothing rolls until it is started.
    manager.ChangePatternSetFromMainToFever(DestroyType::kKill);
    EXPECT_EQ(manager.CurrentMode(), GamePatternSetRollingMode::FEVER);
    RunSeconds(2);
    EXPECT_THAT(m_Codes, IsEmpty());
    EXPECT_THAT(m_Stages, IsEmpty());
    EXPECT_THAT(TakenNames(), IsEmpty());

    manager.ChangePatternSetFromFeverToMain();
    manager.StartCurrentPatternSetRolling(0);
    RunFrames(2);
    // The enemy comes from the pool after the switch that killed. It must be visible and in
    // `Idle`, with nothing left of its death.
    const EnemyObject& enemy = *Scenes::Find<EnemyNormalObject>();
    EXPECT_TRUE(enemy.IsShown());
    EXPECT_EQ(enemy.GetState(), EnemyState::Idle);
}

TEST_F(PatternsTest, ASetThatWasPutAwayWhilePausedComesBackAnimated) {
    GamePatternManager& manager = AddPatternManager();
    // With a single set the restart takes the same one from the pool again, so the animator kept
    // here belongs to the enemy that comes back.
    manager._mainPatternSetRolling->numberOfPatternSet = 1;
    manager.StartCurrentPatternSetRolling(0);
    RunFrames(2);
    const auto& animator = *Scenes::Find<EnemyNormalObject>()->GetNode().Get<SpriteAnimator>();
    manager.PauseCurrentPatternSetRolling();
    EXPECT_TRUE(animator.IsPaused());
    manager.StopCurrentPatternSetRolling(true, DestroyType::kRemove);
    manager.StartCurrentPatternSetRolling(0);
    EXPECT_TRUE(animator.IsShown() && !animator.IsPaused());
}

TEST_F(PatternsTest, TheMagnetSwapsACoinForOneThatChasesItsTarget) {
    auto& set = Instantiate<CoinPatternSet>(rig::BuildCoinSet);
    set.ResetPatternObjects(1, 1);
    const PatternObject& big = *set.PatternObjects().back();
    Node& carrier = SceneRoot().AddChild("Carrier");
    // Two magnets touch the coin at once, and still one flying coin must be spawned. Both hang on
    // a carrier, because the flying coin follows the magnet's parent: it ends at the carrier's
    // place, not at that of a magnet.
    AddToucher(RunTag::kMagnet, big.Position()).SetParent(&carrier);
    AddToucher(RunTag::kMagnet, big.Position()).SetParent(&carrier);
    RunSteps(2);
    EXPECT_FALSE(big.IsActiveSelf());
    ASSERT_THAT(TakenNames(), ElementsAre("CoinMagnetBigGoldObject"));

    // The node stays readable after the coin has gone back to the pool, so its final place can be
    // checked together with the empty list.
    const Node& flying = *Taken().front();
    carrier.SetPosition({-1, -0.5f, 0});
    RunSteps(9);
    EXPECT_THAT(flying, IsAt(-1, -0.5f));
    EXPECT_THAT(TakenNames(), IsEmpty());
    set.ResetPatternObjects(1, 1);
    EXPECT_TRUE(big.IsActiveSelf());
}

TEST_F(PatternsTest, ACoinOrAMagnetCoinStruckAgainOnItsWayOutStillGoesOnce) {
    auto& set = Instantiate<CoinPatternSet>(rig::BuildCoinSet);
    set.ResetPatternObjects(1, 1);
    auto& coin = dynamic_cast<CoinBasePatternObject&>(*set.PatternObjects().front());
    auto& flying = *PoolManager::Spawn<CoinMagnetBaseObject>("CoinMagnetGoldObject");
    flying.ResetSpriteObject({1, 0, 0}, &SceneRoot().AddChild("Target", Vec2(-1, 0)));
    for (int strike = 0; strike < 2; ++strike) {
        // One frame lies between the strikes, which puts the second on the way out. Two bursts at
        // the end mean one for each object; the flying coin itself is no longer taken.
        coin.CoinPatternObjectCrashAction();
        flying.CoinMagnetObjectCrashAction();
        RunFrames();
    }
    RunFrames();
    EXPECT_FALSE(coin.IsActiveSelf());
    EXPECT_THAT(TakenNames(), ElementsAre(EffectName::kGetItem, EffectName::kGetItem));
}

TEST_F(PatternsTest, ADropItemBouncesBetweenItsHeightsAndLeavesOnTheLeft) {
    DropItemObject& item = *DropItem(DropItemType::Energy, {1.4f, 0});
    // `DropItem` has already started the item with zeros throughout; this second start replaces
    // them with values that make it move.
    item.DropItemStartAction({1.4f, 0, 0}, 0, 0, {0.1f, 1}, {0.1f, 1});
    Rect seen;
    for (int frame = 0; frame < 1000 && item.IsActiveSelf(); ++frame) {
        RunFrames();
        // The place is read after the frame even if the item has just become inactive, so the box
        // includes the point where it left. The limit of 1000 frames makes an item that never
        // leaves fail the check instead of hanging the test.
        seen = Union(seen, {item.Position(), item.Position()});
    }
    EXPECT_NEAR(seen.min.x, -1.5f, 0.02f);
    EXPECT_NEAR(seen.min.y, -0.6f, 0.15f);
    EXPECT_NEAR(seen.max.y, 0.7f, 0.15f);
}

TEST_F(PatternsTest, ADropItemGoesBackOnceWhateverEndsIt) {
    const struct {
        const char* what;
        std::function<void(DropItemObject&)> end;
        bool bursts;
    } cases[] = {
        {"removed", [](DropItemObject& item) { item.DropItemDeadAction(); }, false},
        {"picked up twice",
         [this](DropItemObject& item) {
             item.DropItemCrashAction();
             RunFrames();
             item.DropItemCrashAction();
         },
         true},
        {"paused on the way to a magnet that is then lost",
         [this](DropItemObject& item) {
             Node& carrier = SceneRoot().AddChild("Carrier", Vec2(1, 0));
             AddToucher(RunTag::kMagnet, item.Position()).SetParent(&carrier);
             // The pause comes before a frame has run with the magnet in place, and the item must
             // stay at the origin for the whole second. Destroying the carrier takes the magnet
             // with it, so on resuming there is nothing to fly to, and the item goes back without
             // a burst.
             item.DropItemPauseAction();
             RunSeconds(1);
             EXPECT_THAT(item, IsAt(0, 0));
             carrier.Destroy();
             item.DropItemResumeAction();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DropItemObject& item = WatchedDropItem();
        c.end(item);
        RunFrames(4);
        ExpectGoneOnce(c.bursts);
    }
}

TEST_F(PatternsTest, ADropItemOnItsWayOutGoesTheNextFrameWhateverItIsToldMeanwhile) {
    using Action = void (DropItemObject::*)();
    // The first action decides whether there is a burst; the second comes a frame later and must
    // change nothing. One further frame is run before the check, so a second action that began the
    // way out anew would leave the item still taken.
    const struct {
        const char* what;
        Action first, second;
        bool bursts;
    } cases[] = {
        {"picked up twice", &DropItemObject::DropItemCrashAction, &DropItemObject::DropItemCrashAction, true},
        {"picked up, then removed", &DropItemObject::DropItemCrashAction, &DropItemObject::DropItemDeadAction, true},
        {"removed, then picked up", &DropItemObject::DropItemDeadAction, &DropItemObject::DropItemCrashAction, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DropItemObject& item = WatchedDropItem();
        (item.*c.first)();
        RunFrames();
        (item.*c.second)();
        RunFrames();
        ExpectGoneOnce(c.bursts);
    }
}

TEST_F(PatternsTest, TheDistanceIsReportedAsItGrowsAndHoldsInAPause) {
    auto& distance = Spawn<QXDistanceManager>();
    distance.speedWeight = 2;
    distance.DistanceManagerEvnet.Set(
        [this](QXDistanceManager&, int whole, DistanceManagerState) { m_Codes.push_back(whole); });
    distance.InitializationDistanceManager(1);
    distance.StartDistanceManager();
    // Speed 1 times weight 2 gives about 2.5 units in 1.25 seconds, which reports 1 and 2.
    RunSeconds(1.25f);
    distance.PauseDistanceManager();
    RunSeconds(1);
    // The new speed is set during the pause and counts from the resume, at 90 * 2 = 180 a second.
    // One frame then passes several whole units, and just the last, 5, is reported: 3 and 4 are
    // skipped.
    distance.ChangeSpeedDistanceManager(90);
    distance.ResumeDistanceManager();
    RunFrames(2);
    EXPECT_THAT(m_Codes, ElementsAre(1, 2, 5));

    // A restart sets the distance back to zero but does not start the count, so a second later it
    // is still 0.
    distance.RestartDistanceManager(1);
    RunSeconds(1);
    EXPECT_EQ(distance.CurrentDistanceFull, 0);
}

TEST_F(PatternsTest, ASecondInitialisationOfTheDistanceDoesNotCountTwice) {
    auto& distance = Spawn<QXDistanceManager>();
    distance.InitializationDistanceManager(1);
    distance.InitializationDistanceManager(1);
    distance.StartDistanceManager();
    RunSeconds(0.5f);
    // The first frame after the start adds nothing, hence the frame taken off. Two counts running
    // side by side would give about 1.
    EXPECT_NEAR(distance.CurrentDistanceFull, 0.5f - Time::kFrame, 1e-3f);
}

}  // namespace
}  // namespace corvallen
