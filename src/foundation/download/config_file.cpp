#include "foundation/download/config_file.h"

#include <algorithm>

#include "engine/storage/files.h"

namespace corvallen {
namespace {

bool HasSafePaths(const ConfigDataStruct& list) {
    return std::ranges::all_of(list.FileList, [](const FileDataStruct& file) {
        return StaysInside(file.LocalFileLocaltion) && StaysInside(file.DownloadURL);
    });
}

}  // namespace

std::optional<ConfigFile> ConfigFile::Parse(std::string_view text) {
    auto config = ReadRecord<ConfigFile>(text);
    if (!config || !std::ranges::all_of(config->ConfigDataList, HasSafePaths)) return std::nullopt;
    return config;
}

const std::vector<FileDataStruct>* ConfigFile::FilesFor(std::string_view os, std::string_view language) const {
    for (auto list = ConfigDataList.rbegin(); list != ConfigDataList.rend(); ++list) {
        if (list->OS == os && list->Country == language) return &list->FileList;
    }
    return nullptr;
}

}  // namespace corvallen
