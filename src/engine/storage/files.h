#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace corvallen {

/// The bytes of a file, or the reason that they cannot be had: `std::errc::no_such_file_or_directory` when there is no
/// file at all, `std::errc::is_a_directory` for a folder.
struct FileContents {
    std::string bytes;
    std::error_code error;
};
FileContents ReadFileOrError(const std::filesystem::path& path);

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes a temporary file that only the owner can read and renames it, making folders as needed: the file is either
/// whole or as it was.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// True for a non-empty relative path that cannot leave the folder or address it is appended to.
bool StaysInside(std::string_view relativePath);

}  // namespace corvallen
