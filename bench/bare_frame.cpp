#include "bench/bare_frame.h"

#include <utility>

#include <SDL_video.h>

namespace corvallen::bench {
namespace {

SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color ColorOf(const DrawList::Quad& quad) {
    const auto byte = [&](float share) { return static_cast<Uint8>(Clamp01(share * quad.color.a) * 255); };
    return {byte(quad.color.r), byte(quad.color.g), byte(quad.color.b), byte(quad.blend != Drawable::Blend::Add)};
}

}  // namespace

BareFrame::BareFrame(SDL_Renderer& device)
    : m_Device(device),
      m_GlFlush(reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"))),
      m_Textures(device, true) {}

// Letters sample as many texels as the game's do only from a page of the same size.
void BareFrame::MakeLetters(int size) {
    if (std::exchange(m_LetterPageSize, size) == size) return;
    m_Letters.reset(SDL_CreateTexture(&m_Device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size, size));
    const std::vector<SDL_Color> grey(static_cast<std::size_t>(size) * size, {128, 128, 128, 128});
    SDL_UpdateTexture(m_Letters.get(), nullptr, grey.data(), size * static_cast<int>(sizeof(SDL_Color)));
    SDL_SetTextureScaleMode(m_Letters.get(), SDL_ScaleModeLinear);
}

void BareFrame::Prepare(const DrawList& list) {
    MakeLetters(list.GlyphPageSize());
    const std::vector<DrawList::Quad>& quads = list.Quads();
    m_Calls.clear();
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const DrawList::Quad& quad = quads[i];
        const State state = StateOf(quad);
        const bool startsRun =
            i >= DrawList::kQuadsInFirstRun && (i - DrawList::kQuadsInFirstRun) % DrawList::kQuadsPerRun == 0;
        if (m_Calls.empty() || m_Calls.back().state != state || startsRun) m_Calls.push_back({state, {}, startsRun});
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            const Vec2 place = quad.corners[corner], uv = quad.uv[corner];
            m_Calls.back().vertices.push_back({{place.x, place.y}, ColorOf(quad), {uv.x, uv.y}});
        }
    }
}

void BareFrame::Draw() const {
    SDL_RenderClear(&m_Device);
    for (const auto& [state, vertices, startsRun] : m_Calls) {
        if (startsRun) {
            SDL_RenderFlush(&m_Device);
            if (m_GlFlush) m_GlFlush();
        }
        const glm::ivec2 corner(state.clip.min), size(state.clip.Size());
        const SDL_Rect clip{corner.x, corner.y, size.x, size.y};
        SDL_RenderSetClipRect(&m_Device, &clip);
        SDL_SetTextureBlendMode(state.texture, state.blend);
        SDL_RenderGeometry(&m_Device, state.texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    }
    SDL_RenderSetClipRect(&m_Device, nullptr);
}

BareFrame::State BareFrame::StateOf(const DrawList::Quad& quad) {
    if (!quad.picture) return {m_Letters.get(), Premultiplied(), quad.clip};
    m_Textures.Mark(*quad.picture);
    const TextureCache::Entry& entry = m_Textures.Get(*quad.picture);
    const bool opaque = entry.opaque[quad.part] && ColorOf(quad).a == SDL_ALPHA_OPAQUE;
    return {entry.texture.get(), opaque ? SDL_BLENDMODE_NONE : Premultiplied(), quad.clip};
}

}  // namespace corvallen::bench
