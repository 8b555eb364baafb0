/*
 * Builds the texts that need a choice or a number at run time. BuiltInText's call operators pick
 * the language and fill in {0}; the other functions prepare a value and hand it to them, except
 * the one for language names, which needs all six texts.
 */
#include "foundation/constant_texts.h"

#include <fmt/format.h>

#include "data/game_balance_data_manager.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "foundation/managers.h"

namespace corvallen::Constant {

std::string BuiltInText::operator()(std::string_view languageCode) const {
    const std::string other(english);
    // English stands in for the four languages without a text of their own. Position decides the
    // language, with Korean second.
    return LocalizedText{other, std::string(korean), other, other, other, other}.In(languageCode);
}

std::string BuiltInText::operator()(std::string_view languageCode, std::string_view value) const {
    return ReplaceAll((*this)(languageCode), "{0}", value);
}

std::string SettingPopupViewSelectLanguageString(std::string_view languageCode) {
    return LocalizedText{
        std::string(settingPopupView_SelectLanguage_en),   std::string(settingPopupView_SelectLanguage_ko),
        std::string(settingPopupView_SelectLanguage_hant), std::string(settingPopupView_SelectLanguage_hans),
        std::string(settingPopupView_SelectLanguage_ja),   std::string(settingPopupView_SelectLanguage_fr)}
        .In(languageCode);
}

std::string SubweaponPurchasePopupPopupMessageLabelString(std::string_view languageCode, int valueType,
                                                          int purchaseValue) {
    constexpr BuiltInText kMessage{subweaponPurchasePopupPopupMessage_en, subweaponPurchasePopupPopupMessage_ko};
    constexpr BuiltInText kGold{subweaponPurchasePopupPopupGoldValueType_en,
                                subweaponPurchasePopupPopupGoldValueType_ko};
    constexpr BuiltInText kJewel{subweaponPurchasePopupPopupJewelValueType_en,
                                 subweaponPurchasePopupPopupJewelValueType_ko};
    // Past this check the type is 1 or 2, so the choices below may treat anything but 1 as
    // crystals.
    if (valueType != 1 && valueType != 2) return {};
    const std::string price = (valueType == 1 ? "[ffc800]" : "[00ffff]") + GroupedOrZero(purchaseValue);
    const std::string name = (valueType == 1 ? kGold : kJewel)(languageCode);
    // 500 gold in English becomes "[ffffff]Subweapon Purchase [ffc800]500Gold [ffffff]Is Ok?".
    return ReplaceAll(kMessage(languageCode, price), "{1}", name);
}

std::string AlertTorpedoRechargeInfoMessageString(std::string_view languageCode) {
    constexpr BuiltInText kNotice{alertTorpedoRechargeInfoMessage_en, alertTorpedoRechargeInfoMessage_ko};
    // Read at each call, so the notice follows whichever balance is installed then.
    const int interval = Managers::GameBalanceData()->NextRechargeTorpedoBaseTime();
    const int minutes = interval / 60;
    const int seconds = interval % 60;
    // An interval of 605 gives 10분05초 and 600 gives 10분, the seconds being left out when there are
    // none.
    return kNotice(languageCode,
                   seconds > 0 ? fmt::format("{}분{:02}초", minutes, seconds) : fmt::format("{}분", minutes));
}

std::string PaymentPopupChocolateAlertViewMessageString(std::string_view languageCode, int chocolateCount) {
    constexpr BuiltInText kMessage{paymentPopupChocolateAlertViewMessage_en, paymentPopupChocolateAlertViewMessage_ko};
    return kMessage(languageCode, GroupedOrZero(chocolateCount));
}

}  // namespace corvallen::Constant
