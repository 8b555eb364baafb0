/*
 * Drives trial components with key presses, typed text and taps on their debug widgets, then
 * checks the lines they log, the labels they fill or the places they move to. The table test
 * handles those that answer a single key; the others first need a loader, a label, platform
 * services or a target. The fixture collects the log and answers web requests with the word
 * "answer", which is why that word turns up in expected lines and addresses.
 */
#include "devtests/trials_test.h"

#include "devtests/file_trials.h"
#include "devtests/game_trials.h"
#include "devtests/language_trials.h"
#include "devtests/motion_trials.h"
#include "devtests/service_trials.h"
#include "devtests/widget_trials.h"
#include "engine/render/label.h"
#include "engine/storage/settings.h"
#include "engine/ui/text_input.h"
#include "foundation/download/ip_getter.h"
#include "foundation/download/qvn_file_save_loader.h"
#include "platform/platform_services.h"

namespace corvallen {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

template <class T>
void Place(Node& node) {
    node.Add<T>();
}

// Builds the input with its node off, so that the script already has m_Input when it wakes. Value
// and focus come after switching on, so that Enter reaches this input and submits "typed".
void PlaceInput(Node& node) {
    node.SetActive(false);
    auto& input = node.Add<TextInput>(Vec2(100), node.Add<Label>());
    node.Add<scripttest>().m_Input = &input;
    node.SetActive(true);
    input.SetValue("typed");
    input.Focus();
}

TEST_F(TrialsTest, EachLogsItsFinding) {
    const struct {
        void (*place)(Node&);
        Key key;
        // The complete list of lines in order; an empty list means that the trial must log
        // nothing. In the row that sets TimeSecond, 93,780 seconds are 86,400 + 7,200 + 180, hence
        // one day, two hours and three minutes.
        std::vector<testing::Matcher<std::string>> lines;
    } trials[] = {
        {Place<ActionTest>, Key::Z, {"Wtf...HI"}},
        {Place<asdasdsa>, Key::Z, {"0 08 20 00 "}},
        {Place<dottest>, Key::Z, {"3.99"}},
        {Place<versiontest>, Key::Z, {"True"}},
        {Place<kalkal>, Key::Space, {"HI"}},
        {Place<dijkstra_test_code>, Key::Space, {"start: 1 to 2 to "}},
        {Place<ipleadtest>, Key::Space, {"START GETTING IP", "URL GET: answer"}},
        {Place<jsontest>, Key::D, {R"(tojson: {"items":[1,2,3,4,5]} root: [1,2,3,4,5]})"}},
        {Place<jsontest>, Key::A, {"hi: [1,23,4,5,6]"}},
        {Place<jsontest>, Key::S, {R"(BODY: {"user":dumb,"HUHU":2})"}},
        {[](Node& node) { node.Add<jsontest>().TimeSecond = 93'780; }, Key::T, {"D: 01 H: 02 M: 03"}},
        {Place<mathlooptest>, Key::Space, {StartsWith("Time SPEND: ")}},
        {Place<gcmtest>, Key::T, {StartsWith("2027-01-1"), "1970-01-01 00:00:00", testing::EndsWith("000")}},
        {[](Node& node) { node.Add<labeltest>().m_Label = &node.Add<Label>(); }, Key::Z, {"M_BALBE: 25"}},
        {PlaceInput, Key::Enter, {"SUBMIT: typed"}},
        {Place<keyboardtest>, Key::Space, {}},
        {Place<smoothmovetriggertest>, Key::Up, {}},
    };
    for (const auto& trial : trials) {
        m_Log.clear();
        Node& node = SceneRoot().AddChild("Trial");
        trial.place(node);
        Press(trial.key);
        EXPECT_THAT(m_Log, testing::ElementsAreArray(trial.lines));
        node.Destroy();
    }
    EXPECT_EQ(jsontest::Parse(), 3);
}

// The sample names no file, so its save and its reload both fail, and say so.
TEST_F(TrialsTest, TheFileSampleReportsItsFailuresAndSurvivesABadBundle) {
    Spawn<QVNFileSaveLoader>();
    auto& sample = Spawn<QVNFileSample>();
    // Tap looks a widget up under DebugGui and uses it without a null check, so frames must run
    // first for the widgets to exist.
    RunFrames(2);
    Tap(sample, "texttosave");
    Write("!");
    Tap(sample, "increase version");
    Tap(sample, "Save Text");
    EXPECT_THAT(m_Log, Contains(fmt::format("Save result: {}", QVNFileSaveLoader::SAVE_FAIL_EXCEPTION)));
    // The version was raised by a tap, but the failed save leaves the loader's own record at 0.
    EXPECT_EQ(QVNFileSaveLoader::Instance()->GetFileInfo("textfile2").FileVersion, 0);
    Press(Key::L);
    EXPECT_THAT(m_Log, Contains(fmt::format("WWW Loading state: {}", QVNFileSaveLoader::LOAD_STATE_LOADFAILED_NOFILE)));
    EXPECT_EQ(QVNFileSaveLoader::Instance()->FileInfoDataPath, "");
    Tap(sample, "Load Any");
    EXPECT_EQ(m_Log.back(), "no collection in the bundle: MONSTER_BIGSLIME");
}

TEST_F(TrialsTest, TheReaderSkipsWhatItCannotRead) {
    auto& reader = Spawn<TXTReader>();
    reader.m_Text = &Spawn<Label>();
    // Only two rows survive: the blank line, the row without a second field and the row whose
    // index is no number are skipped, and the third field of the last row is ignored.
    reader.ParseCSV("1,one\n\n2\nx,y\n3,three,more\n");
    EXPECT_EQ(reader.m_Text->Text(), "\nindex: 1 data: one\nindex: 3 data: three");
    // The Korean character takes three bytes in UTF-8 but must come out as a single question mark.
    reader.ParseXMLFile("<Row><Data>7</Data><Data>배 ship</Data></Row>");
    EXPECT_THAT(reader.m_Text->Text(), testing::EndsWith("index: 7 string: ? ship converted: ? ship"));
}

TEST_F(TrialsTest, TheReaderAsksForTheCountryAndReportsAMissingFile) {
    Spawn<QVNFileSaveLoader>();
    auto& reader = Spawn<TXTReader>();
    reader.m_Text = &Spawn<Label>();
    // Returns the name of the method asked for, so the label and the log show which platform call
    // was made.
    reader.m_CallStatic = [](std::string_view, std::string_view method) { return std::string(method); };
    RunFrames(2);
    Tap(reader, "Load");
    EXPECT_THAT(reader.m_Text->Text(), StartsWith("\nEnglish\ngetUserCountry\n"));
    EXPECT_THAT(reader.m_Text->Text(), testing::ContainsRegex("loading failed path: .*/CSVTest.csv$"));
    EXPECT_THAT(m_Log, testing::IsSupersetOf({"English", "getUserCountry"}));
}

TEST_F(TrialsTest, TheAdIsShownAndTheServerDiscovered) {
    const PlatformServices services{Settings{}};
    auto& ad = Spawn<TestInterstitialAd>();
    auto& discovery = Spawn<IPGetter>();
    Spawn<IPGetterTestScript>().m_IPGetter = &discovery;
    RunFrames(2);
    Tap(ad, "Interstitial Ad");
    EXPECT_EQ(services.Offerwall.UserName, "tester");
    EXPECT_EQ(services.Offerwall.InterstitialsShown, 1);
    Press(Key::R);
    EXPECT_EQ(discovery.ServerIP(), "http://answer/");
}

TEST_F(TrialsTest, HalfTypedNumbersKeepTheirLastGoodValue) {
    auto& push = Spawn<gcmtest>();
    RunFrames(2);
    for (const char* field : {"time", "requestcode"}) {
        // The tap gives the field the focus. The 2 leaves a valid number behind, and the x then
        // makes the text unreadable as one.
        Tap(push, field);
        Write("2");
        Write("x");
    }
    Tap(push, "Send GCM");
    // The 2 was appended to a 1 that the field already held, and the x changed nothing.
    EXPECT_EQ(push.requestcode, 12);
    EXPECT_THAT(m_Log, Contains("Actual milli: 2000"));
}

TEST_F(TrialsTest, TheSwingArcsToTheOppositeHeight) {
    Node& swung = SceneRoot().AddChild("Swung", Vec2(5, 100));
    Spawn<animationtest>().object1 = &swung;
    Press(Key::Space);
    // Press has already run 5 frames, so this makes 16. At that moment the swing is level, halfway
    // between heights 100 and -100, and 30 units out to the side.
    RunFrames(11);
    EXPECT_NEAR(swung.Position().x, 35, 0.01f);
    EXPECT_NEAR(swung.Position().y, 0, 0.01f);
    RunSeconds(1);
    EXPECT_EQ(swung.Position(), Vec3(5, -100, 0));
}

TEST_F(TrialsTest, TheChaserReachesItsTargetAndStopsWhenThatIsGone) {
    auto& chaser = Spawn<movefolow>();
    chaser.m_Target = SceneRoot().AddChild("Target", Vec2(3, 4));
    RunSeconds(1);
    EXPECT_LT(glm::distance(chaser.Position(), Vec3(3, 4, 0)), 0.3f);
    chaser.m_Target->Destroy();
    // Taken after the target is destroyed and before another frame runs, so a single further step
    // would show.
    const Vec3 place = chaser.Position();
    RunFrames(5);
    EXPECT_EQ(chaser.Position(), place);
}

}  // namespace
}  // namespace corvallen
