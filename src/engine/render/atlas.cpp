/*
 * Builds sprite lookups from atlas bytes and caches the packaged atlases by name. FromBytes groups
 * the parsed frames by page, makes one picture for each page and lets that page's frames share it.
 * Find then serves frames from the atlas or its replacement, and Get loads a file on the first
 * request for its name.
 */
#include "engine/render/atlas.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/render/picture.h"
#include "engine/storage/files.h"

namespace corvallen {
namespace {

Picture::Source SourceOf(std::string png, std::string_view atlasBytes, const std::filesystem::path& origin) {
    if (origin.empty()) return [png = std::move(png)] { return png; };
    // The offset is found now, while atlasBytes is still there, and used at each later read. So
    // atlasBytes must be the file from its first byte, and the file must not change.
    return [origin, start = atlasBytes.find(png), size = png.size()] {
        std::string bytes(size, '\0');
        std::ifstream(origin, std::ios::binary).seekg(start).read(bytes.data(), std::ssize(bytes));
        return bytes;
    };
}

}  // namespace

std::shared_ptr<Atlas> Atlas::FromBytes(std::string_view bytes, const std::filesystem::path& origin) {
    auto file = AtlasFile::Parse(bytes);
    if (!file) return nullptr;

    std::vector<std::vector<const AtlasFile::Frame*>> framesOfPage(file->pages.size());
    // Parse has already refused a page index out of range. The pointers stay good because
    // file->frames is not changed after this.
    for (const auto& frame : file->frames) framesOfPage[frame.page].push_back(&frame);

    auto atlas = std::make_shared<Atlas>();
    for (std::size_t index = 0; index < file->pages.size(); ++index) {
        AtlasFile::Page& page = file->pages[index];
        const Vec2 size(page.width, page.height);
        std::vector<Rect> parts;
        for (const auto* frame : framesOfPage[index]) {
            const Vec2 corner(frame->x, frame->y);
            parts.push_back({corner, corner + Vec2(frame->width, frame->height)});
        }
        const auto picture = std::make_shared<Picture>(SourceOf(std::move(page.png), bytes, origin), size, parts);
        for (int part = 0; const auto* frame : framesOfPage[index]) {
            // On a 512 by 256 page, a 64 by 64 frame at (128, 64) gives uv (0.25, 0.25) to (0.375,
            // 0.5).
            const Rect uv{parts[part].min / size, parts[part].max / size};
            atlas->m_Frames[frame->name] = {picture, uv, frame->size, frame->pivot, frame->border, part++};
        }
    }
    return atlas;
}

const SpriteFrame* Atlas::Find(std::string_view name) const {
    // There is no fallback: a name that the replacement lacks is unknown, even if this atlas has
    // it.
    const auto& frames = m_Replacement ? m_Replacement->m_Frames : m_Frames;
    const auto frame = frames.find(name);
    return frame == frames.end() ? nullptr : &frame->second;
}

void Atlas::Expect(std::string_view name) {
    if (!Has(name) && m_Missed.emplace(name).second) Log::Missing("sprite", name);
}

void Atlas::SetReplacement(std::shared_ptr<Atlas> replacement) {
    m_Replacement = std::move(replacement);
    ++m_Revision;
}

Atlas& Atlases::Get(std::string_view name) {
    auto& atlases = Current().m_Atlases;
    if (const auto known = atlases.find(name); known != atlases.end()) return *known->second;

    const auto path = Device::Info().contentDir / "atlases" / (std::string(name) + ".atlas");
    auto atlas = Atlas::FromBytes(ReadFile(path).value_or(""), path);
    if (!atlas) {
        Log::Error("cannot read the atlas {}", path.string());
        // The empty atlas is cached as well, so a file that failed is neither read nor logged
        // again.
        atlas = std::make_shared<Atlas>();
    }
    return *atlases.emplace(name, std::move(atlas)).first->second;
}

}  // namespace corvallen
