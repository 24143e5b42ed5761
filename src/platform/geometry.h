/*
 * Gives the plain values that layout and drawing pass about: points, sizes, boxes, colors and the
 * maps that place them. They hold no shared state and are compared exactly, float by float. Box
 * and rotation take y as growing downwards. Maps are joined with `*` and then called with a point
 * or a box, and `inverse` leads back the other way.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace glyphspin {

/// The area that every screen is laid out in, in content units.
inline constexpr float contentWidth = 320;
inline constexpr float contentHeight = 480;

struct Point {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// A rectangle, given by its top-left corner.
struct Box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Box around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    // A negative side counts as empty too, which is how `intersected` and too large an `inset`
    // show that nothing is left.
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    // The left and top edges belong to the box, the right and bottom ones do not, so a point on an
    // edge shared by two neighbours lies in just one of them.
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr Box moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    /// Smaller by `by` on every side; a negative amount makes it larger.
    constexpr Box inset(float by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }

    // Boxes that lie apart give a negative side, not a zero one: from 0 to 10 and from 20 to 30
    // give left 20 and width 10 - 20 = -10. Ask `empty` before using the sides.
    constexpr Box intersected(Box other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }

    // An empty box is not passed over: uniting with a default Box stretches the result to the
    // origin.
    constexpr Box united(Box other) const {
        const float left = std::min(x, other.x);
        const float top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    friend constexpr bool operator==(Box, Box) = default;
};

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color transparent{0, 0, 0, 0};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Transform translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Transform scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    /// Clockwise on the screen; quarter turns are exact.
    static Transform rotation(float degrees);

    constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright box that holds the mapped one.
    Box operator()(Box box) const;

    // An exact comparison, so a map that is only nearly flat passes and gets an inverse with very
    // large factors.
    constexpr bool invertible() const { return a * d != b * c; }
    Transform inverse() const;

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        // The outer map also scales and turns the inner shift: scaling(2, 2) * translation({5, 0})
        // has tx 10, while the opposite order keeps 5.
        const Point origin = outer(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }

    friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

}  // namespace glyphspin
