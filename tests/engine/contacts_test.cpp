/*
 * Checks which colliders are told of a contact, in what order, and which shapes count as touching.
 * Place creates a node whose collider and Toucher share its name; the Toucher writes a line to a
 * common trace for each callback, and Step runs the physics and hands that trace over, leaving it
 * empty. Callbacks can also switch off or destroy nodes in the middle of dispatch. The last test
 * compares the broad phase with a plain check of every pair.
 */
#include "engine/contacts/contacts.h"

#include "engine/core/random.h"
#include "support/engine_test.h"

namespace corvallen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class Toucher : public Component {
public:
    explicit Toucher(Trace& trace) : m_Trace(trace) {}

    std::function<void()> m_OnEnter = [] {};

    void OnContactEnter(Collider& other) override {
        Note(">", other);
        m_OnEnter();
    }
    void OnContactStay(Collider& other) override { Note("=", other); }
    void OnContactExit(Collider& other) override { Note("<", other); }

private:
    // The mark stands between the hearer's node name and the other's layer: "a>b" means that a was
    // told of entering b. Place gives a node's layer the same text as its name.
    void Note(const char* sign, Collider& other) { m_Trace.push_back(GetNode().Name() + sign + other.Layer()); }

    Trace& m_Trace;
};

class ContactsTest : public EngineTest {
protected:
    template <class Shape = CircleCollider, class Size = float>
    Toucher& Place(const std::string& name, Vec3 position, Size size = 1) {
        Node& node = SceneRoot().AddChild(name, position);
        node.SetLayer(name);
        node.Add<Shape>(size);
        return node.Add<Toucher>(m_Trace);
    }

    Trace Step() {
        RunSteps();
        return std::exchange(m_Trace, {});
    }

    Trace m_Trace;
};

TEST_F(ContactsTest, BothSidesHearEnterStayAndExit) {
    Place("a", {0, 0, 0});
    // Two circles of radius 1 touch while their centres are less than 2 apart, so 1.5 meets and
    // the later 2.1 does not. The depth of 9 plays no part for circles.
    Toucher& b = Place("b", {1.5f, 0, 9});
    EXPECT_THAT(Step(), ElementsAre("a>b", "b>a"));
    EXPECT_THAT(Step(), ElementsAre("a=b", "b=a"));
    b.SetPosition({2.1f, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("a<b", "b<a"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(ContactsTest, AColliderSwitchedOffDuringDispatchMeetsNobodyElse) {
    Toucher& bullet = Place("bullet", {0, 0, 0});
    Place("a", {1.5f, 0, 0});
    Place("b", {-1.5f, 0, 0});
    bullet.m_OnEnter = [&] { bullet.GetNode().Get<Collider>()->SetEnabled(false); };
    // The other side of the contact in progress is still told, but b, which overlaps the bullet as
    // well, is not.
    EXPECT_THAT(Step(), ElementsAre("bullet>a", "a>bullet"));
    EXPECT_THAT(Step(), ElementsAre("bullet<a", "a<bullet"));
}

TEST_F(ContactsTest, AReusedNodeEntersAfreshAndADestroyedOneIsForgotten) {
    Toucher& a = Place("a", {0, 0, 0});
    Toucher& b = Place("b", {1, 0, 0});
    Step();
    b.SetActive(false);
    b.SetActive(true);
    a.m_OnEnter = [&] { b.GetNode().Destroy(); };
    // Being off and on between two steps ends the old contact, so a hears an exit and a new entry.
    // That entry destroys b, which therefore hears none itself.
    EXPECT_THAT(Step(), ElementsAre("a<b", "a>b"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(ContactsTest, ABulletThatDestroysItselfStillHits) {
    Toucher& bullet = Place("bullet", {0, 0, 0});
    Place("a", {1, 0, 0});
    bullet.m_OnEnter = [&] { bullet.GetNode().Destroy(); };
    EXPECT_THAT(Step(), ElementsAre("bullet>a", "a>bullet"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(ContactsTest, ShapesFollowTurnScaleDepthAndLayers) {
    Node& hull = Place<BoxCollider2D>("hull", {0, 0, 0}, Vec2{1, 4}).GetNode();
    // The hull reaches 0.5 to the side, far short of the shot. Turned by 90 degrees and scaled by
    // 1.5, its length of 4 reaches 3 and covers 2.5.
    Place("shot", {2.5f, 0, 0}, 0.1f);
    Place<BoxCollider3D>("block", {0, 0, 0}, Vec3{2, 2, 2});
    // The block's nearest edge is at 1, 1 in x and z. From 1.8 the gap is 0.8 both ways, about
    // 1.13 and beyond the radius of 1; from 1.6 it is about 0.85.
    Toucher& ball = Place<SphereCollider>("ball", {1.8f, 0, 1.8f}, 1.0f);
    Contacts::IgnoreBetween("ghost", "hull");
    Place("ghost", {0, 0, 0}, 0.1f);
    EXPECT_THAT(Step(), IsEmpty());

    hull.SetLocalAngle(90);
    hull.SetLocalScale(1.5f);
    ball.SetPosition({1.6f, 0, 1.6f});
    EXPECT_THAT(Step(), ElementsAre("hull>shot", "shot>hull", "block>ball", "ball>block"));
}

TEST(BroadPhaseTest, FindsWhatComparingEveryPairFinds) {
    RandomStream random(7);
    std::vector<BroadPhase::Entry> entries;
    for (int i = 0; i < 300; ++i) {
        const Vec2 size(random.Range(0.0f, i % 20 == 0 ? 30.0f : 3.0f));
        entries.push_back({Rect::Around({random.Range(-30.0f, 30.0f), random.Range(-30.0f, 30.0f)}, size), 1, 1});
    }
    std::vector<BroadPhase::IndexPair> expected;
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        for (std::uint32_t j = i + 1; j < entries.size(); ++j) {
            const Rect &a = entries[i].bounds, &b = entries[j].bounds;
            // Two boxes overlap if b's lower corner lies within a, extended downwards by b's size.
            // On one axis, a from 0 to 2 and b from 1 to 4 give the range -3 to 2, which contains
            // 1.
            if (Rect{a.min - b.Size(), a.max}.Contains(b.min)) expected.emplace_back(i, j);
        }
    }
    BroadPhase broadPhase;
    auto found = broadPhase.FindPairs(entries);
    // Only the found pairs need sorting, as the loops above produce theirs in order. Equality also
    // demands the lower index first and no pair twice.
    std::ranges::sort(found);
    EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace corvallen
