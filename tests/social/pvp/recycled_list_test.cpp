#include "social/pvp/recycled_list.h"

#include <numeric>

#include "support/engine_test.h"

namespace corvallen {
namespace {

struct NumberRow : Component {
    int number = -1;
};

class NumberList : public RecycledListOf<NumberRow, int> {
public:
    using RecycledList::HandleDrag;
    using RecycledListOf::RecycledListOf;

    int fills = 0;

private:
    void Fill(Row& row, const int& number, int) override {
        row.number = number;
        ++fills;
    }
};

/// A view of five rows of 100.
class RecycledListTest : public EngineTest {
protected:
    RecycledListTest() {
        for (int count = 0; count < m_List.RowsNeeded(); ++count) {
            m_List.AddRow(m_List.GetNode().AddChild("Row").Add<NumberRow>());
        }
    }

    void SetLength(int length) {
        m_Numbers.resize(length);
        std::iota(m_Numbers.begin(), m_Numbers.end(), 0);
    }

    /// Every entry that reaches into the view lies at its place, and no row shows anything else.
    void ExpectRowsInPlace() {
        const auto placeOf = [&](int number) {
            return 200 - 100 * (static_cast<float>(number) - m_List.ScrollPointer());
        };
        std::vector<int> shown;
        for (const auto& row : m_List.GetNode().Children()) {
            if (!row->IsActiveSelf()) continue;
            shown.push_back(row->Get<NumberRow>()->number);
            ASSERT_THAT(m_Numbers, testing::Contains(shown.back()));
            ASSERT_NEAR(row->LocalPosition().y, placeOf(shown.back()), 0.01f);
        }
        for (const int number : m_Numbers) {
            if (std::abs(placeOf(number)) >= 300) continue;
            ASSERT_THAT(shown, testing::Contains(number));
        }
    }

    void DragAndWatch(float distance) {
        m_List.HandleDrag({0, distance});
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames(1);
            ExpectRowsInPlace();
        }
    }

    NumberList& m_List = SceneRoot().AddChild("List").Add<NumberList>(Vec2(400, 500), 100.0f);
    std::vector<int> m_Numbers;
};

TEST_F(RecycledListTest, ListsOfAnyLengthShowTheRightEntriesOnTheWayDownAndBack) {
    for (const auto& [length, furthest] : {std::pair{0, 0}, {1, 0}, {5, 0}, {6, 1}, {8, 3}, {200, 195}}) {
        SCOPED_TRACE(length);
        SetLength(length);
        m_List.InitList(m_Numbers);
        ExpectRowsInPlace();

        DragAndWatch(230);
        EXPECT_NEAR(m_List.ScrollPointer(), std::min<float>(2.3f, furthest), 0.001f);
        DragAndWatch(100'000);
        EXPECT_NEAR(m_List.ScrollPointer(), furthest, 0.001f);
        for (const float back : {100.0f, 100.0f, 50.0f, 100'000.0f}) DragAndWatch(-back);
        EXPECT_NEAR(m_List.ScrollPointer(), 0, 0.001f);
    }
}

TEST_F(RecycledListTest, AListThatShrinksIsNeverReadPastItsEnd) {
    SetLength(200);
    m_List.InitList(m_Numbers);
    DragAndWatch(10'000);
    m_List.Bind(m_Numbers);
    EXPECT_NEAR(m_List.ScrollPointer(), 100, 0.001f);

    SetLength(7);
    DragAndWatch(0);
    EXPECT_NEAR(m_List.ScrollPointer(), 2, 0.001f);

    m_List.InitList(m_Numbers);
    EXPECT_EQ(m_List.ScrollPointer(), 0);
}

TEST_F(RecycledListTest, AKeyScrollsFiveRowsASecondAndAListAtRestFillsNothing) {
    SetLength(20);
    m_List.InitList(m_Numbers);
    Input::Post({.type = InputEvent::Type::KeyDown, .key = Key::Up});
    RunFrames(60);
    Input::Post({.type = InputEvent::Type::KeyUp, .key = Key::Up});
    RunFrames(30);
    EXPECT_NEAR(m_List.ScrollPointer(), 5, 0.1f);

    m_List.fills = 0;
    RunFrames(30);
    EXPECT_EQ(m_List.fills, 0);
}

}  // namespace
}  // namespace corvallen
