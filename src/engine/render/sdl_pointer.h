#pragma once

#include <memory>

#include <SDL.h>

// For the engine's own source files: game code never sees SDL.
namespace corvallen {

template <auto Free>
struct SdlDeleter {
    void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using SdlPointer = std::unique_ptr<T, SdlDeleter<Free>>;

using SurfacePointer = SdlPointer<SDL_Surface, SDL_FreeSurface>;
using TexturePointer = SdlPointer<SDL_Texture, SDL_DestroyTexture>;

}  // namespace corvallen
