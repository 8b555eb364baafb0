/*
 * Keeps the interface texts that are available without the downloaded table, mostly as pairs of
 * English and Korean literals. Such a pair feeds a BuiltInText object, which is called like a
 * function with a language code and returns a newly built string. Texts whose value must first be
 * formatted or chosen are built by functions instead, and the language names exist in all six
 * languages. Some texts hold {0} or {1}, replaced by plain search, and bracketed colour tags,
 * which stay in the result. Nothing here changes at run time, and only the torpedo notice reads
 * outside data, the installed balance.
 */
#pragma once

#include <string>
#include <string_view>

namespace corvallen::Constant {

/// A text that is part of the program instead of the downloaded table. Call it with a text-language code: "Ko" gives
/// the Korean text, the five other known codes the English one, and any other code the empty text.
struct BuiltInText {
    // The views own nothing, so both must refer to text that lives at least as long as the object;
    // the string literals below last for the whole run. The object is filled by position, English
    // first: swapping the two initialisers compiles and shows each text in the wrong language.
    std::string_view english;
    std::string_view korean;

    // Has to be const, because the objects below are constexpr and therefore const. The result is
    // a string of its own, so a caller may keep or change it without touching the literals.
    std::string operator()(std::string_view languageCode) const;
    /// The same, with `value` in the place of "{0}".
    std::string operator()(std::string_view languageCode, std::string_view value) const;
};

// Six separate texts, because a BuiltInText could hold only two of them. Each is written in its
// own language, so a player can recognise it whatever language is set. A new language needs a
// constant here and a place in SettingPopupViewSelectLanguageString.
inline constexpr std::string_view settingPopupView_SelectLanguage_en = "English";
inline constexpr std::string_view settingPopupView_SelectLanguage_ko = "한국어";
// Traditional Chinese comes before simplified, and SettingPopupViewSelectLanguageString passes the
// two in this order. Both are plain views, so the compiler cannot notice an exchange.
inline constexpr std::string_view settingPopupView_SelectLanguage_hant = "中國傳統";
inline constexpr std::string_view settingPopupView_SelectLanguage_hans = "简体中文版";
inline constexpr std::string_view settingPopupView_SelectLanguage_ja = "日本語";
inline constexpr std::string_view settingPopupView_SelectLanguage_fr = "français";

// The sub-weapon purchase question: {0} is the coloured price, {1} the currency's name.
inline constexpr std::string_view subweaponPurchasePopupPopupMessage_en =
    "[ffffff]Subweapon Purchase {0}{1} [ffffff]Is Ok?";
// Starts straight with the price, which brings its own colour tag. For gold the full text begins
// "[ffc800]500골드[ffffff]를 [ffffff]사용하여".
inline constexpr std::string_view subweaponPurchasePopupPopupMessage_ko =
    "{0}{1} [ffffff]사용하여 헬퍼 피쉬를 소환하시겠습니까?";
// The English names carry no tag, since the English question itself returns to white after {1}.
// Until then the name is shown in the price's colour.
inline constexpr std::string_view subweaponPurchasePopupPopupGoldValueType_en = "Gold";
// The object particle is part of the name because it depends on the word's last sound: 골드 ends in
// a vowel and takes 를, 크리스탈 ends in a consonant and takes 을. The tag between them ends the price's
// colour, so the particle is already white. Renaming a currency means checking its particle too.
inline constexpr std::string_view subweaponPurchasePopupPopupGoldValueType_ko = "골드[ffffff]를";
inline constexpr std::string_view subweaponPurchasePopupPopupJewelValueType_en = "Crystal";
inline constexpr std::string_view subweaponPurchasePopupPopupJewelValueType_ko = "크리스탈[ffffff]을";

inline constexpr std::string_view alertTorpedoRechargeInfoMessage_en = "Recharge Torpedo {0}Minute";
// The value arrives with its Korean units already in it, such as 10분 or 10분05초, so the sentence
// adds none after {0}. The two tags colour only that value.
inline constexpr std::string_view alertTorpedoRechargeInfoMessage_ko =
    "[ffffff]테라벨로스의 어뢰는 매 [ffc800]{0}[ffffff]마다 충전됩니다.";
inline constexpr std::string_view paymentPopupChocolateAlertViewMessage_en = "Chocolate {0}Count!";
// The counting word 개 follows {0} directly, so the value has to be a bare number. The line break
// is part of the text and splits the message in two.
inline constexpr std::string_view paymentPopupChocolateAlertViewMessage_ko =
    "아이템 구매 보상으로\n초콜렛을 {0}개 받았습니다! ";

/// The language's name in that language.
std::string SettingPopupViewSelectLanguageString(std::string_view languageCode);
/// `valueType` is 1 for gold and 2 for crystals; any other gives the empty text.
std::string SubweaponPurchasePopupPopupMessageLabelString(std::string_view languageCode, int valueType,
                                                          int purchaseValue);
/// Names the recharge interval of the installed balance.
std::string AlertTorpedoRechargeInfoMessageString(std::string_view languageCode);
// The count is formatted and inserted without a check, so zero still gives a complete message;
// whether there is anything to announce has to be decided before the call.
std::string PaymentPopupChocolateAlertViewMessageString(std::string_view languageCode, int chocolateCount);

inline constexpr std::string_view UpdateInfoPopupView_TextLabel_en = "Terabelos New Version";
inline constexpr std::string_view UpdateInfoPopupView_TextLabel_ko =
    "버전이 맞지 않습니다.\n새로운 버전을 다운 받아주세요.";
// The pattern for the rest of the header: two literals, then one object over them.
// UpdateInfoPopupViewTextLabelString("Ko") returns the Korean sentence. The literals must come
// before the object, because its constant initialiser reads them.
inline constexpr BuiltInText UpdateInfoPopupViewTextLabelString{UpdateInfoPopupView_TextLabel_en,
                                                                UpdateInfoPopupView_TextLabel_ko};
inline constexpr std::string_view gameCharaterSelectUI_Title_en = "Character";
inline constexpr std::string_view gameCharaterSelectUI_Title_ko = "캐릭터";
// Despite the Get, this is an object and not a function: without a language code in parentheses it
// is the pair itself, not a text, and it cannot be passed where a function pointer is expected.
inline constexpr BuiltInText GetGameCharaterSelectUITitleString{gameCharaterSelectUI_Title_en,
                                                                gameCharaterSelectUI_Title_ko};
inline constexpr std::string_view gameSubmarineSelectUI_Title_en = "Submarine";
inline constexpr std::string_view gameSubmarineSelectUI_Title_ko = "잠수함";
// Texts like this have no {0}. The call with a value also compiles for them, but there is nothing
// to replace, so the value would not appear.
inline constexpr BuiltInText GetGameSubmarineSelectUITitleString{gameSubmarineSelectUI_Title_en,
                                                                 gameSubmarineSelectUI_Title_ko};
inline constexpr std::string_view gameSubmarineSelectUI_SubmarineCaptionView_BulletPower_en = "Power";
inline constexpr std::string_view gameSubmarineSelectUI_SubmarineCaptionView_BulletPower_ko = "파워";
// This and the next two objects label a submarine's properties. They are captions alone, so the
// figure has to be shown separately.
inline constexpr BuiltInText GetGameSubmarineSelectUISubmarineCaptionViewBulletPowerString{
    gameSubmarineSelectUI_SubmarineCaptionView_BulletPower_en,
    gameSubmarineSelectUI_SubmarineCaptionView_BulletPower_ko};
inline constexpr std::string_view gameSubmarineSelectUI_SubmarineCaptionView_BulletSpeed_en = "Speed";
inline constexpr std::string_view gameSubmarineSelectUI_SubmarineCaptionView_BulletSpeed_ko = "발사속도";
// The Korean caption is the more exact one: it says firing speed, not the speed at which the
// submarine moves.
inline constexpr BuiltInText GetGameSubmarineSelectUISubmarineCaptionViewBulletSpeedString{
    gameSubmarineSelectUI_SubmarineCaptionView_BulletSpeed_en,
    gameSubmarineSelectUI_SubmarineCaptionView_BulletSpeed_ko};
inline constexpr std::string_view gameSubmarineSelectUI_SubmarineCaptionView_BulletSplash_en = "Splash";
inline constexpr std::string_view gameSubmarineSelectUI_SubmarineCaptionView_BulletSplash_ko = "공격범위";
// The Korean caption says attack range, which is the area a shot covers where the English says
// "Splash".
inline constexpr BuiltInText GetGameSubmarineSelectUISubmarineCaptionViewBulletSplashString{
    gameSubmarineSelectUI_SubmarineCaptionView_BulletSplash_en,
    gameSubmarineSelectUI_SubmarineCaptionView_BulletSplash_ko};
inline constexpr std::string_view subweaponSlotPurchasePopup_PopupMessageLabel_en = "Slot Slot Slot";
inline constexpr std::string_view subweaponSlotPurchasePopup_PopupMessageLabel_ko =
    "슬롯을 추가하면 헬퍼 피쉬를 한 개 더 사용할 수 있습니다.";
// The sentence promises exactly one more helper fish for the added slot, so it holds only while
// one purchase opens one slot.
inline constexpr BuiltInText SubweaponSlotPurchasePopupMessageLabelString{
    subweaponSlotPurchasePopup_PopupMessageLabel_en, subweaponSlotPurchasePopup_PopupMessageLabel_ko};
inline constexpr std::string_view subweaponSlotPurchasePopup_SlotTitleLabel_en = "Slot Attach";
inline constexpr std::string_view subweaponSlotPurchasePopup_SlotTitleLabel_ko = "슬롯추가";
inline constexpr BuiltInText SubweaponSlotPurchasePopupSlotTitleLabelString{
    subweaponSlotPurchasePopup_SlotTitleLabel_en, subweaponSlotPurchasePopup_SlotTitleLabel_ko};
inline constexpr std::string_view missionRewardPopupView_RewardTextLabel_en = "Reward Text Message";
inline constexpr std::string_view missionRewardPopupView_RewardTextLabel_ko = "미션 달성 보상을 획득하셨습니다.";
// Worded as done: the Korean says the reward has been received, so it fits after the reward was
// given, not as an offer of it.
inline constexpr BuiltInText MissionRewardPopupViewRewardTextLabelString{missionRewardPopupView_RewardTextLabel_en,
                                                                         missionRewardPopupView_RewardTextLabel_ko};
inline constexpr std::string_view missionFailureTextLabel_en = "Failure";
inline constexpr std::string_view missionFailureTextLabel_ko = "미션실패";
inline constexpr BuiltInText MissionFailureTextLabelString{missionFailureTextLabel_en, missionFailureTextLabel_ko};
inline constexpr std::string_view subweaponGachaPopupView_SubweaponGachaCongratulationsLabel_en = "Congratulations";
inline constexpr std::string_view subweaponGachaPopupView_SubweaponGachaCongratulationsLabel_ko = "축하합니다.";
inline constexpr BuiltInText SubweaponGachaPopupViewSubweaponGachaCongratulationsLabelString{
    subweaponGachaPopupView_SubweaponGachaCongratulationsLabel_en,
    subweaponGachaPopupView_SubweaponGachaCongratulationsLabel_ko};
inline constexpr std::string_view subweaponGachaPopupView_SubweaponGachaCompleteLabel_Success_en = "New Helper Fish..";
inline constexpr std::string_view subweaponGachaPopupView_SubweaponGachaCompleteLabel_Success_ko =
    "새로운 헬퍼피쉬가 소환되었습니다.";
// Success means that the draw brought a helper fish the player did not have. The congratulation
// above is a separate text, so it can be shown with this one or left out.
inline constexpr BuiltInText SubweaponGachaPopupViewSubweaponGachaCompleteLabelSuccessString{
    subweaponGachaPopupView_SubweaponGachaCompleteLabel_Success_en,
    subweaponGachaPopupView_SubweaponGachaCompleteLabel_Success_ko};
inline constexpr std::string_view subweaponGachaPopupView_SubweaponGachaCompleteLabel_Failure_en =
    "Already Helper Fish..";
// Failure here means a duplicate, not a draw that went wrong: the text says that the fish was
// already there and that half the summoning cost is returned. The half is written in words, so a
// different refund needs a different sentence. The double line break leaves an empty line between
// the two statements.
inline constexpr std::string_view subweaponGachaPopupView_SubweaponGachaCompleteLabel_Failure_ko =
    "중복 소환되었습니다.\n\n소환비용의 절반을 돌려드립니다.";
inline constexpr BuiltInText SubweaponGachaPopupViewSubweaponGachaCompleteLabelFailureString{
    subweaponGachaPopupView_SubweaponGachaCompleteLabel_Failure_en,
    subweaponGachaPopupView_SubweaponGachaCompleteLabel_Failure_ko};
inline constexpr std::string_view presentReceivePopupViewMessage1_en = "Receive Present Ok!!";
inline constexpr std::string_view presentReceivePopupViewMessage1_ko = "선물을 받았습니다.";
// For a single present; the second message is for taking all of them at once. The number in the
// name tells the two cases apart and is not a count.
inline constexpr BuiltInText PresentReceivePopupViewMessage1String{presentReceivePopupViewMessage1_en,
                                                                   presentReceivePopupViewMessage1_ko};
inline constexpr std::string_view presentReceivePopupViewMessage2_en = "Receive All Present Ok!!";
inline constexpr std::string_view presentReceivePopupViewMessage2_ko = "모든 선물을 받았습니다.";
inline constexpr BuiltInText PresentReceivePopupViewMessage2String{presentReceivePopupViewMessage2_en,
                                                                   presentReceivePopupViewMessage2_ko};
inline constexpr std::string_view alertNetworkErrorMessage_en = "Network Error!";
inline constexpr std::string_view alertNetworkErrorMessage_ko = "통신상태가 불안정합니다.\n다시 실행해 주세요.";
// The Korean text blames the connection and asks the player to start the game again, so it suits a
// failure the game does not carry on from. AlertSendAllNetworkErrorMessageString asks only for
// another try later.
inline constexpr BuiltInText AlertNetworkErrorMessageString{alertNetworkErrorMessage_en, alertNetworkErrorMessage_ko};
inline constexpr std::string_view alertDataErrorMessage_en = "Data Error!";
inline constexpr std::string_view alertDataErrorMessage_ko = "데이터가 올바르지 않습니다.\n다시 실행해 주세요.";
// Asks for a restart too, but blames the data and not the connection. Keeping the two apart lets
// the player know whether checking the network can help.
inline constexpr BuiltInText AlertDataErrorMessageString{alertDataErrorMessage_en, alertDataErrorMessage_ko};
inline constexpr std::string_view alertPurchaseOkMessage_en = "Purchase Ok!";
inline constexpr std::string_view alertPurchaseOkMessage_ko = "구매를 완료하였습니다.";
inline constexpr BuiltInText AlertPurchaseOkMessageString{alertPurchaseOkMessage_en, alertPurchaseOkMessage_ko};
inline constexpr std::string_view alertQuitMessage_en = "Is Ok Quit?";
inline constexpr std::string_view alertQuitMessage_ko = "테라벨로스를 나가시겠습니까?";
// A question, so it needs a popup that can take a yes or a no, unlike the plain notices around it.
inline constexpr BuiltInText AlertQuitMessageString{alertQuitMessage_en, alertQuitMessage_ko};
inline constexpr std::string_view alertPaymentJewelGoMessage_en = "No more [00ffff]Crystal[ffffff]..";
inline constexpr std::string_view alertPaymentJewelGoMessage_ko =
    "[00ffff]크리스탈[ffffff]이 부족합니다.\n[00ffff]크리스탈[ffffff] 구매창으로 이동하시겠습니까?";
// Asks whether to go to the crystal purchase window. The tag 00ffff is the one
// SubweaponPurchasePopupPopupMessageLabelString puts before a crystal price. It is repeated inside
// each text, so a new colour for the currency means editing every place that has it.
inline constexpr BuiltInText AlertPaymentJewelGoMessageString{alertPaymentJewelGoMessage_en,
                                                              alertPaymentJewelGoMessage_ko};
inline constexpr std::string_view alertPaymentGoldGoMessage_en = "No more [ffc800]Gold[ffffff]..";
inline constexpr std::string_view alertPaymentGoldGoMessage_ko =
    "[ffc800]골드[ffffff]가 부족합니다.\n[ffc800]골드[ffffff] 구매창으로 이동하시겠습니까?";
// The gold counterpart, with the ffc800 of a gold price. The tag ffffff after each coloured word
// returns the rest of the sentence to white; without it the colour would run on.
inline constexpr BuiltInText AlertPaymentGoldGoMessageString{alertPaymentGoldGoMessage_en,
                                                             alertPaymentGoldGoMessage_ko};
inline constexpr std::string_view alertPaymentTorpedoGoMessage_en = "No more [ffc800]Torpedo[ffffff]..";
inline constexpr std::string_view alertPaymentTorpedoGoMessage_ko =
    "[ffc800]어뢰[ffffff]가 모두 소진되었습니다.\n[ffc800]어뢰[ffffff]를 구매하시겠습니까?";
// Differs from the two questions above: it asks whether to buy torpedoes, not whether to move to a
// purchase window. It shares ffc800 with gold, so that colour alone does not identify a currency.
inline constexpr BuiltInText AlertPaymentTorpedoGoMessageString{alertPaymentTorpedoGoMessage_en,
                                                                alertPaymentTorpedoGoMessage_ko};
inline constexpr std::string_view alertPurchaseError1Message_en = "Purchase Error!";
inline constexpr std::string_view alertPurchaseError1Message_ko = "결제가 취소 되었습니다.";
// The four purchase errors have the same English text and differ only in Korean, so in the other
// languages the message does not reveal which one occurred. This first one says that the payment
// was cancelled.
inline constexpr BuiltInText AlertPurchaseError1MessageString{alertPurchaseError1Message_en,
                                                              alertPurchaseError1Message_ko};
inline constexpr std::string_view alertPurchaseError2Message_en = "Purchase Error!";
inline constexpr std::string_view alertPurchaseError2Message_ko = "통신이 원활하지 않습니다.\n다시 결제해주세요.";
// Blames the connection and asks the player to pay again, so it fits only when another attempt is
// possible without restarting.
inline constexpr BuiltInText AlertPurchaseError2MessageString{alertPurchaseError2Message_en,
                                                              alertPurchaseError2Message_ko};
inline constexpr std::string_view alertPurchaseError3Message_en = "Purchase Error!";
inline constexpr std::string_view alertPurchaseError3Message_ko = "데이터가 올바르지 않습니다.\n다시 실행해 주세요.";
// Blames the data and asks for a restart, in the same Korean words as AlertDataErrorMessageString.
// They are separate literals, so a change to one does not reach the other.
inline constexpr BuiltInText AlertPurchaseError3MessageString{alertPurchaseError3Message_en,
                                                              alertPurchaseError3Message_ko};
inline constexpr std::string_view alertPurchaseError4Message_en = "Purchase Error!";
inline constexpr std::string_view alertPurchaseError4Message_ko =
    "결제 모듈 호출을 실패하였습니다.\n게임 종료 후 다시 결제해 주세요.";
// The payment module could not be called; the player is told to quit the game first and then pay
// again, while the second error asks for the retry at once.
inline constexpr BuiltInText AlertPurchaseError4MessageString{alertPurchaseError4Message_en,
                                                              alertPurchaseError4Message_ko};
inline constexpr std::string_view subweaponGrade1_en = "Normal";
inline constexpr std::string_view subweaponGrade1_ko = "노멀";
// The grades are separate objects and not an array, so code that starts from a grade number has to
// pick the object itself. A sixth grade would need a new object and a new case wherever that
// choice is made.
inline constexpr BuiltInText SubweaponGrade1String{subweaponGrade1_en, subweaponGrade1_ko};
inline constexpr std::string_view subweaponGrade2_en = "Elite";
inline constexpr std::string_view subweaponGrade2_ko = "엘리트";
inline constexpr BuiltInText SubweaponGrade2String{subweaponGrade2_en, subweaponGrade2_ko};
inline constexpr std::string_view subweaponGrade3_en = "Rare";
inline constexpr std::string_view subweaponGrade3_ko = "레어";
inline constexpr BuiltInText SubweaponGrade3String{subweaponGrade3_en, subweaponGrade3_ko};
inline constexpr std::string_view subweaponGrade4_en = "Unique";
inline constexpr std::string_view subweaponGrade4_ko = "유니크";
inline constexpr BuiltInText SubweaponGrade4String{subweaponGrade4_en, subweaponGrade4_ko};
inline constexpr std::string_view subweaponGrade5_en = "Legends";
inline constexpr std::string_view subweaponGrade5_ko = "레전드";
inline constexpr BuiltInText SubweaponGrade5String{subweaponGrade5_en, subweaponGrade5_ko};
inline constexpr std::string_view subweaponTypeName1_en = "Type1";
inline constexpr std::string_view subweaponTypeName1_ko = "해마아";
// The Korean texts are the helper fishes' proper names, while the English ones are numbered
// labels. As with the grades, nothing here turns a type number into its object; the caller makes
// the choice.
inline constexpr BuiltInText SubweaponTypeName1String{subweaponTypeName1_en, subweaponTypeName1_ko};
inline constexpr std::string_view subweaponTypeName2_en = "Type2";
inline constexpr std::string_view subweaponTypeName2_ko = "오르챙";
inline constexpr BuiltInText SubweaponTypeName2String{subweaponTypeName2_en, subweaponTypeName2_ko};
inline constexpr std::string_view subweaponTypeName3_en = "Type3";
inline constexpr std::string_view subweaponTypeName3_ko = "뽀거";
inline constexpr BuiltInText SubweaponTypeName3String{subweaponTypeName3_en, subweaponTypeName3_ko};
inline constexpr std::string_view subweaponTypeName4_en = "Type4";
inline constexpr std::string_view subweaponTypeName4_ko = "뿌웅";
inline constexpr BuiltInText SubweaponTypeName4String{subweaponTypeName4_en, subweaponTypeName4_ko};
inline constexpr std::string_view subweaponTypeName5_en = "Type5";
inline constexpr std::string_view subweaponTypeName5_ko = "돌코";
inline constexpr BuiltInText SubweaponTypeName5String{subweaponTypeName5_en, subweaponTypeName5_ko};
inline constexpr std::string_view subweaponTypeName6_en = "Type6";
inline constexpr std::string_view subweaponTypeName6_ko = "퓨딩";
inline constexpr BuiltInText SubweaponTypeName6String{subweaponTypeName6_en, subweaponTypeName6_ko};
inline constexpr std::string_view subweaponTypeName7_en = "Type7";
inline constexpr std::string_view subweaponTypeName7_ko = "캐보";
// The last of seven types. A type number above 7 has no text here, so the code that chooses an
// object must settle what to show for it.
inline constexpr BuiltInText SubweaponTypeName7String{subweaponTypeName7_en, subweaponTypeName7_ko};
inline constexpr std::string_view alertLogoutErrorMessage_en = "Logout Error!";
inline constexpr std::string_view alertLogoutErrorMessage_ko = "로그아웃이 실패하였습니다.\n다시 시도해 주세요.";
// Asks for another try, so the logout should still be available after the message closes.
inline constexpr BuiltInText AlertLogoutErrorMessageString{alertLogoutErrorMessage_en, alertLogoutErrorMessage_ko};
inline constexpr std::string_view alertChangeClanErrorMessage_en = "Change Clan Error!";
inline constexpr std::string_view alertChangeClanErrorMessage_ko = "클랜 설정이 실패하였습니다.\n다시 시도해 주세요.";
inline constexpr BuiltInText AlertChangeClanErrorMessageString{alertChangeClanErrorMessage_en,
                                                               alertChangeClanErrorMessage_ko};
inline constexpr std::string_view alertChangeClanOkMessage_en = "Change Clan Ok!";
inline constexpr std::string_view alertChangeClanOkMessage_ko =
    "클랜 설정이 변경되었습니다.\n변경된 클랜으로 다시 시작됩니다.";
// The Korean text also announces that the game starts again with the new clan, so it is right only
// where that restart follows.
inline constexpr BuiltInText AlertChangeClanOkMessageString{alertChangeClanOkMessage_en, alertChangeClanOkMessage_ko};
inline constexpr std::string_view alertAccessTokenFailMessage_en = "ACCESSTOKEN Fail";
inline constexpr std::string_view alertAccessTokenFailMessage_ko =
    "회원 인증이 만료되었습니다.\n다시 로그인해주십시오.";
// Tells the player that the login has expired and to log in again, which another attempt with the
// same token would not achieve.
inline constexpr BuiltInText AlertAccessTokenFailMessageString{alertAccessTokenFailMessage_en,
                                                               alertAccessTokenFailMessage_ko};
inline constexpr std::string_view alertNotClanMasterMessage_en = "Only use to Clan Master";
inline constexpr std::string_view alertNotClanMasterMessage_ko = "클랜장 기능으로 사용하실 수 없습니다.";
// A refusal by role, not a failure: the function belongs to the clan master, so trying again does
// not help.
inline constexpr BuiltInText AlertNotClanMasterMessageString{alertNotClanMasterMessage_en,
                                                             alertNotClanMasterMessage_ko};
inline constexpr std::string_view alertSendGiftOkMessage_en = "Ok Send Gift";
inline constexpr std::string_view alertSendGiftOkMessage_ko = "선물을 보냈습니다.";
inline constexpr BuiltInText AlertSendGiftOkMessageString{alertSendGiftOkMessage_en, alertSendGiftOkMessage_ko};
inline constexpr std::string_view alertSendGiftErrorMessage_en = "Error Send Gift";
inline constexpr std::string_view alertSendGiftErrorMessage_ko = "선물을 보내실 수 없습니다.";
// Gives no cause, only that the gift cannot be sent. The message for all members has the same
// Korean sentence in a literal of its own.
inline constexpr BuiltInText AlertSendGiftErrorMessageString{alertSendGiftErrorMessage_en,
                                                             alertSendGiftErrorMessage_ko};
inline constexpr std::string_view alertSendAllGiftOkMessage_en = "Ok All Send Gift";
inline constexpr std::string_view alertSendAllGiftOkMessage_ko = "모든 클랜원에게 어뢰를 선물하였습니다.";
// Names the torpedo as the gift to all clan members, unlike the message for a single gift, which
// leaves the gift open. Another kind of gift to all would need another text.
inline constexpr BuiltInText AlertSendAllGiftOkMessageString{alertSendAllGiftOkMessage_en,
                                                             alertSendAllGiftOkMessage_ko};
inline constexpr std::string_view alertSendAllGiftErrorMessage_en = "Error All Send Gift";
inline constexpr std::string_view alertSendAllGiftErrorMessage_ko = "선물을 보내실 수 없습니다.";
inline constexpr BuiltInText AlertSendAllGiftErrorMessageString{alertSendAllGiftErrorMessage_en,
                                                                alertSendAllGiftErrorMessage_ko};
inline constexpr std::string_view alertSendAllGiftLimitErrorMessage_en = "Error All Send Gift";
inline constexpr std::string_view alertSendAllGiftLimitErrorMessage_ko =
    "전체에게 선물하기는 1시간에 1번, 하루3번 가능합니다.";
// The rule of once an hour and three times a day is spelled out in the Korean sentence. The code
// that enforces the limit has to agree with it. In English this message equals the general failure
// above.
inline constexpr BuiltInText AlertSendAllGiftLimitErrorMessageString{alertSendAllGiftLimitErrorMessage_en,
                                                                     alertSendAllGiftLimitErrorMessage_ko};
inline constexpr std::string_view alertSendAllInviteOkMessage_en = "Ok All Send Invite";
inline constexpr std::string_view alertSendAllInviteOkMessage_ko = "클랜원들에게 초대장을 보냈습니다.";
inline constexpr BuiltInText AlertSendAllInviteOkMessageString{alertSendAllInviteOkMessage_en,
                                                               alertSendAllInviteOkMessage_ko};
inline constexpr std::string_view alertSendAllInviteErrorMessage_en = "Error All Send Invite";
inline constexpr std::string_view alertSendAllInviteErrorMessage_ko = "클랜원 초대하기는 하루에 한번만 가능합니다.";
// Reports one cause only, the limit of one invitation round a day. Connection trouble has the next
// message, so the two should not be merged.
inline constexpr BuiltInText AlertSendAllInviteErrorMessageString{alertSendAllInviteErrorMessage_en,
                                                                  alertSendAllInviteErrorMessage_ko};
inline constexpr std::string_view alertSendAllNetworkErrorMessage_en = "Error : Network!!";
inline constexpr std::string_view alertSendAllNetworkErrorMessage_ko =
    "네트워크 오류입니다.\n잠시 후 다시 시도해 주세요.";
// Suggests trying again in a moment and does not ask for a restart, so the player can stay on the
// same screen.
inline constexpr BuiltInText AlertSendAllNetworkErrorMessageString{alertSendAllNetworkErrorMessage_en,
                                                                   alertSendAllNetworkErrorMessage_ko};

// These take the ability's value as a second argument.
inline constexpr std::string_view subweaponBulletDelayTimeAbilityName_en = "BulletDelayTime {0}";
inline constexpr std::string_view subweaponBulletDelayTimeAbilityName_ko = "공격속도 {0}증가";
// The value is text, not a number, so the caller formats it. Neither language adds a unit here:
// "10%" gives "공격속도 10%증가", while "10" gives a bare number. Calling with the language code alone
// leaves "{0}" visible in the text.
inline constexpr BuiltInText SubweaponBulletDelayTimeAbilityNameString{subweaponBulletDelayTimeAbilityName_en,
                                                                       subweaponBulletDelayTimeAbilityName_ko};
inline constexpr std::string_view subweaponBulletDamageAbilityName_en = "BulletDamage {0}";
inline constexpr std::string_view subweaponBulletDamageAbilityName_ko = "파워 {0}증가";
// Like the attack speed, it shows the value exactly as given, so any percent sign has to come with
// it.
inline constexpr BuiltInText SubweaponBulletDamageAbilityNameString{subweaponBulletDamageAbilityName_en,
                                                                    subweaponBulletDamageAbilityName_ko};
inline constexpr std::string_view subweaponMagnetTimeAbilityName_en = "MagnetTime {0}";
inline constexpr std::string_view subweaponMagnetTimeAbilityName_ko = "자석 지속시간 {0}초 증가";
// From here the Korean text adds the seconds itself: "3" gives "자석 지속시간 3초 증가" and, in English,
// "MagnetTime 3". Pass the number without a unit, or the unit appears twice in Korean.
inline constexpr BuiltInText SubweaponMagnetTimeAbilityNameString{subweaponMagnetTimeAbilityName_en,
                                                                  subweaponMagnetTimeAbilityName_ko};
inline constexpr std::string_view subweaponDoubleScoreTimeAbilityName_en = "DoubleScoreTime {0}";
inline constexpr std::string_view subweaponDoubleScoreTimeAbilityName_ko = "더블스코어 지속시간 {0}초 증가";
inline constexpr BuiltInText SubweaponDoubleScoreTimeAbilityNameString{subweaponDoubleScoreTimeAbilityName_en,
                                                                       subweaponDoubleScoreTimeAbilityName_ko};
inline constexpr std::string_view subweaponBoosterTimeAbilityName_en = "BoosterTime {0}";
inline constexpr std::string_view subweaponBoosterTimeAbilityName_ko = "부스터 지속시간 {0}초 증가";
// The same rule holds for the double score, booster and power-up times: the unit stands in the
// Korean sentence and is absent from the English one.
inline constexpr BuiltInText SubweaponBoosterTimeAbilityNameString{subweaponBoosterTimeAbilityName_en,
                                                                   subweaponBoosterTimeAbilityName_ko};
inline constexpr std::string_view subweaponPowerShotTimeAbilityName_en = "PowerShotTime {0}";
inline constexpr std::string_view subweaponPowerShotTimeAbilityName_ko = "파워업 지속시간 {0}초 증가";
inline constexpr BuiltInText SubweaponPowerShotTimeAbilityNameString{subweaponPowerShotTimeAbilityName_en,
                                                                     subweaponPowerShotTimeAbilityName_ko};
inline constexpr std::string_view subweaponBigGoldProbabilityAbilityName_en = "BigGoldProbability {0}%";
inline constexpr std::string_view subweaponBigGoldProbabilityAbilityName_ko = "왕골드 획득확률 {0}% 증가";
// The only ability text with the percent sign in both languages. "5" gives "왕골드 획득확률 5% 증가";
// passing "5%" would show the sign twice. The value is therefore formatted differently from the
// attack speed and power values.
inline constexpr BuiltInText SubweaponBigGoldProbabilityAbilityNameString{subweaponBigGoldProbabilityAbilityName_en,
                                                                          subweaponBigGoldProbabilityAbilityName_ko};

}  // namespace corvallen::Constant
