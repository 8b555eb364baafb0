#include "social/pvp/recycled_list.h"

#include <numeric>

#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace corvallen {
namespace {

using Type = InputEvent::Type;

struct NumberRow : Component {
    int number = -1;
};

class NumberList : public RecycledListOf<NumberRow, int> {
public:
    using RecycledListOf::RecycledListOf;

    int fills = 0;

private:
    void Fill(Row& row, const int& number, int) override {
        row.number = number;
        ++fills;
    }
};

/// A view of five rows of 100 in the middle of the screen, the top row's middle at 200.
class RecycledListTest : public EngineTest {
protected:
    static constexpr float kRowHeight = 100;

    RecycledListTest() {
        m_List.m_StartYPos = 200;
        for (int count = 0; count < RecycledList::RowsToCover(500, kRowHeight); ++count) {
            Node& row = m_List.GetNode().AddChild("Row");
            row.SetActive(false);
            m_List.AddRow(row.Add<NumberRow>());
        }
    }

    void SetLength(int length) {
        m_Numbers.resize(length);
        std::iota(m_Numbers.begin(), m_Numbers.end(), 0);
    }

    /// Every entry that reaches into the view lies at its place, and no row in the view shows anything else.
    void ExpectRowsInPlace() {
        const auto placeOf = [&](int number) {
            return 200 - kRowHeight * (static_cast<float>(number) - m_List.ScrollPointer());
        };
        // A row at the place above the top lies wholly outside the view.
        const auto inView = [](float y) { return std::abs(y) < 299.99f; };
        std::vector<int> shown;
        for (const auto& row : m_List.GetNode().Children()) {
            if (!row->IsActiveSelf() || !inView(row->LocalPosition().y)) continue;
            shown.push_back(row->Get<NumberRow>()->number);
            ASSERT_THAT(m_Numbers, testing::Contains(shown.back()));
            ASSERT_NEAR(row->LocalPosition().y, placeOf(shown.back()), 0.01f);
        }
        for (const int number : m_Numbers) {
            if (!inView(placeOf(number))) continue;
            ASSERT_THAT(shown, testing::Contains(number));
        }
    }

    void Point(Type type, Vec2 at) {
        Input::Post({.type = type, .point = Canvas::ToScreen({at, 0})});
        RunFrames();
        ExpectRowsInPlace();
    }
    /// A finger that goes up by `distance` screen points on the list, at most 100 a frame, and then lets the rows
    /// glide.
    void Drag(float distance) {
        Vec2 at{0, -200};
        Point(Type::PointerDown, at);
        for (float left = distance; left != 0;) {
            const float step = std::clamp(left, -100.0f, 100.0f);
            at.y += step;
            left -= step;
            Point(Type::PointerMove, at);
        }
        Point(Type::PointerUp, at);
        Glide();
    }
    void Glide() {
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames(1);
            ExpectRowsInPlace();
        }
    }

    Node& m_Ui = Spawn<Canvas>().GetNode();
    NumberList& m_List = m_Ui.AddChild("List").Add<NumberList>(Vec2(400, 500), kRowHeight);
    std::vector<int> m_Numbers;
};

TEST_F(RecycledListTest, ADragOfTwoHundredPointsGoesARowOnListsOfAnyLength) {
    for (const auto& [length, furthest] : {std::pair{0, 0}, {1, 0}, {5, 0}, {6, 1}, {8, 3}, {20, 15}, {200, 195}}) {
        SCOPED_TRACE(length);
        SetLength(length);
        m_List.InitList(m_Numbers);
        EXPECT_EQ(m_List.m_UIMaxCount, 7);
        EXPECT_EQ(m_List.m_MaxScrollPointer, furthest);
        Glide();

        Drag(460);
        EXPECT_NEAR(m_List.ScrollPointer(), std::min<float>(2.3f, furthest), 0.001f);
        Drag(-400);
        EXPECT_NEAR(m_List.ScrollPointer(), std::max(0.0f, std::min<float>(2.3f, furthest) - 2), 0.001f);
        // The way to the end goes by whole rounds of rows in a frame, and back again.
        m_List.m_DestScrollPointer = 100'000;
        Glide();
        EXPECT_NEAR(m_List.ScrollPointer(), furthest, 0.001f);
        m_List.m_DestScrollPointer = -100'000;
        Glide();
        EXPECT_NEAR(m_List.ScrollPointer(), 0, 0.001f);
    }
}

TEST_F(RecycledListTest, RowsStandAtTheirPlacesFromTheTopAndOnlyThoseInTheBandAreDrawn) {
    SetLength(20);
    m_List.InitList(m_Numbers);
    m_List.m_CurScrollPointer = m_List.m_DestScrollPointer = 2.3f;
    m_List.UpdateUIInfo();
    RunFrames();

    // Nine rows: row 2 at -0.3 shows entry 2, row 0 has gone round to 6.7 with entry 9, and row 1 at 7.7 lies beyond
    // the last place that is drawn, 7.
    const auto row = [&](int index) -> const Node& { return *m_List.GetNode().Children()[index]; };
    EXPECT_FALSE(row(1).IsActiveSelf());
    for (const auto& [index, place, number] : {std::tuple{2, -0.3f, 2}, {3, 0.7f, 3}, {8, 5.7f, 8}, {0, 6.7f, 9}}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(row(index).IsActiveSelf());
        EXPECT_NEAR(row(index).LocalPosition().y, 200 - place * kRowHeight, 0.01f);
        EXPECT_EQ(row(index).Get<NumberRow>()->number, number);
    }
}

TEST_F(RecycledListTest, ABoundListIsClampedInTheNextFrameAndAListAtRestFillsNothing) {
    SetLength(200);
    m_List.InitList(m_Numbers);
    m_List.m_DestScrollPointer = 100;
    Glide();
    m_List.fills = 0;
    RunFrames(30);
    EXPECT_EQ(m_List.fills, 0) << "a list at rest fills nothing";

    // Bound again to a shorter list, it keeps its pointer, and the frame step brings it within the list.
    SetLength(7);
    m_List.Bind(m_Numbers);
    EXPECT_EQ(m_List.ScrollPointer(), 100);
    EXPECT_EQ(m_List.m_MaxScrollPointer, 2);
    Glide();
    EXPECT_NEAR(m_List.ScrollPointer(), 2, 0.001f);

    // Shorter than the band, it is filled again in every frame; an init starts at the top.
    m_List.fills = 0;
    RunFrames(2);
    EXPECT_EQ(m_List.fills, 2 * 5);
    m_List.InitList(m_Numbers);
    EXPECT_EQ(m_List.ScrollPointer(), 0);
}

TEST_F(RecycledListTest, AStepBackFromAWholeRowShowsTheEntryAboveAtTheTop) {
    SetLength(200);
    m_List.InitList(m_Numbers);
    Point(Type::PointerMove, {0, 0});
    for (const float notches : {-3.0f, 1.0f, -20.0f, 9.0f}) {
        SCOPED_TRACE(notches);
        Input::Post({.type = Type::Wheel, .wheel = notches});
        Glide();
        Glide();
    }
    EXPECT_EQ(m_List.ScrollPointer(), 13);
}

TEST_F(RecycledListTest, UpWinsOverDownAndMovesFiveRowsASecond) {
    SetLength(20);
    m_List.InitList(m_Numbers);
    Input::Post({.type = Type::KeyDown, .key = Key::Up});
    Input::Post({.type = Type::KeyDown, .key = Key::Down});
    RunSeconds(1);
    EXPECT_NEAR(m_List.m_DestScrollPointer, 5, 0.01f);
    Input::Post({.type = Type::KeyUp, .key = Key::Up});
    RunSeconds(0.5f);
    EXPECT_NEAR(m_List.m_DestScrollPointer, 2.5f, 0.01f);
}

}  // namespace
}  // namespace corvallen
