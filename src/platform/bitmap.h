#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace glyphspin {

/// Pixels in memory, row by row, each 0xAARRGGBB with straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Color fill = transparent);

    bool empty() const { return pixels.empty(); }
    bool opaque() const;
    Color at(int x, int y) const;
    void set(int x, int y, Color color);
};

/// A smooth copy in another size.
Bitmap resampled(const Bitmap& source, int width, int height);

/// A box with smooth round corners that fills the bitmap; the stroke lies inside its edge.
Bitmap roundedBox(int width, int height, float radius, Color fill, Color stroke, float strokeWidth);

/// `from` at 0, `to` at 1.
Color mixed(Color from, Color to, float amount);

}  // namespace glyphspin
