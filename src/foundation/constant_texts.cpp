#include "foundation/constant_texts.h"

#include <fmt/format.h>

#include "data/game_balance_data_manager.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "foundation/managers.h"

namespace corvallen::Constant {

std::string BuiltInText::operator()(std::string_view languageCode) const {
    const std::string other(english);
    return LocalizedText{other, std::string(korean), other, other, other, other}.In(languageCode);
}

std::string BuiltInText::operator()(std::string_view languageCode, std::string_view value) const {
    return ReplaceAll((*this)(languageCode), "{0}", value);
}

std::string SettingPopupViewSelectLanguageString(std::string_view languageCode) {
    return LocalizedText{"English", "한국어", "中國傳統", "简体中文版", "日本語", "français"}.In(languageCode);
}

std::string SubweaponPurchasePopupPopupMessageLabelString(std::string_view languageCode, int valueType,
                                                          int purchaseValue) {
    constexpr BuiltInText kQuestion{"[ffffff]Subweapon Purchase {0} [ffffff]Is Ok?",
                                    "{0} [ffffff]사용하여 헬퍼 피쉬를 소환하시겠습니까?"};
    constexpr BuiltInText kGold{"[ffc800]{0}Gold", "[ffc800]{0}골드[ffffff]를"};
    constexpr BuiltInText kCrystals{"[00ffff]{0}Crystal", "[00ffff]{0}크리스탈[ffffff]을"};
    if (valueType != 1 && valueType != 2) return {};
    const BuiltInText& price = valueType == 1 ? kGold : kCrystals;
    return kQuestion(languageCode, price(languageCode, GroupedOrZero(purchaseValue)));
}

std::string AlertTorpedoRechargeInfoMessageString(std::string_view languageCode) {
    constexpr BuiltInText kNotice{"Recharge Torpedo {0}Minute",
                                  "[ffffff]테라벨로스의 어뢰는 매 [ffc800]{0}[ffffff]마다 충전됩니다."};
    const int interval = Managers::GameBalanceData()->NextRechargeTorpedoBaseTime;
    const int minutes = interval / 60;
    const int seconds = interval % 60;
    return kNotice(languageCode,
                   seconds > 0 ? fmt::format("{}분{:02}초", minutes, seconds) : fmt::format("{}분", minutes));
}

std::string PaymentPopupChocolateAlertViewMessageString(std::string_view languageCode, int chocolateCount) {
    constexpr BuiltInText kReward{"Chocolate {0}Count!", "아이템 구매 보상으로\n초콜렛을 {0}개 받았습니다! "};
    return kReward(languageCode, GroupedOrZero(chocolateCount));
}

}  // namespace corvallen::Constant
