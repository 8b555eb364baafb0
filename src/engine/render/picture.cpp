#include "engine/render/picture.h"

#include "engine/render/draw_list.h"

namespace corvallen {
namespace {

constexpr float kLargestSide = AtlasFile::kMaxPageSize;
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kJpegStart = "\xff\xd8";

/// Big endian; 0 past the end.
std::uint32_t NumberAt(std::string_view bytes, std::size_t start, std::size_t length) {
    if (start + length > bytes.size()) return 0;
    std::uint32_t number = 0;
    for (unsigned char byte : bytes.substr(start, length)) number = number << 8 | byte;
    return number;
}

/// Walks the segments to the one that starts the frame: 0xc0 baseline, 0xc1 extended or 0xc2 progressive.
Vec2 JpegSize(std::string_view bytes) {
    for (std::size_t at = kJpegStart.size(); NumberAt(bytes, at, 1) == 0xff; at += 2 + NumberAt(bytes, at + 2, 2)) {
        const auto marker = NumberAt(bytes, at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2) return {NumberAt(bytes, at + 7, 2), NumberAt(bytes, at + 5, 2)};
        // Tables, application data and comments. A decoder reads other markers differently, and may find another size.
        const bool skippable = marker == 0xc4 || marker == 0xdb || marker == 0xdd || (marker >= 0xe0 && marker < 0xff);
        if (!skippable) break;
    }
    return {0, 0};
}

Vec2 ClaimedSize(std::string_view bytes) {
    if (bytes.starts_with(kJpegStart)) return JpegSize(bytes);
    if (!bytes.starts_with(kPngStart)) return {0, 0};
    return {NumberAt(bytes, kPngStart.size(), 4), NumberAt(bytes, kPngStart.size() + 4, 4)};
}

}  // namespace

std::shared_ptr<Picture> Picture::FromBytes(std::string bytes) {
    const Vec2 size = ClaimedSize(bytes);
    if (size.x < 1 || size.y < 1 || size.x > kLargestSide || size.y > kLargestSide) return nullptr;
    return std::make_shared<Picture>([bytes = std::move(bytes)] { return bytes; }, size,
                                     std::vector{Rect{{0, 0}, size}});
}

void PictureView::Draw(DrawList& list) const {
    if (!m_Picture) return;
    constexpr Rect kWhole{{0, 0}, {1, 1}};
    list.Add({.picture = m_Picture, .uv = kWhole}, CornersOf(LocalBounds()), CornersOf(kWhole));
}

}  // namespace corvallen
