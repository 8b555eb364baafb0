#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace corvallen {

/// The program's read-only configuration: a flat JSON object of texts, numbers and flags.
class Settings {
public:
    /// Nothing when the file is missing or is not a JSON object.
    static std::optional<Settings> Load(const std::filesystem::path& file);

    std::string Text(std::string_view key, std::string_view fallback = {}) const;
    bool Flag(std::string_view key, bool fallback = false) const;

    /// Overrides a value for this run, as an option on the command line does.
    void Set(std::string key, std::string value) { m_Values[std::move(key)] = std::move(value); }

private:
    std::map<std::string, std::string, std::less<>> m_Values;
};

}  // namespace corvallen
