#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.h"

namespace corvallen {

/// One member of a flat JSON object, already written out, so that no value reaches a request unescaped.
class JsonField {
public:
    JsonField(std::string_view name, int value) : m_Text(Key(name) + std::to_string(value)) {}
    JsonField(std::string_view name, std::string_view value) : m_Text(Key(name) + JsonQuote(value)) {}
    JsonField(std::string_view name, const Json& value) : m_Text(Key(name) + value.Dump()) {}
    // A template, or a string literal would rather become a flag than a view.
    JsonField(std::string_view name, std::same_as<bool> auto value) : m_Text(Key(name) + (value ? "true" : "false")) {}

    const std::string& Text() const { return m_Text; }

private:
    static std::string Key(std::string_view name) { return JsonQuote(name) + ':'; }

    std::string m_Text;
};

using JsonFields = std::vector<JsonField>;

/// The object with these members, in this order.
std::string JsonObjectText(const JsonFields& fields, std::string_view separator = ",");

}  // namespace corvallen
