#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvallen {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes a temporary file that only the owner can read and renames it, making folders as needed: the file is either
/// whole or as it was.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// True for a non-empty relative path that cannot leave the folder or address it is appended to.
bool StaysInside(std::string_view relativePath);

}  // namespace corvallen
