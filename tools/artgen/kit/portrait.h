#pragma once

#include "artgen/kit/canvas.h"

namespace glyphspin::artgen {

/// Draws a face on a square of 100. Faces are symmetrical, so most parts are given for the left side only.
class Portrait {
public:
    static constexpr Color dark{48, 38, 48};

    explicit Portrait(Canvas& canvas) : canvas_(canvas) {}

    void patch(std::string_view path, Color color) { canvas_.fill(Path::parse(path), color); }
    void patches(std::string_view left, Color color) {
        onBothSides([&] { patch(left, color); });
    }
    void line(std::string_view path, Color color = dark, float width = 2) {
        canvas_.stroke(Path::parse(path), color, width);
    }
    void lines(std::string_view left, Color color = dark, float width = 2) {
        onBothSides([&] { line(left, color, width); });
    }

    /// A part that stands out from what is behind it.
    void solid(const Path& shape, Color color) {
        canvas_.shadow(shape, {.blur = 3, .offset = {0, 1.5F}, .color = {20, 10, 30, 80}});
        canvas_.fill(shape, Paint::vertical(lighter(color, 0.1F), mix(color, dark, 0.05F)));
    }
    void solid(std::string_view path, Color color) { solid(Path::parse(path), color); }
    void solids(std::string_view left, Color color) {
        onBothSides([&] { solid(left, color); });
    }

    void eyes(Point left, float radius = 3.9F) {
        for (const Point eye : {left, Point{100 - left.x, left.y}}) {
            canvas_.fill(Path::circle(eye, radius), dark);
            canvas_.fill(Path::circle(eye + Point{0.3F, -0.35F} * radius, radius * 0.34F), white);
        }
    }

    void cheeks(Point left) {
        onBothSides([&] {
            canvas_.fill(Path::ellipse(Box::around(left, {9, 6})), Color{255, 110, 120, 110});
        });
    }

    /// A small nose with a smile curling away on both sides.
    void muzzle(float y, Color nose = dark) {
        canvas_.transformed(Transform::translation({0, y}), [&] {
            lines("M50 2 V5.5 Q47 10 42.5 7");
            patch("M45 -1.6 Q50 -3.8 55 -1.6 Q54.5 3 50 3.8 Q45.5 3 45 -1.6 Z", nose);
        });
    }

private:
    void onBothSides(const Canvas::Strokes& draw) {
        draw();
        canvas_.transformed({-1, 0, 0, 1, 100, 0}, draw);
    }

    Canvas& canvas_;
};

}  // namespace glyphspin::artgen
