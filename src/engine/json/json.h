#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvallen {

/// A parsed JSON value, read leniently: a missing member is a null value, and a value of another kind reads as 0,
/// false or empty. For typed documents use the strict mapper of `record.h`.
class Json {
public:
    enum class Kind { Null, Flag, Integer, Number, Text, Array, Object };
    using Member = std::pair<std::string, Json>;

    /// Nothing when the text is not JSON, or nests unreasonably deep.
    static std::optional<Json> Parse(std::string_view text);
    /// A null value when the text is not JSON.
    static Json ParseOrNull(std::string_view text) { return Parse(text).value_or(Json{}); }

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsObject() const { return m_Kind == Kind::Object; }
    bool IsArray() const { return m_Kind == Kind::Array; }

    /// The last member of that name, or null.
    const Json* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json& operator[](std::string_view key) const;
    const std::vector<Json>& Items() const { return m_Items; }
    const std::vector<Member>& Members() const { return m_Members; }

    /// A text as it is; a number or flag as it was written; anything else is empty.
    const std::string& AsText() const { return m_Text; }
    /// A whole number, or a text of digits, that fits.
    std::optional<int> ToInt() const;
    int AsInt() const { return ToInt().value_or(0); }
    /// "true" and "false" in any case read as written; any other non-empty value is true.
    bool AsFlag() const;

    /// The value as compact JSON text.
    std::string Dump() const;

private:
    friend class JsonBuilder;

    Kind m_Kind = Kind::Null;
    std::string m_Text;
    std::vector<Json> m_Items;
    std::vector<Member> m_Members;
};

/// The text as a JSON string, quotes included. All but printable ASCII is escaped; bytes that are not UTF-8 become
/// U+FFFD.
std::string JsonQuote(std::string_view text);

}  // namespace corvallen
