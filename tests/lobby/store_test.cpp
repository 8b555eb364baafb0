/*
 * Runs purchases in the lobby's store and checks the balances, alerts and saved values they lead
 * to. A test plays taps and keys or calls the view's handlers directly, and some rewrite balance
 * rows to get the goods and prices they need. A purchase ends some time after its press, so
 * results are read once the screen has settled or the alert has come. Other tests watch the tabs,
 * sounds and texts around a purchase.
 */
#include <fstream>

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/game_audio_object.h"
#include "foundation/constant_codes.h"
#include "foundation/managers.h"
#include "lobby/purchase.h"
#include "lobby/shop/payment_dialogs.h"
#include "lobby/shop/payment_popup_info_view.h"
#include "lobby/shop/payment_popup_view.h"
#include "online/store/payment_manager.h"
#include "platform/platform_services.h"
#include "support/lobby_test.h"

namespace corvallen {
namespace {

using namespace Constant;

// A new player has 30 crystals; the first three packs hold 10, 33 and 60.
class StoreTest : public LobbyTest {
protected:
    void OpenCrystals() { Play("tap TopBar/Crystals\nsettle"); }
    static PaymentPopupView& Store() { return *Lobby()._paymentPopupView; }
    static Billing& Market() { return PlatformServices::Current().Store; }
    /// A button of a tab that has been shown.
    template <class Button>
    static Button& Offer(const Component& tab, int row) {
        // The tab must already have built its grid, which is searched by node name with rows
        // counted from 1.
        return *tab.GetNode().GetInChildren<Grid>()->GetNode().Find("Row" + std::to_string(row))->Get<Button>();
    }
    static PaymentGoldBuyButton& GoldOffer(int row) {
        return Offer<PaymentGoldBuyButton>(*Store()._paymentPopupGoldInfoView, row);
    }
    static PaymentJewelBuyButton& CrystalOffer(int row) {
        return *Store()._paymentPopupJewelInfoView->m_PaymentJewelBuyButtonList.at(row - 1);
    }

    /// Closes the store's alert and gives its type.
    int TakeAlert() {
        // Back is pressed only after the busy indicator has gone. The alert keeps its type when
        // closed, so it can be read afterwards.
        Play("await StoreAlert 1\ngone Indicator 0\nkey back");
        return Store()._paymentPopupAlertView->AlertType();
    }
};

TEST(StoreGoodsTest, TheBonusIsSetApart) {
    // The amount already includes the bonus, so the base is amount * 100 / (100 + bonus): 1100 at
    // 10% gives 1,000 +100. Fractions of the base are cut, as 10 at 30% gives 7.69 and shows 7 +3.
    // For 30,000,000 the product with 100 no longer fits in 32 bits.
    const std::tuple<int, int, const char*> cases[] = {
        {1100, 10, "1,000 +100"}, {1100, 0, "1,100"}, {10, 30, "7 +3"}, {30'000'000, 50, "20,000,000 +10,000,000"}};
    for (const auto& [amount, bonus, text] : cases) {
        PaymentBuyInfoBalance row;
        row.ProductValue = amount;
        row.BonusPercent = bonus;
        EXPECT_EQ(SplitGoodsText(row), text);
    }
}

TEST_F(StoreTest, AnInterruptedPurchaseIsCreditedOnceAfterARestart) {
    OpenCrystals();
    m_Network.Break();
    Play("tap CrystalShelf/Row2");
    EXPECT_EQ(TakeAlert(), VX730_POPUP_MESSAGE_INAPP_NO_GOOD_NETWORK);
    EXPECT_EQ(Player().GameJewel(), 30);

    Restart();
    // The second pack's 33 crystals arrive now, 30 + 33 = 63, even though it is the gold tab that
    // is opened.
    Play("tap TopBar/Gold\ninclude steps/confirm_purchase.road\nexpect 63");
    EXPECT_EQ(Saved("GameJewel"), 63);

    Play("tap Store/Frame/Close");
    OpenCrystals();
    // The store is opened both before and after one more restart. A purchase credited a second
    // time would show 96.
    Restart();
    OpenCrystals();
    Play("gone StoreAlert 0");
    EXPECT_EQ(Player().GameJewel(), 63);
}

TEST_F(StoreTest, TheReportedProductIsCreditedEvenAfterTheStoreHasClosed) {
    OpenCrystals();
    // Two purchases are begun and the store is closed before the screen settles. Each must credit
    // its own pack, 30 + 60 + 10 = 100; crediting the last pressed row for both would give 50.
    Store().OnJewelBuyPress(CrystalOffer(3), 3);
    Store().OnJewelBuyPress(CrystalOffer(1), 1);
    Store().RemovePaymentPopupView();
    Play("settle");
    EXPECT_EQ(Saved("GameJewel"), 100);
    EXPECT_THAT(Market().PendingPurchases(), testing::IsEmpty());
}

// Of the store's refusals only a cancel is told of; the others leave the store as it was, without the busy indicator.
TEST_F(StoreTest, APurchaseThatFailsCreditsNothingAndLeavesTheStoreUsable) {
    const std::pair<PurchaseFailureReason, int> failures[] = {
        {PurchaseFailureReason::UserCancelled, VX730_POPUP_MESSAGE_INAPP_CANCELED},
        {PurchaseFailureReason::PurchasingUnavailable, kNoAlert},
        {PurchaseFailureReason::ProductUnavailable, kNoAlert},
        {PurchaseFailureReason::PaymentDeclined, kNoAlert},
    };
    OpenCrystals();
    for (const auto& [reason, alert] : failures) {
        Market().Refusal = reason;
        Play("tap CrystalShelf/Row1\nsettle\ngone Indicator 0");
        // TakeAlert waits for an alert to appear, so it may be called only when one is up.
        const bool alerted = Store()._paymentPopupAlertView->IsActiveSelf();
        EXPECT_EQ(alerted ? TakeAlert() : kNoAlert, alert);
    }
    Play("await CrystalShelf 0\ntap Store/Frame/Close");
    EXPECT_EQ(Player().GameJewel(), 30);
}

TEST_F(StoreTest, APurchaseThatCannotStartSaysSo) {
    m_Network = {};
    Start();
    // Cut off between Start and Arrive, so the lobby is entered with the store already out of
    // reach.
    Market().IsReachable = false;
    Arrive();
    OpenCrystals();
    Play("tap CrystalShelf/Row1");
    EXPECT_EQ(TakeAlert(), m_VX730_POPUP_MESSAGE_INAPP_FAILED_TO_CALL);
    EXPECT_EQ(Player().GameJewel(), 30);
}

TEST_F(StoreTest, TheOneStoreAsksFirstAndCreditsItsOwnProductCodes) {
    std::stringstream installed;
    // The temporary file stream lives to the end of the full expression, long enough for its
    // buffer to be copied.
    installed << std::ifstream(std::filesystem::path(CORVALLEN_ROADS_DIR) / "../../config/settings.json").rdbuf();
    const std::string playStore = R"("market": "2")";
    std::string settings = installed.str();
    // Only the market changes in the copied settings. If this exact text were absent, find would
    // give npos and replace would throw, so the test cannot pass on the wrong market.
    settings.replace(settings.find(playStore), playStore.size(), R"("market": "3")");
    std::ofstream(m_Profile.Path() / "one_store.json") << settings;
    Start({.game = {.settingsFile = m_Profile.Path() / "one_store.json"}});
    LogIn();
    Player().TutorialFlagV119 = true;
    EnterLobby();

    OpenCrystals();
    const std::string buy = "tap CrystalShelf/Row3\nexpect 60 crystals\ntap Confirmation/Frame/Ok";
    // This purchase adds 60 to the 30 crystals. The one below is declined after the same question
    // and must add nothing, which leaves 90.
    Play(buy + "\ninclude steps/confirm_purchase.road");
    PlatformServices::Current().OneStore.DeclinesPayments = true;
    Play(buy);
    EXPECT_EQ(TakeAlert(), VX730_POPUP_MESSAGE_INAPP_NO_GOOD_NETWORK);
    EXPECT_EQ(Saved("GameJewel"), 90);
}

TEST_F(StoreTest, TheBackKeyClosesTheAlertThenTheQuestionThenTheStore) {
    Play("tap TopBar/Gold\ntap GoldShelf/Row1");
    // The alert is put straight on top of the question, so three layers are open and each back
    // press must take off just one.
    Store()._paymentPopupAlertView->LoadPaymentPopupAlertView(VX730_POPUP_RECHARGE_JEWEL);
    Play("key back\ngone StoreAlert 0\nawait Confirmation 0\nawait GoldShelf 0");
    Play("key back\ngone Confirmation 0\nawait Store 0\nkey back\ngone Store 0");
    EXPECT_EQ(Alert(), kNoAlert);
    EXPECT_EQ(Player().GameJewel(), 30);
}

TEST_F(StoreTest, OnlyARowSoldForACurrencyReportsAnAttempt) {
    int reports = 0;
    Store().PaymentPopupViewEvent.Add([&](PaymentPopupView&, int state) { reports += state == 100; });
    // Both tabs are shown once so that their buttons exist when the delegates are called with
    // them.
    Play("tap TopBar/Gold\ntap CrystalTab\nsettle");
    // The crystal shelf reports for a price in gold but not for price type 7, while the gold shelf
    // reports for type 7 as well.
    const std::tuple<StoreShelf, int, int> cases[] = {
        {StoreShelf::Jewel, ValueType::kGold, 1}, {StoreShelf::Jewel, 7, 0}, {StoreShelf::Gold, 7, 1}};
    for (const auto& [shelf, priceType, expected] : cases) {
        reports = 0;
        Balance().SetPaymentJewelBuyInfoBalance(1, priceType, 10, ValueType::kCrystals, 5, 0, 0);
        Balance().SetPaymentGoldBuyInfoBalance(1, priceType, 10, ValueType::kGold, 5, 0, 0);
        if (shelf == StoreShelf::Jewel) Store().PaymentPopupJewelInfoViewDelegate(CrystalOffer(1), 1);
        if (shelf == StoreShelf::Gold) Store().PaymentPopupGoldInfoViewDelegate(GoldOffer(1), 1);
        EXPECT_EQ(reports, expected) << priceType;
    }
}

TEST_F(StoreTest, TheTabsAndARowThatAsksFirstAreSilentAndItsAnswerSounds) {
    const auto buttonSounds = [] {
        return std::ranges::any_of(Managers::Audio()->Voices(), [](const GameAudioObject* voice) {
            return voice->Holds(FX_SOUND::FX_Button_Common);
        });
    };
    Play("tap TopBar/Gold");
    for (const auto& [button, sounds] :
         {std::pair{"CrystalTab", false}, {"GoldTab", false}, {"GoldShelf/Row1", false}}) {
        // The pause lets the sound of an earlier tap die away; a leftover voice would be taken for
        // this button's.
        Play("wait 2");
        ASSERT_FALSE(buttonSounds());
        Play(std::string("tap ") + button);
        EXPECT_EQ(buttonSounds(), sounds) << button;
    }
    Play("await Confirmation 0\ntap Confirmation/Frame/Cancel");
    EXPECT_TRUE(buttonSounds());
}

TEST_F(StoreTest, TheTabViewsOwnButtonsLeaveTheMarksButTheShortageQuestionMovesThem) {
    Store().LoadPaymentPopupView(VX730_POPUP_RECHARGE_COIN);
    // The sprite names are read as a pair, gold button first, so a moved mark shows as the two
    // names trading places.
    const auto marks = [] {
        return std::pair{Store().m_GoldPopUpViewButton->SpriteName(), Store().m_JewelPopUpViewButton->SpriteName()};
    };
    const auto goldMarked = marks();
    EXPECT_EQ(goldMarked.first, "main_tap_selected");

    PaymentPopupInfoView& gold = *Store()._paymentPopupGoldInfoView;
    PaymentPopupInfoView& crystals = *Store()._paymentPopupJewelInfoView;
    gold.OnClickGoldInfoViewButton();
    EXPECT_TRUE(gold.IsActiveSelf());
    gold.OnClickJewelInfoViewButton();
    EXPECT_TRUE(crystals.IsActiveSelf());
    EXPECT_FALSE(gold.IsActiveSelf());
    crystals.OnClickTorpedoInfoViewButton();
    EXPECT_FALSE(crystals.IsActiveSelf());
    // The crystal view has come and gone by now, yet the marks stand as they did when the store
    // opened.
    EXPECT_EQ(marks(), goldMarked);

    Store()._paymentPopupAlertView->LoadPaymentPopupAlertView(VX730_POPUP_RECHARGE_JEWEL);
    Play("tap StoreAlert/Frame/Ok");
    EXPECT_TRUE(crystals.IsActiveSelf());
    EXPECT_FALSE(gold.IsActiveSelf());
    EXPECT_EQ(marks(), std::pair(goldMarked.second, goldMarked.first));
}

TEST_F(StoreTest, OnlyTheCrystalTabDrawsItsButtonsAnewWhenShown) {
    const auto goods = [](const PaymentBuyButton& button) { return button._valueInfoLabel->Text(); };
    const auto newRows = [](int amount) {
        Balance().SetPaymentGoldBuyInfoBalance(1, ValueType::kCrystals, 10, ValueType::kGold, amount, 0, 0);
        Balance().SetPaymentJewelBuyInfoBalance(1, ValueType::kRealMoney, 1100, ValueType::kCrystals, amount, 0, 0);
    };
    Play("tap TopBar/Gold\ntap CrystalTab\nsettle");
    // Both tabs have drawn their buttons once, so a new amount appears only where coming back to
    // the tab draws them again.
    newRows(4321);
    Play("tap GoldTab\ntap CrystalTab\nsettle");
    EXPECT_THAT(goods(CrystalOffer(1)), testing::HasSubstr("4,321"));
    EXPECT_THAT(goods(GoldOffer(1)), testing::Not(testing::HasSubstr("4,321")));

    newRows(5555);
    // The crystal tab is already showing, and pressing its own button must still redraw it.
    Store()._paymentPopupJewelInfoView->OnClickJewelInfoViewButton();
    EXPECT_THAT(goods(CrystalOffer(1)), testing::HasSubstr("5,555"));
}

TEST_F(StoreTest, TheQuestionWritesItsPriceOutInFull) {
    // Ten million must not turn into exponent form. 12,345,678 fits a float exactly but is written
    // with seven significant digits and a zero to fill.
    const std::pair<float, const char*> cases[] = {{400.5f, "400.5"}, {1e7f, "10000000"}, {12'345'678, "12345680"}};
    Play("tap TopBar/Gold\nsettle");
    for (const auto& [price, text] : cases) {
        Balance().SetPaymentGoldBuyInfoBalance(1, ValueType::kCrystals, price, ValueType::kGold, 1000, 0, 0);
        Store().m_PaymentConfirmView->LoadView(&GoldOffer(1), nullptr, nullptr, 1, true);
        EXPECT_THAT(Store().m_PaymentConfirmView->m_DescriptionLabel->Text(), testing::HasSubstr(text));
    }
}

TEST_F(StoreTest, RowsThatTheShippedStoreLacksAreSoldByTheirOwnTypes) {
    Player().TorpedoCount = 1;
    Store().LoadPaymentPopupView(VX730_POPUP_RECHARGE_JEWEL);
    Store()._paymentPopupJewelInfoView->RemovePaymentPopupJewelInfoView();
    auto& torpedoes = *Store().GetNode().GetInChildren<PaymentPopupTorpedoInfoView>();
    // Ties the torpedo view's presses to the store's handler, which then asks, charges and
    // credits.
    torpedoes.BuyEvent.Set(Store(), &PaymentPopupView::OnTorpedoBuyPress);
    torpedoes.LoadPaymentPopupTorpedoInfoView();
    Play("tap TorpedoShelf/Row2\ntap Confirmation/Frame/Ok");
    EXPECT_EQ(TakeAlert(), VX730_POPUP_PURCHASE_OK);
    // Row 2 adds two torpedoes to the one at hand and takes 3 of the 30 crystals.
    EXPECT_EQ(Player().TorpedoCount, 3);
    EXPECT_EQ(Player().GameJewel(), 27);

    torpedoes.RemovePaymentPopupTorpedoInfoView();
    Play("tap CrystalTab\nsettle");
    const auto buyCrystalsForGold = [](float price) {
        Balance().SetPaymentJewelBuyInfoBalance(1, ValueType::kGold, price, ValueType::kCrystals, 5, 0, 0);
        Store().OnJewelBuyPress(CrystalOffer(1), 1);
    };
    // This price is far beyond what a 32-bit int holds. It must count as too dear, not wrap round
    // to a sum that could be paid.
    buyCrystalsForGold(1e12f);
    EXPECT_EQ(Player().GameJewel(), 27);
    // Charged as 400, which takes 1000 gold to 600, and the 5 crystals join the 27.
    buyCrystalsForGold(400.9f);
    Play("settle");
    EXPECT_EQ(Saved("GameCoin"), 600) << "the fraction is dropped";
    EXPECT_EQ(Saved("GameJewel"), 32);
}

}  // namespace
}  // namespace corvallen
