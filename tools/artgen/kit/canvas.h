#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "artgen/kit/paint.h"
#include "artgen/kit/path.h"
#include "artgen/kit/typesetter.h"

namespace glyphspin::artgen {

/// Premultiplied, row by row.
struct Pixels {
    int width;
    int height;
    std::span<const std::uint32_t> argb;
};

/// One picture at one resolution, clear to begin with. All measures are content units.
class Canvas {
public:
    using Strokes = std::function<void()>;

    Canvas(Size size, int scale, Typesetter& typesetter);
    ~Canvas();

    Box bounds() const { return {0, 0, size_.width, size_.height}; }
    Pixels pixels() const;

    void fill(const Path& path, const Paint& paint);
    /// With round ends and corners.
    void stroke(const Path& path, const Paint& paint, float width);
    /// Cuts a clear window through all that is drawn so far.
    void erase(const Path& path);
    /// Draws the shadow alone; the shape goes on top afterwards.
    void shadow(const Path& path, const Shadow& shadow = {});
    /// The shadow that the rim of a hollow casts into it.
    void innerShadow(const Path& path, const Shadow& shadow = {});
    void paste(const Canvas& other, Point topLeft);

    /// Text that breaks at '\n' only, shrunk if need be and never clipped. Returns the box its ink covers.
    Box text(std::string_view text, Box box, const TextStyle& style = {});
    /// The same, wrapped to the box's width.
    Box paragraph(std::string_view text, Box box, const TextStyle& style = {});
    /// The outline of what `text` would draw, to be given a gradient, a rim or a glow.
    Path textOutline(std::string_view text, Box box, const TextStyle& style = {});
    float textWidth(std::string_view text, const TextStyle& style = {});

    void clipped(const Path& path, const Strokes& draw);
    void transformed(const Transform& transform, const Strokes& draw);
    void turned(Point pivot, float degrees, const Strokes& draw);
    /// Draws a design made on a square of side `units` as large as fits in the middle of `box`.
    void fitted(Box box, float units, const Strokes& draw);
    /// Draws another picture, which sees a clear canvas of its own size, stretched over `box`.
    void embedded(Box box, Size size, const Strokes& draw);
    /// Draws on a layer of its own, which `erase` stays within, and lays that down at the given opacity.
    void faded(float opacity, const Strokes& draw);

private:
    struct Surface;

    Box drawText(const Path& outline, const TextStyle& style);

    Size size_;
    Typesetter& typesetter_;
    std::unique_ptr<Surface> surface_;
};

}  // namespace glyphspin::artgen
