#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/scenes.h"

namespace corvallen {

/// A value as it goes into a text: a text, a number, or a scrambled one of these. A missing value writes nothing.
template <class T>
std::string ValueText(const T& value) {
    if constexpr (requires {
                      value.has_value();
                      *value;
                  }) {
        return value ? ValueText(*value) : std::string();
    } else if constexpr (requires { value.Get(); }) {
        return ValueText(value.Get());
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        return fmt::to_string(value);
    }
}

/// The scene's texts in the content language, by id. In a stored text "&enter" is a line break, "&comma" a comma and
/// "&mark" the place of a value. A missing id reads as "null ID" and is logged. Screens use `Text`, below.
class TextManager : public Component, public SceneSingleton<TextManager> {
public:
    /// Adds the lines "ID,TEXT"; a later one wins, and a malformed one is skipped.
    void SetTextWithCSV(std::string_view csv);
    /// The balance document carries a text list too, but the downloaded table is the only source.
    void SetTextList(const std::vector<std::optional<std::string>>&) {}
    const std::unordered_map<int, std::string>& TextList() const { return m_TextList; }

    std::string GetString(int id) const;
    /// Puts the value into every mark.
    std::string GetReplaceString(int id, std::string_view value) const;
    static std::string GetReplaceString(std::string_view text, std::string_view value);
    /// Fills the marks in order; those without a value stay.
    std::string GetReplaceString(int id, const std::vector<std::string>& values) const;
    static std::string GetReplaceString(std::string_view text, const std::vector<std::string>& values);

    /// Turns the line-break and comma tokens into what they stand for.
    static std::string GetEnterReplaced(std::string_view text);
    static std::string GetReplacedString(std::string_view text) { return GetEnterReplaced(text); }
    /// "S", "A", "B", "C" for 0 to 3.
    static std::string GetRankString(int rank);
    /// Days, hours and minutes, of at least two digits each.
    static std::array<std::string, 3> GetDHM(int seconds);
    /// "hh:mm". A whole hour reads "hh:01", so that a countdown never shows no time at all.
    static std::string GetHM(int seconds);

    /// A JSON object of the members in order. Nothing is escaped: pass a text value through `JsonQuote`.
    template <class Value = std::string>
    static std::string CreateJsonData(const std::vector<std::pair<std::string, Value>>& members) {
        std::string json = "{";
        for (const auto& [key, value] : members) {
            json += fmt::format("{}\"{}\":{}", json.size() > 1 ? "," : "", key, ValueText(value));
        }
        return json + '}';
    }

private:
    std::unordered_map<int, std::string> m_TextList;
};

/// The scene's text of that id.
std::string Text(int id);
/// With its marks filled in order.
std::string Text(int id, const std::vector<std::string>& values);
/// With the value in every mark.
std::string TextWith(int id, std::string_view value);

/// `Text(id, price)` puts the value into every mark; `Text(id, name, level)` fills the marks in order.
template <class First, class... More>
std::string Text(int id, const First& first, const More&... more) {
    if constexpr (sizeof...(More) == 0) {
        return TextWith(id, ValueText(first));
    } else {
        return Text(id, std::vector<std::string>{ValueText(first), ValueText(more)...});
    }
}

}  // namespace corvallen
