/*
 * Reads a flat JSON object into a map of texts and answers lookups from it; numbers and flags are
 * held as text too.
 */
#include "engine/storage/settings.h"

#include "engine/json/json.h"
#include "engine/storage/files.h"

namespace corvallen {

std::optional<Settings> Settings::Load(const std::filesystem::path& file) {
    const Json json = Json::ParseOrNull(ReadFile(file).value_or(""));
    if (!json.IsObject()) return std::nullopt;
    Settings settings;
    for (const auto& [key, value] : json.Members()) settings.Set(key, value.AsText());
    return settings;
}

std::string Settings::Text(std::string_view key, std::string_view fallback) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? std::string(fallback) : found->second;
}

bool Settings::Flag(std::string_view key, bool fallback) const {
    // Only the exact text "true" counts: a stored "1" or "True" gives false even when the fallback
    // is true.
    return Text(key, fallback ? "true" : "false") == "true";
}

}  // namespace corvallen
