/*
 * Parses configuration text, picks the file list for a system and language, and compares a file's
 * bytes with the CRC-32 that its name may carry.
 */
#include "foundation/download/config_file.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/storage/files.h"
#include "engine/text/strings.h"

namespace corvallen {
namespace {

constexpr std::size_t kDigestDigits = 8;

bool HasSafePaths(const ConfigDataStruct& list) {
    return std::ranges::all_of(list.FileList, [](const FileDataStruct& file) {
        return StaysInside(file.LocalFileLocaltion) && StaysInside(file.DownloadURL);
    });
}

}  // namespace

bool FileDataStruct::HasDigestOf(std::string_view bytes) const {
    const std::string stem = std::filesystem::path(LocalFileLocaltion).stem().string();
    // In "texts_KR_0eef0e4e" the last underscore is at 8 and the length is 17, so 17 - 8 - 1
    // leaves 8 digits.
    const std::size_t mark = stem.rfind('_');
    // A name without a digest cannot be checked.
    if (mark == std::string::npos || stem.size() - mark - 1 != kDigestDigits) return true;
    std::uint32_t digest = 0;
    const char* const end = stem.data() + stem.size();
    const auto [last, error] = std::from_chars(stem.data() + mark + 1, end, digest, 16);
    // from_chars stops at the first character that is not hexadecimal, so "0eef0e4g" ends early
    // and counts as a name without a digest.
    if (error != std::errc() || last != end) return true;
    return Crc32(bytes) == digest;
}

std::optional<ConfigFile> ConfigFile::Parse(std::string_view text) {
    auto config = ReadRecord<ConfigFile>(text);
    if (!config || !std::ranges::all_of(config->ConfigDataList, HasSafePaths)) return std::nullopt;
    return config;
}

const std::vector<FileDataStruct>* ConfigFile::FilesFor(std::string_view os, std::string_view language) const {
    // Walking backwards lets a later list for the same system and language override an earlier
    // one.
    for (auto list = ConfigDataList.rbegin(); list != ConfigDataList.rend(); ++list) {
        if (list->OS == os && list->Country == language) return &list->FileList;
    }
    return nullptr;
}

}  // namespace corvallen
