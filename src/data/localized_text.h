#pragma once

#include <string>
#include <string_view>

namespace corvallen {

/// One text of a balance row in each of the six text languages.
struct LocalizedText {
    std::string En, Ko, Hant, Hans, Ja, Fr;

    /// The column of that text-language code, compared exactly; empty for any other code.
    std::string In(std::string_view languageCode) const;
};

}  // namespace corvallen

/// For a record's Members: the document keeps the columns side by side, as `MissionNameEn`, `MissionNameKo` and so on.
#define CORVALLEN_VISIT_LANGUAGES(text) \
    visit(#text "En", text.En);         \
    visit(#text "Ko", text.Ko);         \
    visit(#text "Hant", text.Hant);     \
    visit(#text "Hans", text.Hans);     \
    visit(#text "Ja", text.Ja);         \
    visit(#text "Fr", text.Fr)
