#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/record.h"

namespace corvallen {

/// One content file.
struct FileDataStruct {
    std::string AssetName;
    /// "CSV" or "ASSETBUNDLE".
    std::string AssetType;
    /// Relative to the download folder, and to the content address.
    std::string LocalFileLocaltion;
    std::string DownloadURL;
    int Version = 0;

    CORVALLEN_RECORD(AssetName, AssetType, LocalFileLocaltion, DownloadURL, Version)

    /// False when the local name ends in a digest, as in "texts_KR_0eef0e4e.csv", that these bytes do not have: the
    /// file was damaged on its way or on the device.
    bool HasDigestOf(std::string_view bytes) const;
};

/// The files of one content language on one operating system, in the order in which they are loaded.
struct ConfigDataStruct {
    std::string Country;
    std::string OS;
    std::vector<FileDataStruct> FileList;

    CORVALLEN_RECORD(Country, OS, FileList)
};

/// What there is to download. The app, the device and the server each hold a copy, and the highest version wins.
struct ConfigFile {
    int ClientVersion = 0;
    int Version = 0;
    std::vector<ConfigDataStruct> ConfigDataList;

    CORVALLEN_RECORD(ClientVersion, Version, ConfigDataList)

    /// Nothing for a malformed text, or one with a path that leads out of its folder. Such a configuration is refused
    /// whole, so that it is never kept as the newest.
    static std::optional<ConfigFile> Parse(std::string_view text);
    /// The last list for that system and language, or null.
    const std::vector<FileDataStruct>* FilesFor(std::string_view os, std::string_view language) const;
};

}  // namespace corvallen
