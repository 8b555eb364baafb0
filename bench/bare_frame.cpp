/*
 * Prepare turns the quads of the game's last list into calls whose vertices are ready, and Draw
 * replays those calls through SDL without looking at the list again. Prepare must therefore run
 * before Draw, and again once the game has drawn another list. The calls hold bare pointers to
 * textures that belong to the game, which must still be alive when Draw uses them.
 */
#include "bench/bare_frame.h"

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

BareFrame::BareFrame(SDL_Renderer& device, Renderer& game)
    : m_Device(device), m_Game(game), m_GlFlush(reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"))) {}

void BareFrame::Prepare() {
    const std::vector<DrawList::Quad>& quads = m_Game.LastList().Quads();
    m_Calls.clear();
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const DrawList::Quad& quad = quads[i];
        const State state = StateOf(quad);
        const bool startsRun =
            i >= DrawList::kQuadsInFirstRun && (i - DrawList::kQuadsInFirstRun) % DrawList::kQuadsPerRun == 0;
        // A quad may join only the last call, even if an earlier one has the same state, since
        // quads that overlap must keep their order.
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
            // SDL_RenderFlush only hands SDL's own queue to the driver; glFlush makes the driver
            // start on it. The pointer is null where SDL finds no such function.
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
    if (!quad.picture) return {m_Game.GlyphPage(), Premultiplied(), quad.clip};
    const TextureCache::Entry& entry = m_Game.TextureOf(*quad.picture);
    // Both must hold: a solid picture that is faded still needs blending, and so does an additive
    // quad, whose alpha is 0.
    const bool opaque = entry.opaque[quad.part] && ColorOf(quad).a == SDL_ALPHA_OPAQUE;
    return {entry.texture.get(), opaque ? SDL_BLENDMODE_NONE : Premultiplied(), quad.clip};
}

}  // namespace corvallen::bench
