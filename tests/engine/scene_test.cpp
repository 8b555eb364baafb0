/*
 * Checks the life of nodes and components: when their hooks run, how scenes replace each other,
 * how transforms compose, and when listeners are dropped. Probes append each hook to one shared
 * trace, and a test runs frames, then takes the trace and compares it as a whole, so order counts
 * as much as content. TakeTrace empties the trace, which lets a test discard its setup before the
 * part it looks at.
 */
#include <map>

#include "support/engine_test.h"

namespace corvallen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// Writes down its hooks.
class Probe : public Component {
public:
    Probe(Trace& trace, std::string name) : m_Trace(trace), m_Name(std::move(name)) {}

    // Has an effect only if set before the hook runs. The tests set it while a scene or view is
    // still being built, as creation hooks come after the builder returns.
    std::function<void()> m_WhenCreated = [] {};
    std::function<void()> m_EachFrame = [] {};
    using Component::SetResting;

private:
    void Note(const char* hook) { m_Trace.push_back(m_Name + " " + hook); }
    void OnCreate() override {
        Note("create");
        m_WhenCreated();
    }
    void OnShow() override { Note("show"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override {
        Note("frame");
        m_EachFrame();
    }
    void OnDestroy() override { Note("destroy"); }

    Trace& m_Trace;
    std::string m_Name;
};

/// Takes the place of the scene's one as it is created, as a scene's root component does.
class Registry : public Component, public SceneSingleton<Registry> {
    void OnCreate() override { CacheInstance(*this); }
};

/// Notes which of its two methods was called, with what.
class Tally : public Component {
public:
    void First(int value) { calls.push_back("first " + std::to_string(value)); }
    void Second(int value) { calls.push_back("second " + std::to_string(value)); }

    std::vector<std::string> calls;
};

class SceneTest : public EngineTest {
protected:
    // Probes write "destroy" into m_Trace when the engine goes. Members of this class are
    // destroyed before those of the base, so without this the engine would outlive the trace and
    // its probes would write into freed memory.
    ~SceneTest() override { m_Engine.reset(); }

    Probe& AddProbe(Node& parent, const std::string& name) { return parent.AddChild(name).Add<Probe>(m_Trace, name); }
    Trace TakeTrace() { return std::exchange(m_Trace, {}); }

    Trace m_Trace;
};

TEST_F(SceneTest, ALoadWaitsForTheFrameEndThenReplacesAllButWhatIsKept) {
    const auto first = [&](Node& root) {
        AddProbe(root, "old");
        Probe& kept = AddProbe(root, "kept");
        kept.m_WhenCreated = [&kept] { kept.GetNode().KeepAcrossScenes(); };
    };
    const auto second = [&](Node& root) {
        AddProbe(AddProbe(root, "a").GetNode(), "b");
        AddProbe(root, "hidden").SetActive(false);
    };
    Restart({{"First", first}, {"Second", second}});
    Scenes::Load(0);
    RunFrames(2);
    TakeTrace();

    Scenes::Load("Second");
    EXPECT_EQ(Scenes::CurrentName(), "First");
    // The first frame still runs on the old scene and the load follows at its end; the second is
    // the new scene's first. The kept probe is neither destroyed nor created again and stays ahead
    // of the newcomers. Parents come before children, and the hidden probe gets no hook, not even
    // its creation.
    RunFrames(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("old frame", "kept frame", "old destroy", "a create", "a show", "b create",
                                         "b show", "a first", "b first", "kept frame", "a frame", "b frame"));
}

TEST_F(SceneTest, ASingletonThatCachesItselfWhenCreatedStaysTheOneUntilItIsDestroyed) {
    const auto build = [](Node& root) -> Registry& { return root.Add<Registry>(); };
    Registry& first = Instantiate<Registry>(build);
    first.SetActive(false);
    Registry& second = Instantiate<Registry>(build);
    EXPECT_EQ(Registry::Instance(), &first) << "a lookup would pass over the hidden one";

    first.GetNode().Destroy();
    // The destroyed one gives up its place at once, without a frame in between.
    EXPECT_EQ(Registry::Instance(), &second);
}

TEST_F(SceneTest, AViewThatHidesItselfWhenCreatedLeavesItsChildrenDormant) {
    Probe& view = Instantiate<Probe>([&](Node& root) -> Probe& {
        Probe& probe = root.Add<Probe>(m_Trace, "view");
        // Hides the view before its children have been created, so they get no hooks until it is
        // shown. The view itself has then been created already and just gets its "show".
        probe.m_WhenCreated = [&probe] { probe.SetActive(false); };
        AddProbe(root, "child");
        return probe;
    });
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("view create"));

    view.SetActive(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("view show", "child create", "child show"));
}

TEST_F(SceneTest, ANodeDestroyedDuringTheFrameGetsNoMoreHooksAndItsHandlesAreEmpty) {
    Probe& killer = AddProbe(SceneRoot(), "killer");
    Probe& victim = AddProbe(SceneRoot(), "victim");
    const Handle<Probe> component(victim);
    const Handle<Node> child(victim.GetNode().AddChild("child"));
    RunFrames();
    TakeTrace();

    // This function lives in the killer itself and goes on after destroying it, so the memory must
    // last until the hook returns. The handles, however, are empty at once, the child's too, since
    // it goes with its parent.
    killer.m_EachFrame = [&] {
        victim.GetNode().Destroy();
        killer.GetNode().Destroy();
        EXPECT_FALSE(component || child);
    };
    RunFrames(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("killer frame", "victim destroy", "killer destroy"));
    EXPECT_THAT(SceneRoot().Children(), IsEmpty());
}

// The gaps that leaving components leave close during the round, so this also shows that every component's place in
// the list is still its own afterwards: leaving, resting and waking reach the right one.
TEST_F(SceneTest, FrameHooksKeepTheOrderOfShowingWhileOthersLeaveRestAndJoinDuringTheRound) {
    std::map<std::string, Probe*> probes;
    for (const char* name : {"a", "b", "c", "d", "e"}) probes[name] = &AddProbe(SceneRoot(), name);
    const auto frames = [&] {
        Trace names;
        for (const std::string& entry : TakeTrace()) {
            if (entry.ends_with(" frame")) names.push_back(entry.substr(0, entry.find(' ')));
        }
        return names;
    };
    RunFrames();
    EXPECT_THAT(frames(), ElementsAre("a", "b", "c", "d", "e"));

    probes["a"]->m_EachFrame = [&] {
        probes["b"]->SetActive(false);
        probes["d"]->SetResting(Hook::Frame, true);
        // A component that joins during a round gets its first frame hook in the next one.
        probes["f"] = &AddProbe(SceneRoot(), "f");
    };
    RunFrames();
    EXPECT_THAT(frames(), ElementsAre("a", "c", "e"));
    // Cleared so that the next round does not add another probe.
    probes["a"]->m_EachFrame = [] {};
    RunFrames();
    EXPECT_THAT(frames(), ElementsAre("a", "c", "e", "f"));

    // Resting keeps a component's place while hiding gives it up: d returns between c and f, but b
    // goes to the end. In the same round c hides e before its turn, which leaves a, c, d, f, b.
    probes["d"]->SetResting(Hook::Frame, false);
    probes["b"]->SetActive(true);
    probes["c"]->m_EachFrame = [&] { probes["e"]->SetActive(false); };
    RunFrames();
    EXPECT_THAT(frames(), ElementsAre("a", "c", "d", "f", "b"));
    probes["c"]->m_EachFrame = [] {};

    // A component that rests while hidden still rests when it is shown again.
    probes["f"]->SetResting(Hook::Frame, true);
    probes["f"]->SetActive(false);
    probes["f"]->SetActive(true);
    probes["e"]->SetActive(true);
    RunFrames();
    EXPECT_THAT(frames(), ElementsAre("a", "c", "d", "b", "e"));
}

TEST_F(SceneTest, TransformsComposeAndReparentingKeepsThePlace) {
    Node& ship = SceneRoot().AddChild("Ship", Vec3{10, 0, 7});
    Node& muzzle = ship.AddChild("Muzzle", Vec3{0, 1, -1});
    EXPECT_EQ(muzzle.Position(), Vec3(10, 1, 6));

    ship.SetLocalAngle(90);
    ship.SetLocalScale(2);
    // The offset (0, 1) turned by 90 degrees is (-1, 0), doubled (-2, 0), which puts x at 10 - 2 =
    // 8. Depth is not scaled: 7 - 1 stays 6.
    EXPECT_LT(glm::distance(muzzle.Position(), Vec3(8, 0, 6)), 1e-5f);
    EXPECT_LT(glm::distance(muzzle.Up(), kLeft), 1e-5f);

    muzzle.SetParent(nullptr);
    // Without a parent, local and world are the same, so the old world place must now be the local
    // one.
    EXPECT_LT(glm::distance(muzzle.LocalPosition(), Vec3(8, 0, 6)), 1e-5f);
    EXPECT_FLOAT_EQ(muzzle.LocalAngle(), 90);
}

TEST_F(SceneTest, AListenerMayReplaceItselfAndDiesWithItsOwner) {
    Node& owner = SceneRoot().AddChild("Owner");
    Slot<int> slot;
    // The listener replaces itself and then still reads its captured name, so the slot must keep
    // the running function until it returns. At 64 characters the name normally lies on the heap,
    // where reading it after release would show up under a memory checker.
    slot.Set(owner, [&, name = std::string(64, 'x')](int) {
        slot.Set(owner, [&](int value) { m_Trace.push_back(std::to_string(value)); });
        m_Trace.push_back(name.substr(0, 1));
    });
    slot(1);
    slot(2);

    Signal<> signal;
    signal.Add(owner, [&] {
        // A call goes through the listeners it started with: "second" still runs although it was
        // cleared, and "late" waits for the next call.
        signal.Clear();
        signal.Add(owner, [&] { m_Trace.push_back("late"); });
    });
    signal.Add([&] { m_Trace.push_back("second"); });
    signal();
    signal();

    owner.Destroy();
    slot(3);
    signal();
    EXPECT_THAT(TakeTrace(), ElementsAre("x", "2", "second", "late"));
}

TEST_F(SceneTest, ASlotGivesUpOnlyTheListenerOfTheOwnerThatRemovesIt) {
    Node& owner = SceneRoot().AddChild("Owner");
    Node& other = SceneRoot().AddChild("Other");
    Slot<int> slot;
    slot.Set(owner, [&](int value) { m_Trace.push_back(std::to_string(value)); });
    // Another owner's removal changes nothing, so the call after it still arrives.
    slot.Remove(other);
    slot(1);
    slot.Remove(owner);
    slot(2);
    EXPECT_FALSE(slot);
    EXPECT_THAT(TakeTrace(), ElementsAre("1"));
}

TEST_F(SceneTest, ASignalDropsTheListenersOfOneOwnerFromTheNextCall) {
    Node& kept = SceneRoot().AddChild("Kept");
    Node& dropped = SceneRoot().AddChild("Dropped");
    Signal<> signal;
    signal.Add(dropped, [&] {
        m_Trace.push_back("dropped");
        // Removing oneself during the call must not make the next listener miss its turn.
        signal.Remove(dropped);
    });
    signal.Add(kept, [&] { m_Trace.push_back("kept"); });
    signal();
    signal();
    EXPECT_THAT(TakeTrace(), ElementsAre("dropped", "kept", "kept"));
}

TEST_F(SceneTest, ACombinedSignalHoldsEachOwnersMethodOnce) {
    Tally& tally = Spawn<Tally>();
    Tally& other = Spawn<Tally>();
    CombinedSignal<int> signal;
    signal.Add(tally, &Tally::First);
    // The same owner and method again are not added twice, while another method or another owner
    // counts as a separate listener. Removal works by the same pair, so Second stays and so does
    // the other tally's First.
    signal.Add(tally, &Tally::First);
    signal.Add(tally, &Tally::Second);
    signal.Add(other, &Tally::First);
    signal(1);
    signal.Remove(tally, &Tally::First);
    signal(2);
    EXPECT_THAT(tally.calls, ElementsAre("first 1", "second 1", "second 2"));
    EXPECT_THAT(other.calls, ElementsAre("first 1", "first 2"));
}

}  // namespace
}  // namespace corvallen
