#include "engine/render/atlas_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

// The file is the magic text, the page count, the pages, the frame count and the frames. Every number is 32 bits, big
// endian as in PNG; a text is its length and its bytes.
namespace corvallen {
namespace {

constexpr std::string_view kMagic = "CVATLAS1";
/// A PNG file's signature and the start of its header chunk, which the width and the height follow.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

class Writer {
public:
    void operator()(const auto&... values) { (Put(values), ...); }

    std::string bytes{kMagic};

private:
    void Put(int value) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
    }
    void Put(float value) { Put(std::bit_cast<int>(value)); }
    void Put(const std::string& text) {
        Put(static_cast<int>(text.size()));
        bytes += text;
    }
};

/// Reading past the end gives zeros and marks the reader as failed.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_Rest(bytes) {}

    void operator()(auto&... values) { (Get(values), ...); }
    bool Expect(std::string_view text) { return Take(text.size()) == text; }
    std::uint32_t Word() {
        std::uint32_t word = 0;
        for (unsigned char byte : Take(sizeof word)) word = word << 8 | byte;
        return word;
    }
    bool Failed() const { return m_Failed; }
    bool AtEnd() const { return m_Rest.empty(); }

private:
    std::string_view Take(std::size_t count) {
        m_Failed = m_Failed || count > m_Rest.size();
        if (m_Failed) return {};
        const std::string_view taken = m_Rest.substr(0, count);
        m_Rest.remove_prefix(count);
        return taken;
    }
    void Get(int& value) { value = static_cast<int>(Word()); }
    void Get(float& value) { value = std::bit_cast<float>(Word()); }
    void Get(std::string& text) { text = Take(Word()); }

    std::string_view m_Rest;
    bool m_Failed = false;
};

void PageFields(auto& visit, auto& page) {
    visit(page.width, page.height, page.png);
}

void FrameFields(auto& visit, auto& frame) {
    visit(frame.name, frame.page, frame.x, frame.y, frame.width, frame.height);
    visit(frame.size.x, frame.size.y, frame.pivot.x, frame.pivot.y);
    visit(frame.border.left, frame.border.top, frame.border.right, frame.border.bottom);
}

/// Whether a run of pixels is not empty and lies within 0..limit.
bool Fits(int start, int length, int limit) {
    return start >= 0 && length > 0 && length <= limit && start <= limit - length;
}

bool IsSound(const AtlasFile::Page& page) {
    Reader png(page.png);
    if (!png.Expect(kPngStart)) return false;
    int width = 0, height = 0;
    png(width, height);
    return width == page.width && height == page.height && Fits(0, width, AtlasFile::kMaxPageSize) &&
           Fits(0, height, AtlasFile::kMaxPageSize);
}

bool IsSound(const AtlasFile::Frame& frame, const std::vector<AtlasFile::Page>& pages) {
    if (frame.page < 0 || frame.page >= std::ssize(pages)) return false;
    const AtlasFile::Page& page = pages[frame.page];
    const auto& [left, top, right, bottom] = frame.border;
    const auto measures = {frame.size.x, frame.size.y, frame.pivot.x, frame.pivot.y, left, top, right, bottom};
    return Fits(frame.x, frame.width, page.width) && Fits(frame.y, frame.height, page.height) &&
           std::ranges::all_of(measures, [](float value) { return std::isfinite(value); }) && frame.size.x > 0 &&
           frame.size.y > 0 && std::min({left, top, right, bottom}) >= 0;
}

}  // namespace

std::optional<AtlasFile> AtlasFile::Parse(std::string_view bytes) {
    Reader reader(bytes);
    if (!reader.Expect(kMagic)) return std::nullopt;
    AtlasFile atlas;
    // The counts are not trusted with an allocation: a false one ends at the first record that is not there.
    for (auto left = reader.Word(); left > 0; --left) {
        PageFields(reader, atlas.pages.emplace_back());
        if (!IsSound(atlas.pages.back())) return std::nullopt;
    }
    for (auto left = reader.Word(); left > 0; --left) {
        FrameFields(reader, atlas.frames.emplace_back());
        if (!IsSound(atlas.frames.back(), atlas.pages)) return std::nullopt;
    }
    if (reader.Failed() || !reader.AtEnd()) return std::nullopt;
    return atlas;
}

std::string AtlasFile::Serialize() const {
    Writer writer;
    writer(static_cast<int>(pages.size()));
    for (const Page& page : pages) PageFields(writer, page);
    writer(static_cast<int>(frames.size()));
    for (const Frame& frame : frames) FrameFields(writer, frame);
    return std::move(writer.bytes);
}

}  // namespace corvallen
