#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvallen {

/// One text of a balance row in each of the six text languages. A column that the document left out is absent, and is
/// written back as null.
struct LocalizedText {
    std::optional<std::string> En, Ko, Hant, Hans, Ja, Fr;

    /// The column of that text-language code, compared exactly; empty when that column is absent or for any other code.
    std::string In(std::string_view languageCode) const;
};

}  // namespace corvallen
