#include "engine/render/fonts.h"

#include <array>
#include <cmath>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/render/sdl_pointer.h"

namespace corvallen::Fonts {
namespace {

constexpr std::string_view kFolder = "/usr/share/fonts/truetype/nanum/";
/// In the order of `Font`, then the one with the most letters.
constexpr std::array kFiles{"NanumSquareRoundB.ttf", "NanumMyeongjoBold.ttf", "NanumGothicBold.ttf"};
constexpr int kFallback = kFiles.size() - 1;
/// Metrics come in whole pixels, so they are taken at a size where that does not matter.
constexpr float kMeasuringSize = 1000;
constexpr float kMeasuredWidth = kMeasuringSize * kPhases;
constexpr float kPointsPerInch = 72;
constexpr char32_t kStandIn = '?';

/// Where a letter comes from.
struct Source {
    int face;
    char32_t code;
    float advance;
};

class Library {
public:
    Library() { TTF_Init(); }
    ~Library() {
        m_Faces = {};
        TTF_Quit();
    }

    /// Null when the file is missing. The letters come `kPhases` times too wide.
    TTF_Font* Open(int index, float pixelSize) {
        Face& face = m_Faces[index];
        if (!face.font) {
            face.font.reset(TTF_OpenFont((std::string(kFolder) + kFiles[index]).c_str(), 1));
            if (!face.font) return nullptr;
            TTF_SetFontHinting(face.font.get(), TTF_HINTING_LIGHT);
        }
        if (std::exchange(face.size, pixelSize) != pixelSize) {
            constexpr auto kDpi = static_cast<unsigned>(kPointsPerInch * kSizeStep);
            TTF_SetFontSizeDPI(face.font.get(), RoundToInt(pixelSize / kSizeStep), kDpi * kPhases, kDpi);
        }
        return face.font.get();
    }

    const Source& SourceOf(Font font, char32_t code) {
        const auto [place, isNew] = m_Sources.try_emplace(KeyOf(font, code, 0));
        if (isNew) place->second = Search(static_cast<int>(font), code);
        return place->second;
    }

    float Kerning(Font font, char32_t left, char32_t right) {
        // Only Latin letters are kerned, which also bounds the table.
        if (left > 0x7f || right > 0x7f) return 0;
        const auto [place, isNew] = m_Kernings.try_emplace(KeyOf(font, left, right));
        if (TTF_Font* face = isNew ? Open(static_cast<int>(font), kMeasuringSize) : nullptr) {
            place->second = static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face, left, right)) / kMeasuredWidth;
        }
        return place->second;
    }

private:
    struct Face {
        SdlPointer<TTF_Font, TTF_CloseFont> font;
        float size = 0;
    };

    static std::uint64_t KeyOf(Font font, std::uint64_t first, std::uint64_t second) {
        return first << 32 | second << 8 | static_cast<std::uint64_t>(font);
    }

    Source Search(int wanted, char32_t code) {
        for (const auto& [index, shown] : {std::pair(wanted, code), {kFallback, code}, {wanted, kStandIn}}) {
            TTF_Font* face = Open(index, kMeasuringSize);
            if (!face || !TTF_GlyphIsProvided32(face, shown)) continue;
            int left = 0, right = 0, advance = 0;
            TTF_GlyphMetrics32(face, shown, &left, &right, nullptr, nullptr, &advance);
            // Some fonts list rare syllables and leave them blank.
            const bool blankSyllable = left == right && shown >= U'가' && shown <= U'힣';
            if (!blankSyllable) return {index, shown, static_cast<float>(advance) / kMeasuredWidth};
        }
        return {wanted, kStandIn, 1};
    }

    std::array<Face, kFiles.size()> m_Faces;
    std::unordered_map<std::uint64_t, Source> m_Sources;
    std::unordered_map<std::uint64_t, float> m_Kernings;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

/// Cuts the inked part out of an 8-bit surface and narrows it to its true width.
Bitmap Crop(const SDL_Surface& surface, glm::ivec2 pen) {
    const auto row = [&](int y) { return static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch; };
    glm::ivec2 min(surface.w, surface.h), end(0);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (row(y)[x] == 0) continue;
            min = glm::min(min, {x, y});
            end = glm::max(end, {x + 1, y + 1});
        }
    }
    if (end.x == 0) return {};
    const auto column = [&](int x) { return static_cast<int>(std::floor(static_cast<float>(x - pen.x) / kPhases)); };
    Bitmap bitmap{{column(min.x), min.y - pen.y}, {column(end.x - 1) - column(min.x) + 1, end.y - min.y}};
    bitmap.coverage.resize(bitmap.size.x * bitmap.size.y);
    for (int y = min.y; y < end.y; ++y) {
        std::uint8_t* pixels = &bitmap.coverage[(y - min.y) * bitmap.size.x];
        for (int x = min.x; x < end.x; ++x) pixels[column(x) - bitmap.offset.x] += row(y)[x] / kPhases;
    }
    return bitmap;
}

}  // namespace

std::string FindMissing() {
    for (int index = 0; index < std::ssize(kFiles); ++index) {
        if (!TheLibrary().Open(index, kMeasuringSize)) return std::string(kFolder) + kFiles[index];
    }
    return {};
}

float Advance(Font font, char32_t code) {
    return TheLibrary().SourceOf(font, code).advance;
}

float Kerning(Font font, char32_t left, char32_t right) {
    return TheLibrary().Kerning(font, left, right);
}

Bitmap Rasterize(Font font, char32_t code, float pixelSize, int phase) {
    const Source& source = TheLibrary().SourceOf(font, code);
    TTF_Font* face = TheLibrary().Open(source.face, pixelSize);
    if (!face) return {};
    const SurfacePointer surface(TTF_RenderGlyph32_Shaded(face, source.code, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface) return {};
    // The surface is a line of text that grows where the letter sticks out to the left or the top.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, source.code, &left, nullptr, nullptr, &top, nullptr);
    return Crop(*surface, {std::max(0, -left) - phase, std::max(TTF_FontAscent(face), top)});
}

}  // namespace corvallen::Fonts
