/*
 * Checks the shared alert box and the waiting indicator: their texts, sounds and buttons, and what
 * they report. The fixture builds both over a hidden intro UI and collects in a list the alert
 * types that the box reports. A test loads an alert by its type, answers by a scripted tap or the
 * back key, then looks at that list and at the box.
 */
#include <algorithm>

#include "data/game_balance_data_manager.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "scenes/common/popups.h"
#include "scenes/kit/kit.h"
#include "support/game_test.h"

namespace corvallen {
namespace {

using namespace Constant;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The shared popups, over the intro, which is held still.
class AlertTest : public GameTest {
protected:
    AlertTest() {
        Play("await Intro");
        SceneRoot().Find("UI")->SetActive(false);
        Instantiate<Node>([this](Node& root) -> Node& {
            Node& ui = kit::Screen(root);
            m_Indicator = &BuildIndicator(ui);
            m_Alert = &BuildAlertBox(ui);
            return root;
        });
        // The handler keeps the type of each answer in order, so a test can tell "nothing
        // reported" from "reported once".
        m_Alert->UIRootAlertViewEvent.Set([this](UIRootAlertView&, int type) { m_Answers.push_back(type); });
    }

    const std::string& Message() const { return m_Alert->_uiRootAlertViewMessageLabel->Text(); }
    static bool Sounds(FX_SOUND sound) {
        return std::ranges::any_of(Managers::Audio()->Voices(), [&](auto* voice) { return voice->Holds(sound); });
    }

    UIRootAlertView* m_Alert = nullptr;
    IndicatorPopupView* m_Indicator = nullptr;
    std::vector<int> m_Answers;
};

TEST_F(AlertTest, OnlyOkIsReported) {
    m_Alert->LoadUIRootAlertView(VX730_POPUP_MESSAGE_EXIT);
    Play("expect quit the game\ntap AlertBox/Frame/Cancel");
    // Cancel has closed the box, so the back key finds nothing to close and returns false. With an
    // alert showing, it closes it and returns true, again without a report.
    EXPECT_FALSE(m_Alert->OnEscapePress());

    m_Alert->LoadUIRootAlertView(VX730_POPUP_RECHARGE_COIN);
    EXPECT_TRUE(m_Alert->OnEscapePress());
    EXPECT_THAT(m_Answers, IsEmpty());

    m_Alert->LoadUIRootAlertView(VX730_POPUP_RECHARGE_JEWEL);
    Play("tap AlertBox/Frame/Ok");
    EXPECT_THAT(m_Answers, ElementsAre(VX730_POPUP_RECHARGE_JEWEL));
    EXPECT_FALSE(m_Alert->IsShown());
}

TEST_F(AlertTest, EveryAlertHasItsTextWithNoMarkLeft) {
    int known = 0;
    for (int type = 0; type <= VX730_POPUP_PVP_FRIEND_SEARCH_LENGTH_ERROR; ++type) {
        // The marker text survives if a type has no text of its own, which is how the loop counts
        // the types that have one.
        m_Alert->LoadUIRootAlertView_Velquist("unchanged");
        m_Alert->LoadUIRootAlertView(type, {"Mina"});
        known += Message() != "unchanged";
        // Neither an unfilled placeholder nor a text that begins with "null" may reach the player;
        // the failing type is printed.
        EXPECT_THAT(Message(), Not(testing::ContainsRegex("&mark|^null"))) << type;
    }
    EXPECT_EQ(known, 30);
}

TEST_F(AlertTest, APurchaseIsConfirmedInSilenceWithOneButton) {
    m_Alert->LoadUIRootAlertView(VX730_POPUP_MESSAGE_EXIT);
    EXPECT_TRUE(Sounds(FX_SOUND::FX_Etc_Alert));
    EXPECT_EQ(m_Alert->_uiRootAlertViewOkButton->GetNode().LocalPosition().x, 85);
    // The first alert's sound has to end here, or its voice would still hold the clip and the
    // check for silence below would fail.
    Play("wait 3");

    m_Alert->LoadUIRootAlertView(VX730_POPUP_PURCHASE_OK);
    EXPECT_FALSE(Sounds(FX_SOUND::FX_Etc_Alert));
    EXPECT_FALSE(m_Alert->_uiRootAlertViewCancelButton->IsShown());
    // With Cancel hidden, Ok moves from 85 to the middle. Loading the other kind first shows that
    // the position is set anew for each alert.
    EXPECT_EQ(m_Alert->_uiRootAlertViewOkButton->GetNode().LocalPosition().x, 0);
}

TEST_F(AlertTest, DecliningARefillTellsTheWait) {
    Managers::GameBalanceData()->TorpedoRechargeCost(25);
    // 599 seconds are 9 full minutes and 59 seconds, and the text shows the whole minutes, 9.
    Managers::GameBalanceData()->NextRechargeTorpedoBaseTime(599);
    m_Alert->LoadUIRootAlertView(VX730_POPUP_RECHARGE_HEART);
    // Cancel does not close this alert but turns it into the notice, so the one answer reported is
    // the notice's Ok.
    Play("expect 25 crystals\ntap AlertBox/Frame/Cancel\nexpect every 9 min\ntap AlertBox/Frame/Ok");
    EXPECT_THAT(m_Answers, ElementsAre(VX730_POPUP_RECHARGE_HEART_NOTICE));
}

TEST_F(AlertTest, TheBackKeyOnASequenceErrorQuits) {
    m_Alert->LoadUIRootAlertView(AlertForResult(NETWORK_RESULTCODE_Error_UserSequence));
    // Here the back key does more than close the box: it asks the device to quit.
    EXPECT_TRUE(m_Alert->OnEscapePress());
    EXPECT_TRUE(Device::IsQuitRequested());
}

TEST_F(AlertTest, TheIndicatorCoversEvenAnAlertAndSpinsOnceHoweverOftenItIsShown) {
    m_Alert->LoadUIRootAlertView(VX730_POPUP_MESSAGE_EXIT);
    m_Indicator->LoadIndicatorPopupView();
    m_Indicator->LoadIndicatorPopupView();
    const Node& spinner = m_Indicator->_indicatorIconSprite->GetNode();
    m_Driver->RunFrame();
    // One frame turns the icon by 10 although it was shown twice; two running spins would give
    // -20. The step follows the time scale, so half speed adds 5.
    EXPECT_EQ(spinner.LocalAngle(), -10);
    Time::SetScale(0.5f);
    m_Driver->RunFrame();
    EXPECT_EQ(spinner.LocalAngle(), -15);
    // The tap throws because the indicator lies over the button. The same tap goes through once
    // the indicator is removed.
    EXPECT_THROW(m_Driver->Tap("AlertBox/Frame/Ok"), DriveError);

    m_Indicator->RemoveIndicatorPopupView();
    m_Driver->Tap("AlertBox/Frame/Ok");
}

}  // namespace
}  // namespace corvallen
