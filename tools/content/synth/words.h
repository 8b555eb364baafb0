#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace corvallen::content {

/// The pieces between separators, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The words of a recipe line after its first: at most one name, and `key=value` settings.
class Settings {
public:
    Settings(std::string place, const std::vector<std::string_view>& words);

    std::string TakeName();
    /// These leave the value alone when the line does not set it.
    void Take(std::string_view key, float& value);
    void Take(std::string_view key, std::vector<float>& values);
    /// Refuses a word that nobody took, which is a misspelling.
    void Finish() const;

private:
    std::string m_Place;
    std::map<std::string_view, std::string_view> m_Values;
    std::string_view m_Name;
};

}  // namespace corvallen::content
