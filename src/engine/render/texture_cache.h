#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/sdl_pointer.h"

namespace corvallen {

/// The textures of the pictures that are being drawn. A picture is decoded at its first draw, and its texture is freed
/// when a new scene does not use it, when it has long been idle, or when the room is needed.
class TextureCache {
public:
    struct Entry {
        std::weak_ptr<const Picture> picture;
        /// Null for a picture that cannot be decoded.
        TexturePointer texture;
        /// For each of the picture's parts.
        std::vector<bool> opaque;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
    };

    TextureCache(SDL_Renderer& renderer, bool premultiplies) : m_Renderer(renderer), m_Premultiplies(premultiplies) {}

    /// A frame marks the pictures that it needs before it gets them. The first frame of a scene marks them all and
    /// trims before it gets any, so that the last scene's are gone before anything new is decoded; later frames, which
    /// go to the device a run at a time, trim at their end.
    void BeginFrame();
    void Mark(const Picture& picture);
    void Trim(bool isNewScene);
    const Entry& Get(const Picture& picture);

    void Clear() { m_Entries.clear(); }

private:
    void Decode(const Picture& picture, Entry& entry) const;

    SDL_Renderer& m_Renderer;
    bool m_Premultiplies;
    std::unordered_map<const Picture*, Entry> m_Entries;
    std::uint64_t m_Frame = 0;
};

}  // namespace corvallen
