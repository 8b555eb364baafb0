/*
 * Reads atlas files, joins them and repacks their sprites. JoinAtlases only renumbers pages, while
 * PackGroup decodes the pages, cuts out each sprite and draws it on new ones. A frame refers to
 * its page by index, so frames and pages have to change together.
 */
#include "content/atlas.h"

#include <map>

#include "content/image.h"
#include "content/packer.h"
#include "content/sheet.h"

namespace corvallen::content {

AtlasFile ReadAtlas(const Path& path) {
    auto atlas = AtlasFile::Parse(ReadFile(path));
    if (!atlas) throw BuildError(path.string(), "is not an atlas");
    return std::move(*atlas);
}

AtlasFile JoinAtlases(std::span<const Path> parts) {
    AtlasFile whole;
    std::map<std::string, Path> origins;
    for (const Path& path : parts) {
        AtlasFile part = ReadAtlas(path);
        for (AtlasFile::Frame& frame : part.frames) {
            // The name is copied into the map, because the frame is moved away below. A name that
            // occurs twice within one file fails as well.
            const auto [origin, isNew] = origins.emplace(frame.name, path);
            if (!isNew)
                throw BuildError(path.string(), "sprite '{}' is also in {}", frame.name, origin->second.string());
            // The part's own pages are appended only after this loop, so the size still counts
            // those of earlier parts: after a part with two pages, page 0 becomes page 2.
            frame.page += static_cast<int>(whole.pages.size());
            whole.frames.push_back(std::move(frame));
        }
        for (AtlasFile::Page& page : part.pages) whole.pages.push_back(std::move(page));
    }
    return whole;
}

AtlasFile PackGroup(AtlasFile rough) {
    std::vector<Image> sources;
    for (const AtlasFile::Page& page : rough.pages) sources.push_back(Image::FromPng(page.png));

    AtlasFile atlas{.frames = std::move(rough.frames)};
    std::vector<Size> sizes;
    for (const AtlasFile::Frame& frame : atlas.frames)
        sizes.push_back({frame.width + 2 * kRim, frame.height + 2 * kRim});
    const Packing packing = Pack(sizes, AtlasFile::kMaxPageSize);

    std::vector<Image> pages;
    for (const Size size : packing.pages) pages.emplace_back(size.width, size.height);
    for (std::size_t i = 0; i < atlas.frames.size(); ++i) {
        AtlasFile::Frame& frame = atlas.frames[i];
        // The crop needs the frame's old page and position, so it must come before they are
        // overwritten.
        Image sprite = sources[frame.page].Crop(frame.x, frame.y, frame.width, frame.height);
        // Done before pasting, so that the rim repeats the bled colours too.
        sprite.BleedColour();
        frame.page = packing.places[i].page;
        // The frame points at the sprite itself, inside its rim.
        frame.x = packing.places[i].x + kRim;
        frame.y = packing.places[i].y + kRim;
        pages[frame.page].PasteExtruded(sprite, frame.x, frame.y, kRim);
    }
    for (const Image& page : pages) atlas.pages.push_back({page.Width(), page.Height(), page.ToPng()});
    return atlas;
}

}  // namespace corvallen::content
