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
    ExpectFailure("# a comment\ntap Fire", "test:2: tap Fire: Fire is covered");
    ExpectFailure("expect Fired", "no label");

    blocker.SetActive(false);
    Play("gone Blocker\ntap Bench/Fire\nexpect 없음 | Fired");
    EXPECT_THAT(Driver::Dump(), HasSubstr(R"("labels":["발사 Fired"],"buttons":["Fire"])"));

    ExpectFailure("tap Blocker", "no shown button");
    ExpectFailure("tap ire", "no shown button");
    ExpectFailure("await Blocker 0.1", "did not show");
    ExpectFailure("fly away", "no such command");
    ExpectFailure("expect Missed |", "an empty text");
    Device::Quit();
    ExpectFailure("tap Fire", "has quit");
}

TEST_F(DriverTest, MissingContentFailsTheRun) {
    m_Ui.AddChild("Picture").Add<Sprite>(Atlases::Ui(), "no_such_picture");
    ExpectFailure("wait 0.1", "no_such_picture");
}

}  // namespace
}  // namespace corvallen
