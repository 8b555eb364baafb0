#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvallen {

/// Empty pieces are kept: an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string ToLower(std::string_view text);

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
/// The CRC-32 of zip and PNG files.
std::uint32_t Crc32(std::string_view bytes);

}  // namespace corvallen
