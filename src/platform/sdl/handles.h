#pragma once

#include <SDL.h>

#include <memory>

namespace glyphspin::sdl {

template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const {
        Release(handle);
    }
};

/// The only owner of a C handle.
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

using Window = Handle<SDL_Window, SDL_DestroyWindow>;
using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;
using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

}  // namespace glyphspin::sdl
