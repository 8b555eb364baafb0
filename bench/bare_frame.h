#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace corvallen::bench {

/// The least that SDL can be asked to do for the game's last list of quads: their vertices lie ready, in as few calls
/// as their order allows, and opaque pictures are not blended. They are drawn with the game's own textures, as a
/// program that had only SDL would hold one texture for each picture, and go to the device in runs as long as the
/// game's, so that it starts drawing while the rest are sent.
class BareFrame {
public:
    BareFrame(SDL_Renderer& device, Renderer& game);

    /// For the list that the game drew last.
    void Prepare();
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

    SDL_Renderer& m_Device;
    Renderer& m_Game;
    void (*m_GlFlush)();
    std::vector<Call> m_Calls;
};

}  // namespace corvallen::bench
