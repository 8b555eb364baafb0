#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture_cache.h"

namespace corvallen {

/// Draws the running scene with an SDL renderer, in one call for each run of quads that share a texture, a blend and
/// a clip. Colours are premultiplied where the back end allows it: edges then filter without dark fringes, and added
/// light needs no call of its own. The quads go to the device a run at a time while the rest are listed, so that a
/// device that draws on threads of its own starts early.
class Renderer final : DrawList::Sink {
public:
    explicit Renderer(SDL_Renderer& renderer);

    /// Leaves presenting to the caller.
    void DrawScene();
    const DrawList& LastList() const { return m_List; }
    /// What the last list was drawn with, for a replay of it: the device's texture of each of its pictures, and the
    /// page of letters.
    const TextureCache::Entry& TextureOf(const Picture& picture) { return m_Textures.Get(picture); }
    SDL_Texture* GlyphPage() const { return m_GlyphPage.get(); }
    /// After the device has lost its textures.
    void Reset();

private:
    struct Batch {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        Rect clip;
    };

    void Begin() override;
    void Take(std::span<const DrawList::Quad> quads) override;
    void MarkTextures(std::span<const DrawList::Quad> quads);
    void UploadGlyphs();
    void ClearSurface();
    /// Sends what has been queued to the device, to be drawn meanwhile.
    void Send();
    Batch BatchFor(const DrawList::Quad& quad);
    void Append(const DrawList::Quad& quad);
    void Flush(const Batch& batch);

    SDL_Renderer& m_Renderer;
    /// Null where SDL does not draw with OpenGL.
    void (*m_GlFlush)() = nullptr;
    SDL_BlendMode m_NormalBlend;
    bool m_Premultiplies;
    TextureCache m_Textures;
    TexturePointer m_GlyphPage;
    int m_GlyphPageSize = 0;
    DrawList m_List;
    Handle<Node> m_Scene;
    const Picture* m_LastPicture = nullptr;
    const TextureCache::Entry* m_LastEntry = nullptr;
    glm::ivec2 m_Surface{0};
    Batch m_Open;
    std::vector<SDL_Vertex> m_Vertices;
};

}  // namespace corvallen
