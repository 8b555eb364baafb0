#include "data/localized_text.h"

namespace corvallen {

std::string LocalizedText::In(std::string_view languageCode) const {
    if (languageCode == "En") return En;
    if (languageCode == "Ko") return Ko;
    if (languageCode == "Hant") return Hant;
    if (languageCode == "Hans") return Hans;
    if (languageCode == "Ja") return Ja;
    if (languageCode == "Fr") return Fr;
    return {};
}

}  // namespace corvallen
