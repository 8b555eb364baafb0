#pragma once

#include <string>
#include <string_view>

namespace corvallen::Constant {

/// A text that is part of the program instead of the downloaded table. Call it with a text-language code: "Ko" gives
/// the Korean text, the five other known codes the English one, and any other code the empty text.
struct BuiltInText {
    std::string_view english;
    std::string_view korean;

    std::string operator()(std::string_view languageCode) const;
    /// The same, with `value` in the place of "{0}".
    std::string operator()(std::string_view languageCode, std::string_view value) const;
};

/// The language's name in that language.
std::string SettingPopupViewSelectLanguageString(std::string_view languageCode);
/// `valueType` is 1 for gold and 2 for crystals; any other gives the empty text.
std::string SubweaponPurchasePopupPopupMessageLabelString(std::string_view languageCode, int valueType,
                                                          int purchaseValue);
/// Names the recharge interval of the installed balance.
std::string AlertTorpedoRechargeInfoMessageString(std::string_view languageCode);
std::string PaymentPopupChocolateAlertViewMessageString(std::string_view languageCode, int chocolateCount);

inline constexpr BuiltInText UpdateInfoPopupViewTextLabelString{
    "Terabelos New Version", "버전이 맞지 않습니다.\n새로운 버전을 다운 받아주세요."};
inline constexpr BuiltInText GetGameCharaterSelectUITitleString{"Character", "캐릭터"};
inline constexpr BuiltInText GetGameSubmarineSelectUITitleString{"Submarine", "잠수함"};
inline constexpr BuiltInText GetGameSubmarineSelectUISubmarineCaptionViewBulletPowerString{"Power", "파워"};
inline constexpr BuiltInText GetGameSubmarineSelectUISubmarineCaptionViewBulletSpeedString{"Speed", "발사속도"};
inline constexpr BuiltInText GetGameSubmarineSelectUISubmarineCaptionViewBulletSplashString{"Splash", "공격범위"};
inline constexpr BuiltInText SubweaponSlotPurchasePopupMessageLabelString{
    "Slot Slot Slot", "슬롯을 추가하면 헬퍼 피쉬를 한 개 더 사용할 수 있습니다."};
inline constexpr BuiltInText SubweaponSlotPurchasePopupSlotTitleLabelString{"Slot Attach", "슬롯추가"};
inline constexpr BuiltInText MissionRewardPopupViewRewardTextLabelString{"Reward Text Message",
                                                                         "미션 달성 보상을 획득하셨습니다."};
inline constexpr BuiltInText MissionFailureTextLabelString{"Failure", "미션실패"};
inline constexpr BuiltInText SubweaponGachaPopupViewSubweaponGachaCongratulationsLabelString{"Congratulations",
                                                                                             "축하합니다."};
inline constexpr BuiltInText SubweaponGachaPopupViewSubweaponGachaCompleteLabelSuccessString{
    "New Helper Fish..", "새로운 헬퍼피쉬가 소환되었습니다."};
inline constexpr BuiltInText SubweaponGachaPopupViewSubweaponGachaCompleteLabelFailureString{
    "Already Helper Fish..", "중복 소환되었습니다.\n\n소환비용의 절반을 돌려드립니다."};
inline constexpr BuiltInText PresentReceivePopupViewMessage1String{"Receive Present Ok!!", "선물을 받았습니다."};
inline constexpr BuiltInText PresentReceivePopupViewMessage2String{"Receive All Present Ok!!",
                                                                   "모든 선물을 받았습니다."};
inline constexpr BuiltInText AlertNetworkErrorMessageString{"Network Error!",
                                                            "통신상태가 불안정합니다.\n다시 실행해 주세요."};
inline constexpr BuiltInText AlertDataErrorMessageString{"Data Error!",
                                                         "데이터가 올바르지 않습니다.\n다시 실행해 주세요."};
inline constexpr BuiltInText AlertPurchaseOkMessageString{"Purchase Ok!", "구매를 완료하였습니다."};
inline constexpr BuiltInText AlertQuitMessageString{"Is Ok Quit?", "테라벨로스를 나가시겠습니까?"};
inline constexpr BuiltInText AlertPaymentJewelGoMessageString{
    "No more [00ffff]Crystal[ffffff]..",
    "[00ffff]크리스탈[ffffff]이 부족합니다.\n[00ffff]크리스탈[ffffff] 구매창으로 이동하시겠습니까?"};
inline constexpr BuiltInText AlertPaymentGoldGoMessageString{
    "No more [ffc800]Gold[ffffff]..",
    "[ffc800]골드[ffffff]가 부족합니다.\n[ffc800]골드[ffffff] 구매창으로 이동하시겠습니까?"};
inline constexpr BuiltInText AlertPaymentTorpedoGoMessageString{
    "No more [ffc800]Torpedo[ffffff]..",
    "[ffc800]어뢰[ffffff]가 모두 소진되었습니다.\n[ffc800]어뢰[ffffff]를 구매하시겠습니까?"};
inline constexpr BuiltInText AlertPurchaseError1MessageString{"Purchase Error!", "결제가 취소 되었습니다."};
inline constexpr BuiltInText AlertPurchaseError2MessageString{"Purchase Error!",
                                                              "통신이 원활하지 않습니다.\n다시 결제해주세요."};
inline constexpr BuiltInText AlertPurchaseError3MessageString{"Purchase Error!",
                                                              "데이터가 올바르지 않습니다.\n다시 실행해 주세요."};
inline constexpr BuiltInText AlertPurchaseError4MessageString{
    "Purchase Error!", "결제 모듈 호출을 실패하였습니다.\n게임 종료 후 다시 결제해 주세요."};
inline constexpr BuiltInText SubweaponGrade1String{"Normal", "노멀"};
inline constexpr BuiltInText SubweaponGrade2String{"Elite", "엘리트"};
inline constexpr BuiltInText SubweaponGrade3String{"Rare", "레어"};
inline constexpr BuiltInText SubweaponGrade4String{"Unique", "유니크"};
inline constexpr BuiltInText SubweaponGrade5String{"Legends", "레전드"};
inline constexpr BuiltInText SubweaponTypeName1String{"Type1", "해마아"};
inline constexpr BuiltInText SubweaponTypeName2String{"Type2", "오르챙"};
inline constexpr BuiltInText SubweaponTypeName3String{"Type3", "뽀거"};
inline constexpr BuiltInText SubweaponTypeName4String{"Type4", "뿌웅"};
inline constexpr BuiltInText SubweaponTypeName5String{"Type5", "돌코"};
inline constexpr BuiltInText SubweaponTypeName6String{"Type6", "퓨딩"};
inline constexpr BuiltInText SubweaponTypeName7String{"Type7", "캐보"};
inline constexpr BuiltInText AlertLogoutErrorMessageString{"Logout Error!",
                                                           "로그아웃이 실패하였습니다.\n다시 시도해 주세요."};
inline constexpr BuiltInText AlertChangeClanErrorMessageString{"Change Clan Error!",
                                                               "클랜 설정이 실패하였습니다.\n다시 시도해 주세요."};
inline constexpr BuiltInText AlertChangeClanOkMessageString{
    "Change Clan Ok!", "클랜 설정이 변경되었습니다.\n변경된 클랜으로 다시 시작됩니다."};
inline constexpr BuiltInText AlertAccessTokenFailMessageString{"ACCESSTOKEN Fail",
                                                               "회원 인증이 만료되었습니다.\n다시 로그인해주십시오."};
inline constexpr BuiltInText AlertNotClanMasterMessageString{"Only use to Clan Master",
                                                             "클랜장 기능으로 사용하실 수 없습니다."};
inline constexpr BuiltInText AlertSendGiftOkMessageString{"Ok Send Gift", "선물을 보냈습니다."};
inline constexpr BuiltInText AlertSendGiftErrorMessageString{"Error Send Gift", "선물을 보내실 수 없습니다."};
inline constexpr BuiltInText AlertSendAllGiftOkMessageString{"Ok All Send Gift",
                                                             "모든 클랜원에게 어뢰를 선물하였습니다."};
inline constexpr BuiltInText AlertSendAllGiftErrorMessageString{"Error All Send Gift", "선물을 보내실 수 없습니다."};
inline constexpr BuiltInText AlertSendAllGiftLimitErrorMessageString{
    "Error All Send Gift", "전체에게 선물하기는 1시간에 1번, 하루3번 가능합니다."};
inline constexpr BuiltInText AlertSendAllInviteOkMessageString{"Ok All Send Invite",
                                                               "클랜원들에게 초대장을 보냈습니다."};
inline constexpr BuiltInText AlertSendAllInviteErrorMessageString{"Error All Send Invite",
                                                                  "클랜원 초대하기는 하루에 한번만 가능합니다."};
inline constexpr BuiltInText AlertSendAllNetworkErrorMessageString{"Error : Network!!",
                                                                   "네트워크 오류입니다.\n잠시 후 다시 시도해 주세요."};

// These take the ability's value as a second argument.
inline constexpr BuiltInText SubweaponBulletDelayTimeAbilityNameString{"BulletDelayTime {0}", "공격속도 {0}증가"};
inline constexpr BuiltInText SubweaponBulletDamageAbilityNameString{"BulletDamage {0}", "파워 {0}증가"};
inline constexpr BuiltInText SubweaponMagnetTimeAbilityNameString{"MagnetTime {0}", "자석 지속시간 {0}초 증가"};
inline constexpr BuiltInText SubweaponDoubleScoreTimeAbilityNameString{"DoubleScoreTime {0}",
                                                                       "더블스코어 지속시간 {0}초 증가"};
inline constexpr BuiltInText SubweaponBoosterTimeAbilityNameString{"BoosterTime {0}", "부스터 지속시간 {0}초 증가"};
inline constexpr BuiltInText SubweaponPowerShotTimeAbilityNameString{"PowerShotTime {0}", "파워업 지속시간 {0}초 증가"};
inline constexpr BuiltInText SubweaponBigGoldProbabilityAbilityNameString{"BigGoldProbability {0}%",
                                                                          "왕골드 획득확률 {0}% 증가"};

}  // namespace corvallen::Constant
