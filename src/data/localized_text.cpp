#include "data/localized_text.h"

namespace corvallen {

std::string LocalizedText::In(std::string_view languageCode) const {
    const std::optional<std::string>* column = nullptr;
    if (languageCode == "En") column = &En;
    if (languageCode == "Ko") column = &Ko;
    if (languageCode == "Hant") column = &Hant;
    if (languageCode == "Hans") column = &Hans;
    if (languageCode == "Ja") column = &Ja;
    if (languageCode == "Fr") column = &Fr;
    return column ? column->value_or("") : "";
}

}  // namespace corvallen
