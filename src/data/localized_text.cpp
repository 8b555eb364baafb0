/*
 * Picks a language column by its code, and sorts twelve flat texts into a name and a message for
 * each language.
 */
#include "data/localized_text.h"

#include <tuple>
#include <utility>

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

NameAndMessage NameAndMessageOf(const std::array<RowText, 12>& texts) {
    // Each language takes two neighbouring places: language(3) reads the Simplified Chinese name
    // from 2 * 3 = 6 and its message from 7.
    const auto language = [&](int column) { return std::pair{texts[2 * column], texts[2 * column + 1]}; };
    NameAndMessage row;
    std::tie(row.name.En, row.message.En) = language(0);
    std::tie(row.name.Ko, row.message.Ko) = language(1);
    std::tie(row.name.Hant, row.message.Hant) = language(2);
    std::tie(row.name.Hans, row.message.Hans) = language(3);
    std::tie(row.name.Ja, row.message.Ja) = language(4);
    std::tie(row.name.Fr, row.message.Fr) = language(5);
    return row;
}

}  // namespace corvallen
