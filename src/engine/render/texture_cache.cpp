/*
 * Keeps one texture per picture, keyed by the picture's address, and decodes it only when it is
 * first asked for. BeginFrame advances the frame count that Mark stamps on entries, and Trim reads
 * those stamps to free the longest unused first. Get expects an entry that Mark has made, since
 * its lookup throws for an unknown picture.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <span>

#include <SDL_image.h>

#include "engine/core/log.h"

namespace corvallen {
namespace {

/// Pictures in use are kept even beyond this.
constexpr std::size_t kBudgetBytes = 32 << 20;
/// A minute. Decoding a page again costs a visible hitch, so an effect that comes now and then should find it here.
constexpr std::uint64_t kIdleFrames = 3600;
constexpr int kBytesPerPixel = 4;

// Needs four-byte pixels. The pitch counts bytes and may include padding, so rows are found by it
// and not by the width.
std::span<SDL_Color> RowOf(const SDL_Surface& surface, int y) {
    return {static_cast<SDL_Color*>(surface.pixels) + y * surface.pitch / kBytesPerPixel,
            static_cast<std::size_t>(surface.w)};
}

// The part must lie within the surface, as subspan checks nothing. A part without pixels counts as
// opaque.
bool IsOpaque(const SDL_Surface& surface, const Rect& part) {
    const glm::ivec2 corner(part.min), size(part.Size());
    for (int y = corner.y; y < corner.y + size.y; ++y) {
        for (SDL_Color pixel : RowOf(surface, y).subspan(corner.x, size.x)) {
            if (pixel.a != SDL_ALPHA_OPAQUE) return false;
        }
    }
    return true;
}

void Premultiply(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        for (SDL_Color& pixel : RowOf(surface, y)) {
            // Adding 127 rounds to the nearest: 200 at alpha 127 gives 25527 / 255 = 100, where
            // plain division would give 99.
            const auto scaled = [&](int value) { return static_cast<Uint8>((value * pixel.a + 127) / 255); };
            if (pixel.a != SDL_ALPHA_OPAQUE) pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
}

SurfacePointer DecodeRgba(const std::string& bytes) {
    // SDL_TRUE hands the stream to the loader, which closes it even on failure.
    SurfacePointer surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return SurfacePointer(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace

void TextureCache::BeginFrame() {
    ++m_Frame;
    // First of all, because a new picture may lie at a freed one's address.
    std::erase_if(m_Entries, [](const auto& entry) { return entry.second.picture.expired(); });
}

void TextureCache::Mark(const Picture& picture) {
    Entry& entry = m_Entries[&picture];
    entry.lastUse = m_Frame;
    // A size already noted means that the entry is set up, and only its stamp had to change.
    if (entry.bytes > 0) return;
    entry.picture = picture.weak_from_this();
    entry.bytes = static_cast<std::size_t>(picture.Size().x * picture.Size().y) * kBytesPerPixel;
}

void TextureCache::Trim(bool isNewScene) {
    std::size_t bytes = 0;
    for (const auto& [picture, entry] : m_Entries) bytes += entry.bytes;
    while (!m_Entries.empty()) {
        const auto oldest =
            std::ranges::min_element(m_Entries, {}, [](const auto& entry) { return entry.second.lastUse; });
        const std::uint64_t idle = m_Frame - oldest->second.lastUse;
        // Entries marked in this frame are never freed, and once the oldest is one of them, so are
        // all the rest. Otherwise a new scene frees everything unmarked. Three pictures of 2048 by
        // 2048 take 48 MiB, so the oldest idle one goes; the two left fill the budget exactly and
        // may stay.
        if (idle == 0 || (!isNewScene && idle < kIdleFrames && bytes <= kBudgetBytes)) return;
        bytes -= oldest->second.bytes;
        m_Entries.erase(oldest);
    }
}

// The reference holds until the entry is erased; adding others does not move it.
const TextureCache::Entry& TextureCache::Get(const Picture& picture) {
    Entry& entry = m_Entries.at(&picture);
    if (entry.opaque.empty()) Decode(picture, entry);
    return entry;
}

void TextureCache::Decode(const Picture& picture, Entry& entry) const {
    // Filled before anything can fail, so a picture with parts that cannot be decoded is not tried
    // again at each draw; its parts then count as not opaque.
    entry.opaque.resize(picture.Parts().size());
    const SurfacePointer surface = DecodeRgba(picture.Bytes());
    // The parts are in the picture's own pixels, so a surface of another size could be read out of
    // bounds.
    if (!surface || Vec2(surface->w, surface->h) != picture.Size()) return Log::Warning("a picture cannot be decoded");

    for (std::size_t part = 0; part < entry.opaque.size(); ++part)
        entry.opaque[part] = IsOpaque(*surface, picture.Parts()[part]);
    if (m_Premultiplies) Premultiply(*surface);
    entry.texture.reset(
        SDL_CreateTexture(&m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h));
    if (!entry.texture) return Log::Error("no texture for a picture: {}", SDL_GetError());
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(entry.texture.get(), nullptr, surface->pixels, surface->pitch);
}

}  // namespace corvallen
