#pragma once

#include "platform/bitmap.h"
#include "platform/sdl/handles.h"

namespace glyphspin::sdl {

/// Empty for no surface.
Bitmap bitmapOf(const Surface& surface);

/// A surface over the bitmap's own pixels, for reading only.
Surface surfaceOver(const Bitmap& bitmap);

}  // namespace glyphspin::sdl
