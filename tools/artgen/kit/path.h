#pragma once

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace glyphspin::artgen {

/// The point `radius` away from `centre`. Angles are degrees, clockwise from three o'clock.
Point polar(Point centre, float radius, float degrees);

/// An outline to fill, stroke, clip to or cast a shadow with.
class Path {
public:
    enum class Verb { Move, Line, Curve, Close };
    struct Step {
        Verb verb;
        /// A curve's two handles and its end. Other steps repeat their one point.
        std::array<Point, 3> points;
    };

    Path() = default;
    /// A box stands for its outline wherever a path is wanted.
    Path(Box box);  // NOLINT(google-explicit-constructor)

    static Path rounded(Box box, float radius);
    static Path rounded(Box box, float topRadius, float bottomRadius);
    static Path circle(Point centre, float radius);
    static Path ellipse(Box box);
    static Path line(std::initializer_list<Point> points);
    static Path polygon(std::initializer_list<Point> points);
    static Path star(Point centre, float outer, float inner, int points = 5);
    /// Reads SVG's absolute M, L, H, V, Q, C and Z, and four of our own: "O x y r" (circle),
    /// "E x y rx ry" (ellipse), "R x y w h r" (rounded box) and "A x y r from to" (arc, as a new stroke).
    static Path parse(std::string_view text);

    Path& moveTo(Point to);
    Path& lineTo(Point to);
    Path& curveTo(Point first, Point second, Point to);
    /// Joined to the path so far by a straight line.
    Path& arc(Point centre, float radius, float fromDegrees, float toDegrees);
    Path& close();
    Path& add(const Path& other);

    Path transformed(const Transform& transform) const;
    Path moved(Point by) const { return transformed(Transform::translation(by)); }
    /// Holds the whole path, with the handles of its curves.
    Box bounds() const;
    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

}  // namespace glyphspin::artgen
