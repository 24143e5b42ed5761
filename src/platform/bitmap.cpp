/*
 * Stores colours as packed pixels, scales bitmaps and draws round-cornered boxes. Scaling and
 * drawing both gather weighted colours in a Blend and turn the sum into one pixel. Scaling works
 * out its weights once per column and once per row, then multiplies them for each pixel.
 */
#include "platform/bitmap.h"

#include <array>

namespace glyphspin {
namespace {

std::uint32_t packed(Color c) {
    // Alpha is widened to unsigned first, since shifting it by 24 as an int could reach the sign
    // bit.
    return std::uint32_t{c.a} << 24 | c.r << 16 | c.g << 8 | c.b;
}

std::uint8_t channel(float value) {
    // Rounds to the nearest value and clamps first, because a result outside 0 to 255 would not
    // fit the byte.
    return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.0F, 255.0F)));
}

/// A running sum of colours. Each counts by its alpha, or clear pixels would darken every edge.
struct Blend {
    std::array<float, 4> sums{};

    void add(Color c, float weight) {
        const float w = weight * c.a;
        sums = {sums[0] + w * c.r, sums[1] + w * c.g, sums[2] + w * c.b, sums[3] + w};
    }

    Color result() const {
        // Nothing visible was added, and dividing by the sum would be a division by zero.
        if (sums[3] <= 0) return transparent;
        const float share = 1 / sums[3];
        // The colours are divided by the summed alpha to make them straight again. The alpha is
        // the sum itself, which is right as long as the weights total at most 1.
        return {channel(sums[0] * share), channel(sums[1] * share), channel(sums[2] * share),
                channel(sums[3])};
    }
};

struct Contribution {
    int index;
    float weight;
};

/// For each new pixel along one axis, the old pixels it covers. Covering at least one whole old pixel
/// makes this an average when shrinking and an interpolation when growing.
std::vector<std::vector<Contribution>> coverage(int from, int to) {
    const float step = static_cast<float>(from) / to;
    const float span = std::max(step, 1.0F);
    std::vector<std::vector<Contribution>> all(to);
    for (int i = 0; i < to; ++i) {
        // From 4 pixels to 2, step and span are 2, so new pixel 0 covers 0 to 2 and takes half of
        // each old one. From 2 to 4 the step is 0.5 but the span stays 1: pixel 1 covers 0.25 to
        // 1.25 and takes 0.75 of old pixel 0 and 0.25 of pixel 1.
        const float begin = (i + 0.5F) * step - span / 2;
        const float end = begin + span;
        for (int old = static_cast<int>(std::floor(begin)); static_cast<float>(old) < end; ++old) {
            const float overlap = std::min(end, old + 1.0F) - std::max(begin, static_cast<float>(old));
            // Beyond the border the edge pixel is used again, so the weights still total 1 and
            // edges do not fade.
            all[i].push_back({std::clamp(old, 0, from - 1), overlap / span});
        }
    }
    return all;
}

}  // namespace

Bitmap::Bitmap(int columns, int rows, Color fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, packed(fill)) {}

bool Bitmap::opaque() const {
    return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

Color Bitmap::at(int x, int y) const {
    // There is no range check; x and y must lie inside the bitmap.
    const std::uint32_t pixel = pixels[y * width + x];
    const auto byte = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
    return {byte(16), byte(8), byte(0), byte(24)};
}

void Bitmap::set(int x, int y, Color color) {
    pixels[y * width + x] = packed(color);
}

Bitmap resampled(const Bitmap& source, int width, int height) {
    if (source.empty() || (width == source.width && height == source.height)) return source;
    const auto columns = coverage(source.width, width);
    const auto rows = coverage(source.height, height);
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Blend blend;
            for (const Contribution row : rows[y]) {
                for (const Contribution column : columns[x]) {
                    blend.add(source.at(column.index, row.index), row.weight * column.weight);
                }
            }
            result.set(x, y, blend.result());
        }
    }
    return result;
}

Bitmap roundedBox(int width, int height, float radius, Color fill, Color stroke, float strokeWidth) {
    Bitmap result(width, height);
    const Point half{width / 2.0F, height / 2.0F};
    // A larger radius would make opposite corners overlap, so it stops at half the shorter side.
    radius = std::min({radius, half.x, half.y});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // How far the pixel's centre lies beyond the corner's centre, negative along the
            // straight part. Taking the absolute value lets one corner stand for all four.
            const float dx = std::abs(x + 0.5F - half.x) - (half.x - radius);
            const float dy = std::abs(y + 0.5F - half.y) - (half.y - radius);
            // Depth is the distance inward from the edge. In a box of 10 by 10 with radius 2,
            // pixel (0, 5) has dx 1.5 and so depth 0.5; with a stroke of 1 it is covered 1 and
            // filled 0, all stroke.
            const float depth = radius - (dx > 0 && dy > 0 ? std::hypot(dx, dy) : std::max(dx, dy));
            const float covered = std::clamp(depth + 0.5F, 0.0F, 1.0F);
            const float filled = std::clamp(depth - strokeWidth + 0.5F, 0.0F, 1.0F);
            Blend blend;
            blend.add(fill, filled);
            blend.add(stroke, covered - filled);
            result.set(x, y, blend.result());
        }
    }
    return result;
}

Color mixed(Color from, Color to, float amount) {
    // Alpha is mixed like the other channels, without weighting the colours by it.
    const auto mix = [amount](float a, float b) { return channel(a + (b - a) * amount); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace glyphspin
