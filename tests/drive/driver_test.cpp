#include <algorithm>
#include <filesystem>

#include "app/game.h"
#include "engine/anim/tween.h"
#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "support/game_test.h"

namespace corvallen {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DriverTest : public GameTest {
protected:
    DriverTest() {
        m_Ui.Add<Canvas>();
        Label& label = m_Ui.AddChild("Result").Add<Label>();
        m_Ui.AddChild("Fire").Add<Button>(Vec2{100, 40}).OnClick([&label] { label.SetText("[ff0000]발사 Fired"); });
    }

    void ExpectFailure(const std::string& script, const std::string& message) {
        EXPECT_THAT([&] { Play(script); }, ThrowsMessage<DriveError>(HasSubstr(message)));
    }

    Node& m_Ui = SceneRoot().AddChild("Bench");
};

TEST_F(DriverTest, ARoadTapsWhatAPlayerCouldAndNamesTheLineThatFails) {
    Node& blocker = m_Ui.AddChild("Blocker");
    blocker.Add<TouchArea>(kScreenSize);
    EXPECT_THAT(Driver::WhyNotTappable("Fire"), HasSubstr("Fire is covered"));

    blocker.SetActive(false);
    Play("gone Blocker\ntap Bench/Fire\nexpect 없음 | Fired");
    EXPECT_THAT(Driver::Dump(), HasSubstr(R"("labels":["발사 Fired"],"buttons":["Fire"])"));

    ExpectFailure("await Blocker 0.1", "did not show");
    ExpectFailure("fly away", "no such command");
    ExpectFailure("expect Missed |", "an empty text");
    // These wait in vain, while the game goes on to its next scenes.
    ExpectFailure("expect Missed", "no label");
    ExpectFailure("# a comment\ntap Bench/Blocker", "test:2: tap Bench/Blocker: no shown button");
    ExpectFailure("tap ire", "no shown button");
    Device::Quit();
    ExpectFailure("tap Fire", "has quit");
}

TEST_F(DriverTest, ATapWaitsForItsButtonAndSettlingForTheTweens) {
    Node& fire = *m_Ui.Find("Fire");
    const Vec2 below{0, -1000};
    fire.SetLocalPosition({below, 0});
    fire.Add<TweenPosition>(below, Vec2{0, 0}, TweenTiming{.duration = 1, .ease = Ease::Out}).Play();
    EXPECT_THAT(Driver::WhyNotTappable("Fire"), HasSubstr("covered or off screen"));

    const double start = m_Clock->Now();
    Play("tap Fire\nexpect Fired");
    // An ease that ends softly comes to rest a little before its end.
    EXPECT_GT(m_Clock->Now() - start, 0.7);

    fire.Get<Button>()->SetInteractable(false);
    EXPECT_THAT(Driver::WhyNotTappable("Fire"), HasSubstr("does not answer"));
}

// Short enough to end well before the splash gives way to the next scene, which would take the tween with it.
TEST_F(DriverTest, SettlingWaitsForTheTweensToEnd) {
    TweenPosition& slide =
        m_Ui.Find("Fire")->Add<TweenPosition>(Vec2{0, -1000}, Vec2{0, 0}, TweenTiming{.duration = 0.5f});
    slide.Play();
    const double start = m_Clock->Now();
    Play("settle");
    EXPECT_FALSE(slide.IsPlaying());
    EXPECT_GT(m_Clock->Now() - start, 0.4);
}

/// Every file under the folder, with its size and the time it was last written.
std::vector<std::string> Listing(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto written = entry.last_write_time().time_since_epoch().count();
        files.push_back(
            fmt::format("{} {} {}", entry.path().string(), entry.is_regular_file() ? entry.file_size() : 0, written));
    }
    std::ranges::sort(files);
    return files;
}

// Two runs of the game on one folder would write the same files at once: the second leaves it as it found it.
TEST_F(DriverTest, ASecondGameOnTheFolderLeavesItAlone) {
    const std::vector<std::string> before = Listing(m_Profile.Path());
    EXPECT_THAT([&] { Driver second({.game = {.dataDir = m_Profile.Path()}}); },
                ThrowsMessage<FolderInUse>(HasSubstr(m_Profile.Path().string() + " is in use by another game")));
    EXPECT_EQ(Listing(m_Profile.Path()), before);
    EXPECT_THAT(FolderInUse::Notice("ko"), HasSubstr("다른 게임이 사용하고"));

    m_Driver.reset();
    EXPECT_NO_THROW(Start()) << "the folder is free once the first has ended";
}

TEST_F(DriverTest, MissingContentFailsTheRun) {
    m_Ui.AddChild("Picture").Add<Sprite>(Atlases::Ui(), "no_such_picture");
    ExpectFailure("wait 0.1", "no_such_picture");
}

}  // namespace
}  // namespace corvallen
