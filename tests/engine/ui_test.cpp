/*
 * Drives the UI with posted input events and compares what the touched areas report. Listeners
 * append short marks to one shared log, so a single string shows which events came, in which order
 * and how often. The helpers turn canvas positions into screen points, post one event at a time
 * and run frames before they return. Taking the log also empties it, so each comparison covers
 * just the steps since the last one. Areas are centred on their position: one of size 100 at the
 * origin reaches 50 units each way.
 */
#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_events.h"
#include "support/engine_test.h"

namespace corvallen {
namespace {

using Type = InputEvent::Type;

class UiTest : public EngineTest {
protected:
    /// An area that writes what happens to it into the log: + pressed, - released, ! clicked.
    template <class T = Button>
    T& AddArea(Node& parent, const std::string& name, Vec2 position = {0, 0}, Vec2 size = {100, 100}) {
        // The listeners outlive this call, so they hold their own copy of the name.
        T& area = parent.AddChild(name, position).Add<T>(size);
        area.Pressed.Add([this, name] { m_Log += name + '+'; });
        area.Released.Add([this, name] { m_Log += name + '-'; });
        area.Clicked.Add([this, name] { m_Log += name + '!'; });
        return area;
    }

    /// Ten rows, 50 high, named 0 to 9, in a window 200 high.
    ScrollView& AddList() {
        auto& view = ScrollView::Build(m_Ui, "List", {0, 0}, {200, 200});
        for (int row = 0; row < 10; ++row) {
            auto& button = AddArea(view.Content(), std::to_string(row), {0, 0}, {200, 50});
            button.GetNode().Add<Sprite>(Atlases::Ui(), "white").SetSize({200, 50});
        }
        // The grid comes after the rows it has to place, and the frames let it do so. Ten rows of
        // 50 make 500 units in a window of 200, which leaves 300 to scroll.
        view.Content().Add<Grid>(Vec2(200, 50));
        RunFrames();
        return view;
    }

    // Frames run after each event, so a press, its moves and its release are handled as separate
    // steps.
    void Send(InputEvent event) {
        Input::Post(std::move(event));
        RunFrames();
    }
    void Point(Type type, Vec2 at) { Send({.type = type, .point = Canvas::ToScreen({at, 0})}); }
    void Stroke(Vec2 from, Vec2 to) {
        Point(Type::PointerDown, from);
        Point(Type::PointerMove, to);
        Point(Type::PointerUp, to);
    }
    void Tap(Vec2 at = {0, 0}) { Stroke(at, at); }
    void Hit(Key key) {
        Send({.type = Type::KeyDown, .key = key});
        Send({.type = Type::KeyUp, .key = key});
    }
    static std::string NameAt(Vec2 at) {
        const TouchArea* area = UiEvents::AreaAt(Canvas::ToScreen({at, 0}));
        return area ? area->GetNode().Name() : "";
    }
    std::string TakeLog() { return std::exchange(m_Log, {}); }

    Node& m_Ui = Spawn<Canvas>().GetNode();
    std::string m_Log;
};

TEST_F(UiTest, TheTopmostAreaAsDrawnTakesThePointer) {
    auto& first = AddArea(m_Ui, "first");
    auto& second = AddArea(m_Ui, "second");
    // Of two siblings in the same place, the one added later is drawn on top and wins.
    EXPECT_EQ(NameAt({0, 0}), "second");
    second.SetEnabled(false);
    EXPECT_EQ(NameAt({0, 0}), "first");

    second.SetEnabled(true);
    // The higher layer lifts first above second, but its 20 by 20 clip reaches just 10 units from
    // the middle: x = 5 still hits first, x = 30 falls through to second.
    first.GetNode().Add<UiLayer>(1);
    first.GetNode().Add<ClipPanel>(Vec2(20, 20));
    EXPECT_EQ(NameAt({5, 5}), "first");
    EXPECT_EQ(NameAt({30, 5}), "second");

    // At scale 0 second has no surface left to hit, and first stays clipped away at x = 30, so
    // nothing is found.
    second.GetNode().SetLocalScale(0);
    EXPECT_EQ(NameAt({30, 5}), "");
}

TEST_F(UiTest, AClickNeedsItsReleaseOnTheAreaAndWorksWhileTimeStands) {
    Time::SetScale(0);
    AddArea(m_Ui, "b");
    AddArea<TouchArea>(m_Ui, "pad", {0, 200});
    // The release at x = 40 is still on b, which reaches to 50, so a Button clicks in spite of the
    // travel.
    Stroke({0, 0}, {40, 0});
    EXPECT_EQ(TakeLog(), "b+b-b!");
    // The area that took the press also gets the release; pad, where the pointer ends, hears
    // nothing.
    Stroke({0, 0}, {0, 200});
    EXPECT_EQ(TakeLog(), "b+b-");
    // A plain TouchArea also limits the travel: (4, 3) is 5 units away and clicks, while 40 units
    // does not, although x = 40 is still on pad.
    Stroke({0, 200}, {4, 203});
    EXPECT_EQ(TakeLog(), "pad+pad-pad!");
    Stroke({0, 200}, {40, 200});
    EXPECT_EQ(TakeLog(), "pad+pad-");
}

TEST_F(UiTest, BlockersAndDisabledButtonsStopTapsAndKeys) {
    AddArea(m_Ui, "b").BindKey(Key::Space);
    Node& popup = m_Ui.AddChild("Popup");
    popup.Add<TouchArea>(kScreenSize);
    Tap();
    Hit(Key::Space);
    popup.Destroy();
    // The disabled button lies over b and shares its key. It must swallow both the tap and the key
    // without reporting them, or b would show up in the log.
    auto& disabled = AddArea(m_Ui, "disabled");
    disabled.BindKey(Key::Space);
    disabled.SetInteractable(false);
    Tap();
    Hit(Key::Space);
    EXPECT_EQ(TakeLog(), "");

    // Once inactive it no longer holds the key back, so Space reaches b.
    disabled.SetActive(false);
    Hit(Key::Space);
    EXPECT_EQ(TakeLog(), "b+b-b!");
}

TEST_F(UiTest, KeysAndThePointerHoldAreasTogether) {
    auto& left = AddArea(m_Ui, "left", {-150, 0});
    left.BindKey(Key::Left);
    left.BindKey(Key::A);
    AddArea(m_Ui, "fire");
    Send({.type = Type::KeyDown, .key = Key::Left});
    // The second key finds left already held and adds no press. The release waits for the last
    // key, so letting go of Key::Left alone logs nothing.
    Send({.type = Type::KeyDown, .key = Key::A});
    Tap();
    Send({.type = Type::KeyUp, .key = Key::Left});
    EXPECT_EQ(TakeLog(), "left+fire+fire-fire!");
    Send({.type = Type::KeyUp, .key = Key::A});
    EXPECT_EQ(TakeLog(), "left-left!");
}

TEST_F(UiTest, AnAreaThatGoesWhileHeldIsReleasedOnceAndNotClicked) {
    auto& button = AddArea(m_Ui, "b");
    Point(Type::PointerDown, {0, 0});
    // The release is sent when the area goes inactive, and the press is forgotten with it: being
    // active again before the pointer lifts brings neither a click nor a second release.
    button.SetActive(false);
    button.SetActive(true);
    Point(Type::PointerUp, {0, 0});
    EXPECT_EQ(TakeLog(), "b+b-");

    // This listener runs after the logging one and destroys the node in the middle of the press;
    // the release must still be logged, once.
    button.Pressed.Add([&] { button.GetNode().Destroy(); });
    Stroke({0, 0}, {20, 0});
    EXPECT_EQ(TakeLog(), "b+b-");
}

TEST_F(UiTest, ADragReachesTheDragTargetWholeAndCancelsTheClick) {
    auto& carousel = AddArea<TouchArea>(m_Ui, "c", {0, 0}, {400, 200});
    AddArea(carousel.GetNode(), "b").m_DragTarget = &carousel;
    float moved = 0;
    carousel.Dragged.Add([&](Vec2 movement) { moved += movement.x; });
    // Three units stay below the drag distance, so b clicks. The drag target hears the press and
    // release too, but gets no click of its own.
    Stroke({0, 0}, {3, 0});
    EXPECT_EQ(TakeLog(), "c+b+c-b-b!");

    Point(Type::PointerDown, {0, 0});
    // Once the drag begins, b is released without a click, before the pointer lifts. The movement
    // made before that point is passed on as well: the total is 30, not 30 less the starting
    // distance.
    for (float x : {6, 12, 30}) Point(Type::PointerMove, {x, 0});
    Point(Type::PointerUp, {30, 0});
    EXPECT_EQ(TakeLog(), "c+b+b-c-");
    EXPECT_FLOAT_EQ(moved, 30);
}

TEST_F(UiTest, AListScrollsCoastsAndComesToRestWithinItsContent) {
    ScrollView& view = AddList();
    EXPECT_EQ(NameAt({0, 95}), "0");
    // Row 4 would lie at y = -120, but the window ends at -100 and clips it.
    EXPECT_EQ(NameAt({0, -120}), "");

    // The press lands on row 3, which spans -50 to -100. Dragging up by 60 of the 300 units gives
    // a progress of 0.2 and cancels the row's click.
    Point(Type::PointerDown, {0, -60});
    Point(Type::PointerMove, {0, 0});
    EXPECT_FLOAT_EQ(view.Progress(), 60.0f / 300);
    Point(Type::PointerUp, {0, 0});
    EXPECT_EQ(TakeLog(), "3+3-");
    // The list was at 0.2 when let go, so passing 0.5 shows that it coasted on.
    RunSeconds(3);
    EXPECT_GT(view.Progress(), 0.5f);

    // This pulls far beyond the end. At rest the last row sits on the window's lower edge: -100
    // plus half of 50 is -75.
    Stroke({0, -90}, {0, 400});
    RunSeconds(2);
    EXPECT_NEAR(view.Content().Find("9")->Position().y, -75, 0.1f);

    // The pointer is put over the list before the wheel turns.
    Point(Type::PointerMove, {0, 0});
    Send({.type = Type::Wheel, .wheel = 100});
    EXPECT_EQ(NameAt({0, 95}), "0");
    // Reveal scrolls no further than needed: row 6 comes in from below and stops at the lower
    // edge, not at the top.
    view.Reveal(*view.Content().Find("6"));
    EXPECT_NEAR(view.Content().Find("6")->Position().y, -75, 0.1f);

    // Two rows of 50 are shorter than the window, so there is nothing left to scroll and the list
    // must return to its top.
    for (int row = 2; row < 10; ++row) view.Content().Children()[row]->SetActive(false);
    RunFrames();
    EXPECT_EQ(NameAt({0, 95}), "0");
}

TEST_F(UiTest, ATableStacksItsShownRowsByTheirHeights) {
    Node& table = m_Ui.AddChild("Table");
    for (float height : {20, 500, 60}) table.AddChild("Row").Add<Sprite>(Atlases::Ui(), "white").SetSize({50, height});
    table.Children()[1]->SetActive(false);
    table.Add<Table>(5).Reposition();
    EXPECT_FLOAT_EQ(table.Children()[0]->LocalPosition().y, -10);
    // The hidden row of 500 takes no room: 20 for the first row, a gap of 5 and half of 60 put
    // this centre at -55.
    EXPECT_FLOAT_EQ(table.Children()[2]->LocalPosition().y, -55);
}

TEST_F(UiTest, AToggleHasFlippedBeforeItsListenersRun) {
    auto& toggle = AddArea<Toggle>(m_Ui, "t");
    toggle.m_OnMark = &m_Ui.AddChild("On");
    toggle.SetOn(false);
    // "on" is logged only if both the passed value and the mark are already on. The flip falls
    // between the release and the logged click.
    toggle.Changed.Add([&](bool on) { m_Log += on && toggle.m_OnMark->IsActiveSelf() ? "on" : "off"; });
    Tap();
    Tap();
    EXPECT_EQ(TakeLog(), "t+t-ont!t+t-offt!");
}

TEST_F(UiTest, ATextInputComposesLimitsAndKeepsKeysToItself) {
    AddArea(m_Ui, "ok", {0, 200}).BindKey(Key::Enter);
    auto& label = m_Ui.AddChild("Text").Add<Label>();
    auto& input = m_Ui.AddChild("Field").Add<TextInput>(Vec2(200, 40), label);
    input.m_Placeholder = "Name";
    input.m_CharacterLimit = 4;
    input.Submitted.Add([&] { m_Log += "submitted " + input.Value(); });
    // Without focus the text is ignored and the placeholder stays.
    Send({.type = Type::Text, .text = "unheard"});
    EXPECT_EQ(label.Text(), "Name");

    Tap();
    // The line break is dropped and the brackets are kept as typed. That makes three characters,
    // so the limit of 4 lets in just the first of the next two.
    Send({.type = Type::Text, .text = "[-]\n"});
    Send({.type = Type::Text, .text = "배들"});
    EXPECT_EQ(label.PlainText(), "[-]배");
    Hit(Key::Backspace);
    // Each composition replaces the one before it, and Enter submits the text with the composition
    // in it. The button bound to Enter must stay silent meanwhile.
    Send({.type = Type::Composition, .text = "ㅎ"});
    Send({.type = Type::Composition, .text = "해"});
    Hit(Key::Enter);
    EXPECT_EQ(TakeLog(), "submitted [-]해");
    EXPECT_FALSE(input.HasFocus());

    Tap();
    Tap({0, -200});
    EXPECT_FALSE(input.HasFocus());
    input.Focus();
    input.SetActive(false);
    EXPECT_FALSE(input.HasFocus());
}

TEST_F(UiTest, TheTouchThatLeavesAnInputPressesWhatLeavingShowsUnderIt) {
    auto& label = m_Ui.AddChild("Text").Add<Label>();
    auto& input = m_Ui.AddChild("Field").Add<TextInput>(Vec2(200, 40), label);
    input.m_SubmitOnLeave = true;
    // This disabled button would take the tap if the area were chosen before the input loses
    // focus. Leaving submits, the listener shows ok on top, and the same touch must then press ok.
    AddArea(m_Ui, "grey", {0, 200}).SetInteractable(false);
    Button& ok = AddArea(m_Ui, "ok", {0, 200});
    ok.SetActive(false);
    input.Submitted.Add([&] { ok.SetActive(true); });

    Tap();
    Send({.type = Type::Text, .text = "name"});
    Tap({0, 200});
    EXPECT_EQ(TakeLog(), "ok+ok-ok!");
}

}  // namespace
}  // namespace corvallen
