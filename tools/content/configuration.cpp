/*
 * Composes the JSON that lists the files to download for each pair of language and system.
 * ComposeConfiguration first has CheckLettering compare the sprites of the lettering atlases, then
 * describes each language's two files through FileEntry. The files must already be in the folder,
 * because their bytes are read for the digest.
 */
#include "content/configuration.h"

#include <array>
#include <map>
#include <set>

#include <fmt/format.h>
#include <zlib.h>

#include "content/atlas.h"

namespace corvallen::content {
namespace {

constexpr int kClientVersion = 132;
constexpr int kVersion = 1;
// These words go into the "Country" fields and also into the file names, so a new language needs a
// text table and a lettering atlas of its own.
constexpr std::array<std::string_view, 2> kLanguages = {"KR", "ENG"};
constexpr std::array<std::string_view, 2> kSystems = {"ANDROID", "IOS"};

Path TextsFile(const Path& folder, std::string_view language) {
    return folder / fmt::format("texts_{}.csv", language);
}

Path LetteringFile(const Path& folder, std::string_view language) {
    return folder / fmt::format("lettering_{}.atlas", language);
}

// Gathers the languages of each sprite over all atlases before checking, so a sprite that only the
// last language has is still reported as lacking in the first.
void CheckLettering(const Path& folder) {
    std::map<std::string, std::set<std::string_view>> languagesOfSprite;
    for (const std::string_view language : kLanguages) {
        for (const AtlasFile::Frame& frame : ReadAtlas(LetteringFile(folder, language)).frames) {
            languagesOfSprite[frame.name].insert(language);
        }
    }
    for (const auto& [sprite, languages] : languagesOfSprite) {
        for (const std::string_view language : kLanguages) {
            if (!languages.contains(language)) {
                throw BuildError(LetteringFile(folder, language).string(), "lacks the sprite '{}'", sprite);
            }
        }
    }
}

std::string FileEntry(std::string_view name, std::string_view type, const Path& file) {
    const std::string bytes = ReadFile(file);
    const auto digest = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    // The local name carries the digest but the download name does not: a texts_KR.csv with the
    // digest 1a2b3c is stored as texts_KR_001a2b3c.csv. Nothing is escaped, so names must hold no
    // quotes or backslashes.
    return fmt::format(
        R"({{"AssetName":"{}","AssetType":"{}","LocalFileLocaltion":"{}_{:08x}{}","DownloadURL":"{}","Version":{}}})",
        name, type, file.stem().string(), digest, file.extension().string(), file.filename().string(), kVersion);
}

}  // namespace

std::string ComposeConfiguration(const Path& folder) {
    CheckLettering(folder);
    std::vector<std::string> lists;
    for (const std::string_view language : kLanguages) {
        const std::string texts = FileEntry("Texts", "CSV", TextsFile(folder, language));
        const std::string lettering = FileEntry("Lettering", "ASSETBUNDLE", LetteringFile(folder, language));
        // Both systems share the same two entries, so two languages and two systems make four
        // lists.
        for (const std::string_view system : kSystems) {
            lists.push_back(
                fmt::format(R"({{"Country":"{}","OS":"{}","FileList":[{},{}]}})", language, system, texts, lettering));
        }
    }
    return fmt::format(R"({{"ClientVersion":{},"Version":{},"ConfigDataList":[{}]}})", kClientVersion, kVersion,
                       fmt::join(lists, ",")) +
           '\n';
}

}  // namespace corvallen::content
