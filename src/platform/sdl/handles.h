#pragma once

#include <SDL.h>

#include <cstdio>
#include <filesystem>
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

/// The file for SDL to read, closed on exec as every descriptor of the game's is, for a program that the game
/// starts must not hold the game's files. SDL's own opening leaves it open there. Null where it cannot be
/// read.
inline SDL_RWops* readingOf(const std::filesystem::path& file) {
    std::FILE* in = std::fopen(file.c_str(), "rbe");
    if (in == nullptr) return nullptr;
    SDL_RWops* reading = SDL_RWFromFP(in, SDL_TRUE);
    if (reading == nullptr) std::fclose(in);
    return reading;
}

}  // namespace glyphspin::sdl
