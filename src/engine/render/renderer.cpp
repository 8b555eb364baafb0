/*
 * Turns the scene's list of quads into SDL draw calls. In a running scene the list calls `Begin`
 * and `Take` while it is still being built; for a new scene `DrawScene` builds it whole and then
 * calls them itself. `Take` uploads letters and gathers quads into runs. `m_Open` describes the
 * run whose vertices wait in `m_Vertices`, and `Flush` draws them, so the two must change
 * together.
 */
#include "engine/render/renderer.h"

#include <array>
#include <string_view>

#include <SDL_video.h>

#include "engine/scene/scenes.h"

namespace corvallen {
namespace {

SDL_BlendMode BestNormalBlend(SDL_Renderer& renderer) {
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Setting the mode is the test, as SDL refuses one that the back end lacks. The mode is then
    // put back, so that later fills do not blend.
    const bool supported = SDL_SetRenderDrawBlendMode(&renderer, premultiplied) == 0;
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    return supported ? premultiplied : SDL_BLENDMODE_BLEND;
}

using GlFlush = void (*)();

GlFlush GlFlushOf(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    // The prefix also matches SDL's "opengles" and "opengles2" back ends.
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
        return nullptr;
    return reinterpret_cast<GlFlush>(SDL_GL_GetProcAddress("glFlush"));
}

/// The nearest of 0 to 255. It runs four times for every quad, so it stays inline: NaN fails both comparisons and
/// becomes 0, and the cast then never meets a value out of range.
Uint8 ToByte(float share) {
    const float clamped = share > 0 ? (share < 1 ? share : 1) : 0;
    return static_cast<Uint8>(clamped * 255 + 0.5f);
}

SDL_Color ToSdl(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

SDL_Rect ToSdl(const Rect& rect) {
    const glm::ivec2 corner(rect.min), size(rect.Size());
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

// Each of the last three members is built from the ones before it. Members are initialised in the
// order of their declaration, so that order has to stay.
Renderer::Renderer(SDL_Renderer& renderer)
    : m_Renderer(renderer),
      m_GlFlush(GlFlushOf(renderer)),
      m_NormalBlend(BestNormalBlend(renderer)),
      m_Premultiplies(m_NormalBlend != SDL_BLENDMODE_BLEND),
      m_Textures(renderer, m_Premultiplies) {}

void Renderer::DrawScene() {
    SDL_GetRendererOutputSize(&m_Renderer, &m_Surface.x, &m_Surface.y);
    m_LastPicture = nullptr;
    m_Textures.BeginFrame();
    // Has to be read before `m_Scene` takes the current root.
    const bool isNewScene = !m_Scene;
    m_Scene = SceneRoot();
    if (isNewScene) {
        // All of a new scene's pictures are known before the first is decoded, so that the last scene's go first.
        m_List.Build(m_Surface);
        MarkTextures(m_List.Quads());
        m_Textures.Trim(true);
        Begin();
        Take(m_List.Quads());
    } else {
        m_List.Build(m_Surface, this);
        m_Textures.Trim(false);
    }
    Flush(std::exchange(m_Open, {}));
    SDL_RenderSetClipRect(&m_Renderer, nullptr);
}

void Renderer::Reset() {
    m_LastPicture = nullptr;
    m_Textures.Clear();
    // No page has this size, so the next `UploadGlyphs` creates the texture anew.
    m_GlyphPageSize = 0;
    m_List.Glyphs().MakeRoom(false);
}

void Renderer::Begin() {
    m_Open = {};
    // Vertices left from a list that starts over are dropped undrawn; the clear wipes whatever had
    // been drawn.
    m_Vertices.clear();
    // A frame that starts over has a run's clip still set, which would cut the letterbox's bars.
    SDL_RenderSetClipRect(&m_Renderer, nullptr);
    ClearSurface();
}

void Renderer::Take(std::span<const DrawList::Quad> quads) {
    MarkTextures(quads);
    // Goes before the loop, because `BatchFor` reads the page's texture, which may be replaced
    // here.
    UploadGlyphs();
    for (const DrawList::Quad& quad : quads) {
        const Batch batch = BatchFor(quad);
        // The old run is drawn with its own state before the new quad is appended. Appending first
        // would draw that quad with the wrong texture, blend or clip.
        if (batch.texture != m_Open.texture || batch.blend != m_Open.blend || batch.clip != m_Open.clip)
            Flush(std::exchange(m_Open, batch));
        if (batch.texture) Append(quad);
    }
    // `m_Open` stays as it is, so the next call can go on with the same state and an empty queue.
    Flush(m_Open);
    Send();
}

void Renderer::MarkTextures(std::span<const DrawList::Quad> quads) {
    const Picture* last = nullptr;
    for (const DrawList::Quad& quad : quads) {
        // Skips repeats in a row, even across letters, which have no picture: A, letter, A, B
        // marks A and B once each.
        if (quad.picture && std::exchange(last, quad.picture) != quad.picture) m_Textures.Mark(*quad.picture);
    }
}

void Renderer::Send() {
    // SDL queues its commands, so they must leave its queue before the OpenGL flush can pass them
    // on.
    SDL_RenderFlush(&m_Renderer);
    if (m_GlFlush) m_GlFlush();
}

void Renderer::UploadGlyphs() {
    GlyphCache& glyphs = m_List.Glyphs();
    if (const int size = glyphs.PageSize(); std::exchange(m_GlyphPageSize, size) != size) {
        m_GlyphPage.reset(SDL_CreateTexture(&m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size, size));
        SDL_SetTextureScaleMode(m_GlyphPage.get(), SDL_ScaleModeLinear);
    }
    std::vector<SDL_Color> pixels;
    for (const auto& [corner, bitmap] : glyphs.TakeUploads()) {
        pixels.clear();
        for (Uint8 alpha : bitmap.coverage) {
            // Letters are stored white and take their colour from the vertices. A coverage of 128
            // is stored as 128 in all four channels when premultiplied, otherwise as white with
            // alpha 128.
            const Uint8 white = m_Premultiplies ? alpha : 255;
            pixels.push_back({white, white, white, alpha});
        }
        const SDL_Rect place{corner.x, corner.y, bitmap.size.x, bitmap.size.y};
        SDL_UpdateTexture(m_GlyphPage.get(), &place, pixels.data(), place.w * static_cast<int>(sizeof(SDL_Color)));
    }
}

void Renderer::ClearSurface() {
    const Vec2 surface(m_Surface);
    const auto use = [&](Color color) {
        const SDL_Color bytes = ToSdl(color);
        SDL_SetRenderDrawColor(&m_Renderer, bytes.r, bytes.g, bytes.b, SDL_ALPHA_OPAQUE);
    };
    // A clear costs far less than a fill, so the bars are painted over it.
    use(m_List.BackdropColor());
    SDL_RenderClear(&m_Renderer);
    use(kBlack);
    const Rect& view = m_List.Backdrop();
    if (!HasArea(view)) return;
    // On a 1000 by 500 surface, a view from x 100 to 900 at full height leaves two bars of 100;
    // the upper and lower ones have no area and are skipped.
    for (const Rect& bar : {Rect{{0, 0}, {view.min.x, surface.y}}, Rect{{view.max.x, 0}, surface},
                            Rect{{0, 0}, {surface.x, view.min.y}}, Rect{{0, view.max.y}, surface}}) {
        const SDL_Rect pixels = ToSdl(bar);
        if (HasArea(bar)) SDL_RenderFillRect(&m_Renderer, &pixels);
    }
}

Renderer::Batch Renderer::BatchFor(const DrawList::Quad& quad) {
    const bool adds = quad.blend == Drawable::Blend::Add;
    // Premultiplied light keeps the normal blend, because `Append` gives it an alpha of 0. It can
    // then share a run with ordinary quads.
    Batch batch{m_GlyphPage.get(), adds && !m_Premultiplies ? SDL_BLENDMODE_ADD : m_NormalBlend, quad.clip};
    if (!quad.picture) return batch;
    // Runs of quads share a picture, so the last one's entry spares a look-up for most.
    if (std::exchange(m_LastPicture, quad.picture) != quad.picture) m_LastEntry = &m_Textures.Get(*quad.picture);
    const TextureCache::Entry& entry = *m_LastEntry;
    batch.texture = entry.texture.get();
    // Blending can be left out only if neither the picture's part nor the quad's colour lets
    // anything through.
    if (!adds && quad.color.a >= 1 && entry.opaque[quad.part]) batch.blend = SDL_BLENDMODE_NONE;
    return batch;
}

void Renderer::Append(const DrawList::Quad& quad) {
    Color color = quad.color;
    if (m_Premultiplies) {
        const float alpha = Clamp01(color.a);
        // Red at alpha 0.5 becomes (0.5, 0, 0) with alpha 0.5, which keeps half of what lies
        // behind. Added light gets alpha 0, which keeps all of it.
        color = (color * alpha).WithAlpha(quad.blend == Drawable::Blend::Add ? 0 : alpha);
    }
    const SDL_Color bytes = ToSdl(color);
    // Plain triangles: SDL copies every vertex once per index anyway, and checks each index on the way.
    constexpr std::array kTriangleCorners{0, 1, 2, 0, 2, 3};
    std::array<SDL_Vertex, kTriangleCorners.size()> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 place = quad.corners[kTriangleCorners[i]], uv = quad.uv[kTriangleCorners[i]];
        vertices[i] = {{place.x, place.y}, bytes, {uv.x, uv.y}};
    }
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
}

void Renderer::Flush(const Batch& batch) {
    // Only quads with a texture are appended, so this also keeps a run without one from reaching
    // SDL.
    if (m_Vertices.empty()) return;
    const SDL_Rect clip = ToSdl(batch.clip);
    SDL_RenderSetClipRect(&m_Renderer, &clip);
    SDL_SetTextureBlendMode(batch.texture, batch.blend);
    SDL_RenderGeometry(&m_Renderer, batch.texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()), nullptr, 0);
    m_Vertices.clear();
}

}  // namespace corvallen
