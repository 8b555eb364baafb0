/*
 * Checks that a store purchase is credited once and is confirmed only after its credit has been
 * saved. A purchase goes from the store to the server as a SaveChargeData request; the accepted
 * answer reaches the listener that OpenStore sets, which adds the jewels and starts a save. Until
 * that save is accepted the purchase stays pending in the store, and opening the store offers it
 * again. The tests lose, hold or forge an answer at one point of this path, often restart with
 * LogIn, and compare the credits, the errors and the stored document.
 */
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "foundation/constant.h"
#include "online/online_test.h"
#include "online/store/payment_manager.h"
#include "online/store/tstore_android_bridge_manager.h"

namespace corvallen {
namespace {

using namespace testing;
using enum Constant::PurchaseErrorState;

class PurchaseTest : public OnlineTest {
protected:
    // What the listener adds for a credit, whichever product was bought.
    static constexpr int kPack = 10;

    static PaymentManager& Payment() { return *Managers::Payment(); }

    /// As the store screen does.
    void OpenStore() {
        Payment().PaymentManagerPurchaseOkEvent.Set([this](const Purchase& paid) {
            m_Credited.push_back(paid.productId);
            // The credit must come before the save, because the purchase may be confirmed only by
            // a save that contains it.
            User().SetGainJewel(kPack);
            if (m_AfterCredit) std::exchange(m_AfterCredit, {})();
            Stream().SaveQuietly();
        });
        Payment().PaymentManagerPurchaseErrorEvent.Set(
            [this](const std::string&, Constant::PurchaseErrorState error) { m_Errors.push_back(error); });
        // Comes last, so that both listeners are in place when a pending purchase is answered.
        Payment().OfferPendingPurchases();
    }

    // The frames of Settle cover the receipt's request, the credit and the save that follows it.
    void Buy(const std::string& product) {
        Payment().PurchaseProduct(product);
        Settle();
    }

    /// Runs once, between a credit and its save.
    std::function<void()> m_AfterCredit;
    std::vector<std::string> m_Credited;
    std::vector<Constant::PurchaseErrorState> m_Errors;
};

TEST_F(PurchaseTest, AProductCanBeBoughtAgainAndAgain) {
    OpenStore();
    Buy("vx730_gold_10");
    Buy("vx730_gold_10");
    EXPECT_THAT(m_Credited, ElementsAre("vx730_gold_10", "vx730_gold_10"));
    EXPECT_THAT(m_Platform->Store.PendingPurchases(), IsEmpty());
    // The order of the keys and the two nulls are part of what the server is sent, so the pattern
    // fixes them too.
    EXPECT_THAT(FieldOf(m_Network.Sent("SaveChargeData").back(), "body"),
                MatchesRegex(R"(\{"PackageName":"[^"]+","OrderId":"[^"]+","ProductId":"vx730_gold_10",)"
                             R"("DeveloperPayload":null,"Type":null,"PurchaseToken":"[^"]+","Signature":"[^"]+",)"
                             R"("OriginalJson":".+"\})"));
}

TEST_F(PurchaseTest, PurchasesInterruptedBeforeTheirCreditAreCreditedExactlyOnceAfterARestart) {
    OpenStore();
    m_Network.Break();
    Buy("vx730_gold_30");
    // This also replaces the broken network. A held answer is neither success nor failure, so the
    // list below has one error and not two.
    m_Network = {.held = true};  // The server takes this one, but its answer never comes.
    Buy("vx730_gold_500");
    EXPECT_THAT(m_Errors, ElementsAre(NetworkUnstable));

    LogIn();  // Nobody listens at the title.
    EXPECT_THAT(m_Platform->Store.PendingPurchases(), SizeIs(2));
    // Opening twice in a row offers the same pending purchases twice, before the first round is
    // answered, and must still credit them once. The credited list belongs to the fixture, so it
    // counts across the restarts.
    OpenStore();
    OpenStore();
    Settle();
    LogIn();
    OpenStore();
    Settle();
    EXPECT_THAT(m_Credited, ElementsAre("vx730_gold_30", "vx730_gold_500"));
}

TEST_F(PurchaseTest, APurchaseWhoseSaveFailedCountsExactlyOnceAfterARestart) {
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"the save is lost", [this] { m_Network.Break(); }},
        {"only its answer is lost", [this] { m_Network.held = true; }}};
    for (const auto& [what, fail] : failures) {
        SCOPED_TRACE(what);
        // Taken anew in each round, since the first round leaves its own jewels in the stored
        // document.
        const int before = User().GameJewel();
        OpenStore();
        m_AfterCredit = fail;
        Buy("vx730_gold_10");

        LogIn();
        ASSERT_EQ(Save(), 1);  // It has the number of the failed save, which must not pass for that one.
        LogIn();
        OpenStore();
        Settle();
        // Both rounds end 10 jewels up by different ways. If the save was lost, the server never
        // had the credit and it is given again after the restart; if only the answer was lost, the
        // server already has it and the purchase merely needs confirming.
        EXPECT_EQ(StoredDocument()["GameJewel"].AsInt(), before + kPack);
        EXPECT_THAT(m_Platform->Store.PendingPurchases(), IsEmpty());
    }
}

TEST_F(PurchaseTest, AnOlderSaveDoesNotConfirmAPurchase) {
    OpenStore();
    Payment().PurchaseProduct("vx730_gold_10");
    m_Network.held = true;
    Settle();
    // This save starts while the receipt's answer is still held, so it does not contain the
    // credit. Its success arrives after the release and must not be taken for the credit's own
    // save.
    Stream().SaveQuietly();
    Settle();
    // Breaks the network right after the credit, so the save that does contain it is the one that
    // fails.
    m_AfterCredit = [this] { m_Network.Break(); };
    m_Network.held = false;
    Settle();
    EXPECT_THAT(m_Credited, SizeIs(1));
    EXPECT_THAT(m_Platform->Store.PendingPurchases(), SizeIs(1));
}

TEST_F(PurchaseTest, AnUnsavedCreditIsNotGivenAgainAndIsSavedBeforeTheProductIsSoldAgain) {
    const int before = User().GameJewel();
    OpenStore();
    m_AfterCredit = [this] { m_Network.Break(); };
    Buy("vx730_gold_10");
    // The first credit is still unsaved, so the product is not sold again; the attempt to save it
    // fails and is reported as NetworkUnstable.
    Buy("vx730_gold_10");
    EXPECT_THAT(m_Errors, ElementsAre(NetworkUnstable));

    m_Network.Mend();
    OpenStore();
    Settle();
    // Opening the store has saved the credit without adding it a second time. Only the purchase
    // below brings the total to before + 20.
    EXPECT_EQ(User().GameJewel(), before + kPack);
    Buy("vx730_gold_10");
    EXPECT_EQ(StoredDocument()["GameJewel"].AsInt(), before + 2 * kPack);
    EXPECT_THAT(m_Platform->Store.PendingPurchases(), IsEmpty());
}

TEST_F(PurchaseTest, AskingAgainCompletesThePendingPurchaseWithoutPayingTwice) {
    OpenStore();
    m_Network.Answer("", R"({"result":true,"data":"{}","check":"forged"})");
    Buy("vx730_gold_50");
    EXPECT_THAT(m_Errors, ElementsAre(DataIsUncorrect));
    m_Network.Mend();
    Buy("vx730_gold_50");
    EXPECT_THAT(m_Credited, ElementsAre("vx730_gold_50"));
    const auto receipts = m_Network.Sent("SaveChargeData");
    // Equal bodies mean the same order and token, so the second request carried the first purchase
    // and no new payment was made.
    EXPECT_EQ(FieldOf(receipts.at(0), "body"), FieldOf(receipts.at(1), "body"));
}

TEST_F(PurchaseTest, APurchaseThatCannotSucceedSaysWhy) {
    OpenStore();
    Buy("no_such_product");
    m_Platform->Store.Refusal = PurchaseFailureReason::UserCancelled;
    Buy("vx730_gold_10");
    m_Platform->Store.Purchased({"vx730_gold_10", "1", R"({"Payload":"{\"json\":\"{}\",\"signature\":\"forged\"}"})"});
    // None of the three attempts gets as far as the server: the forged signature is already
    // refused on the device.
    EXPECT_THAT(m_Network.Sent("SaveChargeData"), IsEmpty());
    // Starts the game without logging in, and then the store is not available for buying.
    Start();
    OpenStore();
    Buy("vx730_gold_10");
    EXPECT_THAT(m_Errors, ElementsAre(UIAP_ProductUnavailable, UIAP_UserCancelled, UIAP_SignatureInvalid,
                                      UIAP_PurchasingUnavailable));
    EXPECT_THAT(m_Credited, IsEmpty());
}

TEST_F(PurchaseTest, ABuyButtonKeepsTheBalancePriceWhereTheStoreNamesNone) {
    ASSERT_NE(Payment().GetProductMetadata("vx730_gold_100"), nullptr);
    // Without a price from the store, the price passed in comes back unchanged.
    EXPECT_EQ(Payment().GetProductCost(4, "3,300"), "3,300");
    EXPECT_EQ(Payment().GetProductCost(7, "9,900"), "9,900");
}

TEST(SubscriptionReceipts, TellTheirTrialsOnGooglePlayAndAlwaysOnApplesAndAmazonsStores) {
    // Builds the nesting of a Google Play receipt from the inside out: the developer payload is a
    // quoted string in the purchase, which is a quoted string in the payload, which is quoted once
    // more in the receipt. Each level needs its own escaping, or the receipt would not parse.
    const auto google = [](std::string developerPayload) {
        const std::string purchase = JsonQuote(R"({"developerPayload":)" + JsonQuote(developerPayload) + "}");
        return R"({"Store":"GooglePlay","Payload":)" + JsonQuote(R"({"json":)" + purchase + "}") + "}";
    };
    // For Google Play it is the presence of both trial members that counts, not their values:
    // false and false give true, while a lone is_free_trial gives false. Text that is no receipt
    // gives false instead of an error.
    const std::pair<std::string, bool> cases[] = {
        {R"({"Store":"AppleAppStore","Payload":"x"})", true},
        {R"({"Store":"AmazonApps","Payload":""})", true},
        {R"({"Store":"MacAppStore"})", false},
        {R"({"Store":"WinRT","Payload":"x"})", false},
        {google(R"({"is_free_trial":false,"has_introductory_price_trial":false})"), true},
        {google(R"({"is_free_trial":false})"), false},
        {R"({"Store":"GooglePlay","Payload":"{}"})", false},
        {"not a receipt", false},
    };
    for (const auto& [receipt, described] : cases) {
        EXPECT_EQ(PaymentManager::ReceiptHasSubscriptionData(receipt), described) << receipt;
    }
}

TEST_F(PurchaseTest, OnlyAnAndroidOrAppleDeviceChecksTheReceiptBeforeTheServerDoes) {
    const std::string forged = R"({"Payload":"{\"json\":\"{}\",\"signature\":\"forged\"}"})";
    m_DevicePlatform = Platform::Other;
    // The platform is read at a start, so the login must follow the change.
    LogIn();
    OpenStore();
    m_Platform->Store.Purchased({"vx730_gold_10", "1", forged});
    Settle();
    // On the default Android device the same receipt is refused before it is sent. Here it reaches
    // the server, and the refusal comes from there.
    EXPECT_THAT(m_Network.Sent("SaveChargeData"), SizeIs(1));
    EXPECT_THAT(m_Errors, ElementsAre(DataIsUncorrect));
}

TEST_F(PurchaseTest, OnTheOneStoreMarketAnAcceptedReceiptOnlyTellsItsProduct) {
    OpenStore();
    Constant::CurrentPlatform = Constant::PC_Platform::OneStore;
    // Replaces the listener of OpenStore, so nothing is credited or saved. The text ends with a
    // bare slash because the purchase passed on has no transaction id.
    Payment().PaymentManagerPurchaseOkEvent.Set(
        [this](const Purchase& paid) { m_Credited.push_back(paid.productId + "/" + paid.transactionId); });
    Buy("vx730_gold_30");
    Constant::CurrentPlatform = Constant::PC_Platform::GooglePlay;
    EXPECT_THAT(m_Credited, ElementsAre("vx730_gold_30/"));
    EXPECT_THAT(m_Platform->Store.PendingPurchases(), SizeIs(1)) << "nothing is confirmed";
}

TEST_F(PurchaseTest, NoLogHoldsTheDeviceIdOrAReceipt) {
    std::string log;
    const Log::Capture capture([&](Log::Level, std::string_view line) { log += line; });
    m_Settings.Set("debug_messages", "true");
    m_Settings.Set("develop", "true");
    // Both settings take effect only with a new start.
    LogIn();
    // The store has not been opened since the login, so nobody listens and the purchase stays
    // pending. That is why its transaction id can still be looked up below.
    Buy("vx730_gold_10");
    log += Stream().MsgBuffer();

    // Shows that logging was on; with an empty log the checks below would pass without meaning
    // anything.
    EXPECT_THAT(log, HasSubstr("REQUEST MODE : SaveChargeData"));
    for (const std::string& secret : {Device::UniqueId(), Stream().Header().Deviceid.value(),
                                      m_Platform->Store.PendingPurchases().at(0).transactionId}) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
}

TEST_F(PurchaseTest, TheOneStoreBridgePassesEveryOutcomeOn) {
    m_Settings.Set("market", "3");
    LogIn();
    TstoreAndroidBridgeManager& bridge = *Managers::TstoreAndroidBridge();
    std::string heard;
    bridge.TstoreAndroidBridgeManagerOkEvent.Set([&](const std::string& product) { heard += product; });
    bridge.TstoreAndroidBridgeManagerErrorEvent.Set(
        [&](const std::string&, int state) { heard += std::to_string(state); });
    const auto pay = [&](const char* product) {
        bridge.CallPaymentRequest(product);
        Settle();
        // Hands over what was heard and empties it, so that one payment's outcome does not run
        // into the next.
        return std::exchange(heard, {});
    };
    EXPECT_EQ(pay("0910000001"), "0910000001");
    EXPECT_EQ(pay("unknown"), "3");
    m_Network.Break();
    EXPECT_EQ(pay("0910000001"), "1");
    // With no activity both requests return 0, and the event reports state 4 just once for the
    // whole sequence.
    m_Platform->HasActivity = false;
    bridge.Initiate();
    EXPECT_EQ(bridge.CallPaymentRequest("0910000001"), 0) << "reported through the event alone";
    EXPECT_EQ(heard, "4");
    EXPECT_EQ(bridge.CallCommandRequest(), 0);
}

TEST_F(PurchaseTest, AReceiptIsReportedToTheListenerInTheSlotWhenItsAnswerArrives) {
    m_Settings.Set("market", "3");
    LogIn();
    std::string heard;
    Stream().DataStreamIAPOkManagerEvent.Set([&](const Purchase&, int) { heard += "earlier "; });
    Stream().StartRoutine(Stream().SendTstoreValidateReceipt(R"({"ProductId":"0910000001","Txid":"TEST.1"})"));
    // No frame has run since the request was started, so its answer is still to come. Set replaces
    // the earlier listener, which must hear nothing.
    Stream().DataStreamIAPOkManagerEvent.Set(
        [&](const Purchase& paid, int code) { heard += paid.productId + " " + std::to_string(code); });
    Settle();
    EXPECT_EQ(heard, "0910000001 101");

    // An acceptance that names no product would credit nothing: it is told as a refusal.
    m_Network.Sign("SaveChargeData", R"({"ProductId":"","Txid":"TEST.2"})");
    int refused = 0;
    Stream().DataStreamIAPErrorManagerEvent.Set([&](const Purchase&, const std::string&, int code) { refused = code; });
    Stream().StartRoutine(Stream().SendTstoreValidateReceipt(R"({"ProductId":"0910000001","Txid":"TEST.2"})"));
    Settle();
    EXPECT_EQ(refused, DataStreamManager::kReceiptRefused);
    // Still the text from before: the nameless acceptance reached the error listener alone.
    EXPECT_EQ(heard, "0910000001 101");
}

TEST_F(PurchaseTest, AnIPhoneSendsTheListOfWhatItsReceiptProves) {
    m_DevicePlatform = Platform::IOS;
    LogIn();
    OpenStore();
    Buy("vx730_gold_10");
    EXPECT_THAT(m_Credited, ElementsAre("vx730_gold_10"));
    // The fixture's clock starts at 1,800,000,000 seconds, which is 2027-01-15 08:00:00 UTC. The
    // login and the purchase move it on by some frames, so the pattern leaves the seconds open.
    EXPECT_THAT(FieldOf(m_Network.Sent("SaveChargeData").at(0), "body"),
                MatchesRegex(R"(\{"Base64EncodedTransactionReceipt":".+","hasSubscription":0,)"
                             R"("inAppPurchaseReceipts":\[\{"productID":"vx730_gold_10","transactionID":"[^"]+",)"
                             R"("purchaseDate":"2027-01-15T08:00:..Z"\}\]\})"));
}

}  // namespace
}  // namespace corvallen
