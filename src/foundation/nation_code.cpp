/*
 * Turns a language code into a NATION_CODE by its position in a table that runs parallel to the
 * enum.
 */
#include "foundation/nation_code.h"

#include <algorithm>

namespace corvallen {
namespace {

// In the order of NATION_CODE, from NT_AF_ZA on.
constexpr std::string_view kLanguages[] = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
    "pt", "ro", "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "",
};
// Catches a missing or extra entry, but not two in the wrong order.
static_assert(std::ssize(kLanguages) == static_cast<int>(NATION_CODE::NT_ZZ_US));

}  // namespace

NATION_CODE NationOfLanguage(std::string_view language) {
    const auto match = std::ranges::find(kLanguages, language);
    if (match == std::end(kLanguages)) return NATION_CODE::NT_UNKNOWN;
    // The table skips NT_UNKNOWN, hence the 1: "ko" at index 23 gives 24, NT_KO_KR.
    return static_cast<NATION_CODE>(match - std::begin(kLanguages) + 1);
}

}  // namespace corvallen
