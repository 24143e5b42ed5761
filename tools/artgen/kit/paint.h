#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "state/constants/palette.h"

namespace glyphspin::artgen {

namespace palette = constants::palette;

/// `from` at 0, `to` at 1.
constexpr Color mix(Color from, Color to, float amount) {
    const auto blend = [amount](float a, float b) {
        const float value = a + (b - a) * amount;
        const int whole = static_cast<int>(value);
        return static_cast<std::uint8_t>(value - static_cast<float>(whole) < 0.5F ? whole : whole + 1);
    };
    return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a)};
}

constexpr Color lighter(Color color, float amount) {
    return mix(color, white.withAlpha(color.a), amount);
}

/// Shades lean towards the night blue, which keeps them from turning muddy.
constexpr Color darker(Color color, float amount) {
    return mix(color, palette::night.withAlpha(color.a), amount);
}

/// A flat colour or a gradient.
struct Paint {
    enum class Kind { Flat, Vertical, Linear, Radial };

    Paint(Color color) : colors{color} {}  // NOLINT(google-explicit-constructor)

    /// From the top of whatever is painted to its bottom.
    static Paint vertical(Color top, Color bottom) { return {Kind::Vertical, {top, bottom}, {}, {}}; }
    /// The colours are evenly spaced.
    static Paint linear(Point from, Point to, std::vector<Color> colors) {
        return {Kind::Linear, std::move(colors), from, to};
    }
    static Paint radial(Point centre, float radius, std::vector<Color> colors) {
        return {Kind::Radial, std::move(colors), centre, centre + Point{radius, 0}};
    }

    Kind kind = Kind::Flat;
    std::vector<Color> colors;
    Point from;
    Point to;

private:
    Paint(Kind kind, std::vector<Color> colors, Point from, Point to)
        : kind(kind), colors(std::move(colors)), from(from), to(to) {}
};

/// A soft shadow, or with a bright colour and no offset, a glow.
struct Shadow {
    /// How far it spreads beyond the shape.
    float blur = 4;
    Point offset{0, 2};
    Color color{2, 10, 24, 110};
};

}  // namespace glyphspin::artgen
