#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/service.h"

namespace corvallen {

/// The settings stored on the device, by key. Changes reach the disk at the end of the frame. A file that is damaged
/// or cannot be read is set aside, never written over, and the store starts empty; one that cannot even be set aside
/// stops the start.
class Prefs : public Service<Prefs> {
public:
    explicit Prefs(std::filesystem::path file);
    ~Prefs();

    /// A key that holds the other kind reads as the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Writes the changes now.
    static void Save();

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Put(std::string_view key, Value value);
    void SetAside(const std::string& fault);

    std::filesystem::path m_File;
    std::map<std::string, Value, std::less<>> m_Values;
    bool m_Changed = false;
};

}  // namespace corvallen
