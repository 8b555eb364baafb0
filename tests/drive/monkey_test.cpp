/*
 * Checks that the monkey, which plays the game by itself, fails a run when something is wrong. The
 * tests plant a fault in the stored document, the player's data or the scene, let the monkey play
 * and expect a DriveError that names the fault.
 */
#include "drive/monkey.h"

#include "engine/text/strings.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"
#include "support/game_test.h"

namespace corvallen {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A monkey that notices nothing would pass every run.
class MonkeyTest : public GameTest {
protected:
    MonkeyTest() { Play("include steps/veteran.road"); }

    void ExpectComplaint(const std::string& script, const std::string& message) {
        EXPECT_THAT([&] { Play(script); }, ThrowsMessage<DriveError>(HasSubstr(message)));
    }

    void StoreOnServer(const std::string& document) {
        m_Driver->GetGame().HostedServer()->StoreDocument(Md5Hex(Device::UniqueId()), document);
    }
};

TEST_F(MonkeyTest, NoticesADebtAndASaveThatDoesNotLoad) {
    // The complaint must come even with a count of 0 actions.
    StoreOnServer(R"({"GameJewel": -3})");
    ExpectComplaint("monkey 0", "-3 crystals");
    StoreOnServer(R"({"GameCoin": []})");
    ExpectComplaint("monkey 0", "does not load");
    Managers::UserData()->LuckyCoupon = -1;
    ExpectComplaint("monkey 1", "-1 coupons");
}

TEST_F(MonkeyTest, NoticesAScreenWithoutAWayOut) {
    Handle<Node> trap;
    const auto playTrapped = [&] {
        // Twice the limit leaves room for the trap to be lost and set again.
        for (int actions = 0; actions < 2 * Monkey::kMostActionsAway; ++actions) {
            // In its first few actions there the monkey may still quit.
            if (!trap) {
                // With the other nodes off and only an empty one added, nothing is left to tap.
                for (const auto& child : SceneRoot().Children()) child->SetActive(false);
                trap = &SceneRoot().AddChild("Trap");
            }
            m_Driver->GetMonkey().Play(1);
        }
    };
    EXPECT_THAT(playTrapped, ThrowsMessage<DriveError>(HasSubstr("no way back")));
}

}  // namespace
}  // namespace corvallen
