#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace corvallen {

/// A text of a balance row, absent where the document leaves it out.
using RowText = std::optional<std::string>;

/// One text of a balance row in each of the six text languages. A column that the document left out is absent, and is
/// written back as null.
struct LocalizedText {
    RowText En, Ko, Hant, Hans, Ja, Fr;

    /// The column of that text-language code, compared exactly, as stored: absent where the document left it out, and
    /// for any other code.
    RowText Column(std::string_view languageCode) const;
    /// The same, with the empty text for absent.
    std::string In(std::string_view languageCode) const { return Column(languageCode).value_or(""); }
};

/// A row's name and its message, each in the six text languages.
struct NameAndMessage {
    LocalizedText name, message;
};

/// From the twelve texts in the order that the setters from bare values take them: the name and the message in English,
/// then in Korean, Traditional and Simplified Chinese, Japanese and French.
NameAndMessage NameAndMessageOf(const std::array<RowText, 12>& texts);

}  // namespace corvallen
