/*
 * Breaks a recipe line into words and hands its settings out by key. Settings sorts the words on
 * construction, each Take removes what it returns, and Finish throws if anything is left, so it
 * must come after all the takes. Names, keys and values are views into the caller's text, which
 * has to outlive the Settings.
 */
#include "content/synth/words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "content/files.h"

namespace corvallen::content {
namespace {

float ParseNumber(std::string_view place, std::string_view key, std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so '1.5x' is refused; from_chars also accepts 'inf' and
    // 'nan', hence the last check.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        throw BuildError(place, "{}: '{}' is not a number", key, text);
    }
    const bool isSigned = key == "level" || key == "shift" || key == "sweep";
    if (value < 0 && !isSigned) throw BuildError(place, "{} cannot be negative", key);
    return value;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without the minimum, a last piece would end at npos, and the next start would wrap round
        // to 0.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

Settings::Settings(std::string place, const std::vector<std::string_view>& words) : m_Place(std::move(place)) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto pair = Split(words[i], '=');
        // A bare word counts as the name only right after the first word. Anywhere else it is
        // refused, as is a key given twice, since emplace then inserts nothing.
        if (i == 1 && pair.size() == 1) {
            m_Name = words[i];
        } else if (pair.size() != 2 || !m_Values.emplace(pair[0], pair[1]).second) {
            throw BuildError(m_Place, "unexpected '{}'", words[i]);
        }
    }
}

std::string Settings::TakeName() {
    return std::string(std::exchange(m_Name, {}));
}

void Settings::Take(std::string_view key, float& value) {
    if (const auto entry = m_Values.extract(key)) value = ParseNumber(m_Place, key, entry.mapped());
}

void Settings::Take(std::string_view key, std::vector<float>& values) {
    const auto entry = m_Values.extract(key);
    if (!entry) return;
    // A list given on the line replaces the default as a whole and is not appended to it.
    values.clear();
    for (const std::string_view text : Split(entry.mapped(), ',')) values.push_back(ParseNumber(m_Place, key, text));
}

void Settings::Finish() const {
    if (!m_Name.empty()) throw BuildError(m_Place, "unexpected '{}'", m_Name);
    if (!m_Values.empty()) throw BuildError(m_Place, "unknown setting '{}'", m_Values.begin()->first);
}

}  // namespace corvallen::content
