/*
 * Parses JSON into a tree and writes it back as compact text. Parse feeds the library's events to
 * JsonBuilder, which fills the slot that NextValue gives and tracks the containers still open. A
 * callback that returns false stops the parser, and Parse then gives nothing. Scalars are held as
 * text, so they are converted only when read.
 */
#include "engine/json/json.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace corvallen {

/// Builds the tree from the parser's events, keeping numbers as they were written.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json TakeResult() { return std::move(m_Result); }

    bool null() override { return Put(Json::Kind::Null, {}); }
    bool boolean(bool value) override { return Put(Json::Kind::Flag, value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return Put(Json::Kind::Integer, std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Put(Json::Kind::Integer, std::to_string(value)); }
    // The library also reports an integer too big for 64 bits here, so it becomes a Number with
    // its digits intact.
    bool number_float(number_float_t, const string_t& text) override { return Put(Json::Kind::Number, text); }
    bool string(string_t& text) override { return Put(Json::Kind::Text, std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Kind::Object); }
    bool start_array(std::size_t) override { return Open(Json::Kind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    bool key(string_t& name) override {
        m_Open.back()->m_Members.emplace_back(std::move(name), Json{});
        return true;
    }

private:
    /// Walking and freeing a tree recurse.
    static constexpr std::size_t kDeepestNesting = 64;

    // An array grows by a new item. In an object the slot is the one that key() has just appended,
    // so a key must come before its value.
    Json& NextValue() {
        if (m_Open.empty()) return m_Result;
        Json& parent = *m_Open.back();
        return parent.IsArray() ? parent.m_Items.emplace_back() : parent.m_Members.back().second;
    }

    bool Put(Json::Kind kind, std::string text) {
        Json& value = NextValue();
        value.m_Kind = kind;
        value.m_Text = std::move(text);
        return true;
    }

    bool Open(Json::Kind kind) {
        Json& value = NextValue();
        value.m_Kind = kind;
        m_Open.push_back(&value);
        // The 64th nested container is accepted; the 65th returns false, which ends the parse.
        return m_Open.size() <= kDeepestNesting;
    }

    bool Close() {
        m_Open.pop_back();
        return true;
    }

    Json m_Result;
    // Raw pointers into the tree. Only the innermost open container gains children, and its
    // earlier children are closed by then, so a reallocation moves none that is still listed here.
    std::vector<Json*> m_Open;
};

namespace {

// A character beyond U+FFFF becomes two escapes. U+1F600 less 0x10000 is 0xF600, whose upper bits
// give D83D; the low ten bits, 0x200, give DE00.
void AppendEscaped(std::string& out, char32_t character) {
    constexpr std::string_view kShortForms = "\"\\\n\r\t\f\b";
    constexpr std::string_view kShortLetters = "\"\\nrtfb";
    constexpr char32_t kFirstAstral = 0x10000;

    // The range test must guard the cast: U+010A cut to a char would be 0x0A and come out as a
    // newline.
    const auto shortForm = character < 0x7f ? kShortForms.find(static_cast<char>(character)) : kShortForms.npos;
    if (shortForm != kShortForms.npos) {
        out += {'\\', kShortLetters[shortForm]};
    } else if (character >= ' ' && character <= '~') {
        out += static_cast<char>(character);
    } else if (character < kFirstAstral) {
        out += fmt::format("\\u{:04X}", static_cast<unsigned>(character));
    } else {
        AppendEscaped(out, 0xd800 + ((character - kFirstAstral) >> 10));
        AppendEscaped(out, 0xdc00 + (character & 0x3ff));
    }
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
    JsonBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return builder.TakeResult();
}

const Json* Json::Find(std::string_view key) const {
    const auto member = std::ranges::find(m_Members.rbegin(), m_Members.rend(), key, &Member::first);
    return member == m_Members.rend() ? nullptr : &member->second;
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null outlives the call, so lookups can be chained through a missing member.
    static const Json kNull;
    const Json* member = Find(key);
    return member ? *member : kNull;
}

std::optional<int> Json::ToInt() const {
    return ParseInt(m_Text);
}

bool Json::AsFlag() const {
    // Null, arrays and objects have no text and read as false, but the number 0 has the text "0"
    // and reads as true.
    return !m_Text.empty() && ToLower(m_Text) != "false";
}

std::string Json::Dump() const {
    std::vector<std::string> pieces;
    switch (m_Kind) {
        case Kind::Null: return "null";
        case Kind::Text: return JsonQuote(m_Text);
        case Kind::Array:
            for (const Json& item : m_Items) pieces.push_back(item.Dump());
            return fmt::format("[{}]", fmt::join(pieces, ","));
        case Kind::Object:
            for (const auto& [key, value] : m_Members) pieces.push_back(JsonQuote(key) + ':' + value.Dump());
            return fmt::format("{{{}}}", fmt::join(pieces, ","));
        default: return m_Text;
    }
}

std::string JsonQuote(std::string_view text) {
    std::string out = "\"";
    for (const char32_t character : DecodeUtf8(text)) AppendEscaped(out, character);
    return out + '"';
}

}  // namespace corvallen
