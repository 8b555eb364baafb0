#include "data/localized_text.h"

namespace corvallen {

RowText LocalizedText::Column(std::string_view languageCode) const {
    if (languageCode == "En") return En;
    if (languageCode == "Ko") return Ko;
    if (languageCode == "Hant") return Hant;
    if (languageCode == "Hans") return Hans;
    if (languageCode == "Ja") return Ja;
    if (languageCode == "Fr") return Fr;
    return std::nullopt;
}

}  // namespace corvallen
