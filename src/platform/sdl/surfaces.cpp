/*
 * Carries pixels between SDL surfaces and Bitmap, which holds 32-bit ARGB with no padding between
 * rows. One direction copies, the other borrows.
 */
#include "platform/sdl/surfaces.h"

namespace glyphspin::sdl {

Bitmap bitmapOf(const Surface& surface) {
    if (!surface) return {};
    // SDL_ConvertPixels is told neither palette nor colour key, so such surfaces become ARGB
    // first, with the key turned into alpha. If that fails, the inner call gets no surface and
    // answers an empty bitmap.
    if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format) || SDL_HasColorKey(surface.get())) {
        return bitmapOf(Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0)));
    }
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4);
    return bitmap;
}

// The bitmap has to outlive the surface and keep its pixels where they are. The cast is there
// because SDL takes only a non-const pointer.
Surface surfaceOver(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.pixels.data()),
                                                      bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                                      SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace glyphspin::sdl
