#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture_cache.h"

namespace corvallen::bench {

/// The least that SDL can be asked to do for a list of quads: their vertices lie ready, in as few calls as their order
/// allows, and opaque pictures are not blended. Letters come from a grey page of the size of the game's. They go to the
/// device in runs as long as the game's, so that it starts drawing while the rest are sent.
class BareFrame {
public:
    explicit BareFrame(SDL_Renderer& device);

    void Prepare(const DrawList& list);
    void Draw() const;
    std::size_t CallCount() const { return m_Calls.size(); }

private:
    struct State {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        Rect clip;

        bool operator==(const State&) const = default;
    };
    struct Call {
        State state;
        std::vector<SDL_Vertex> vertices;
        /// What comes before goes to the device first.
        bool startsRun = false;
    };

    State StateOf(const DrawList::Quad& quad);
    void MakeLetters(int size);

    SDL_Renderer& m_Device;
    void (*m_GlFlush)();
    TextureCache m_Textures;
    TexturePointer m_Letters;
    int m_LetterPageSize = 0;
    std::vector<Call> m_Calls;
};

}  // namespace corvallen::bench
