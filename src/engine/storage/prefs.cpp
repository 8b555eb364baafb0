/*
 * Keeps typed values in a map in memory, filled from a JSON file at construction and written back
 * whole. The static calls act on the current instance. Setting or deleting only marks the store as
 * changed; Save does the writing, and only when that mark is set.
 */
#include "engine/storage/prefs.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/json/record.h"
#include "engine/storage/files.h"

namespace corvallen {

Prefs::Prefs(std::filesystem::path file) : m_File(std::move(file)) {
    const FileContents stored = ReadFileOrError(m_File);
    // A first start has no file yet: the store begins empty and there is nothing to set aside.
    if (stored.error == std::errc::no_such_file_or_directory) return;
    // A file that cannot be read is never written over: it may hold credits that have not reached the server.
    if (stored.error) {
        SetAside(stored.error.message());
        return;
    }
    const Json json = Json::ParseOrNull(stored.bytes);
    if (!json.IsObject()) SetAside("they do not parse");
    for (const auto& [key, value] : json.Members()) {
        // Kinds other than an integer are kept as text, so GetInt gives its fallback for them.
        m_Values[key] = value.GetKind() == Json::Kind::Integer ? Value(value.AsInt()) : Value(value.AsText());
    }
}

Prefs::~Prefs() {
    Save();
}

int Prefs::GetInt(std::string_view key, int fallback) {
    const int* value = Current().Find<int>(key);
    return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Current().Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    Current().Put(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Current().Put(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
    return Current().m_Values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    // Deleting a key that is not there erases nothing, and so causes no write.
    Current().m_Changed |= Current().m_Values.erase(std::string(key)) > 0;
}

void Prefs::Save() {
    Prefs& self = Current();
    if (!std::exchange(self.m_Changed, false)) return;
    std::vector<std::string> lines;
    for (const auto& [key, value] : self.m_Values) {
        const std::string text = std::visit([](const auto& plain) { return WriteRecord(plain); }, value);
        lines.push_back(fmt::format("  {}: {}", JsonQuote(key), text));
    }
    if (WriteFile(self.m_File, fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n")))) return;
    Log::Error("cannot write the stored settings to {}", self.m_File.string());
}

template <class T>
const T* Prefs::Find(std::string_view key) const {
    const auto found = m_Values.find(key);
    // get_if gives null for the other kind, so callers see a missing key and a mismatched one
    // alike.
    return found == m_Values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Prefs::Put(std::string_view key, Value value) {
    const auto [place, isNew] = m_Values.try_emplace(std::string(key));
    // A new key starts as the variant's default, the int 0. Without isNew, storing 0 under a new
    // key would compare equal and never be saved.
    m_Changed |= isNew || place->second != value;
    place->second = std::move(value);
}

void Prefs::SetAside(const std::string& fault) {
    std::filesystem::path aside = m_File.string() + ".damaged";
    std::error_code error;
    // Takes the first free name: ".damaged", then ".damaged.1", ".damaged.2" and so on, so files
    // set aside earlier are kept. symlink_status does not follow links, so a dangling link also
    // counts as taken.
    for (int again = 1; std::filesystem::symlink_status(aside, error).type() != std::filesystem::file_type::not_found;
         ++again) {
        aside = fmt::format("{}.damaged.{}", m_File.string(), again);
    }
    std::filesystem::rename(m_File, aside, error);
    // Thrown out of the constructor, this leaves no store that could later write over the file.
    if (error) {
        throw std::runtime_error(fmt::format("cannot read the stored settings {} ({}), nor set them aside: {}",
                                             m_File.string(), fault, error.message()));
    }
    Log::Warning("the stored settings in {} were unusable ({}); they are kept as {}", m_File.string(), fault,
                 aside.string());
}

}  // namespace corvallen
