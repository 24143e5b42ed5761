/*
 * Makes rectangles, circles and lines from one class: a circle is a square with a corner radius of
 * half its side, and a line is a thin box turned to its angle. Plain boxes are drawn as a colour
 * alone. Rounded or stroked ones get an image, which `restyle` replaces when the look changes and
 * `draw` hands on.
 */
#include "platform/shapes.h"

#include <numbers>

namespace glyphspin {

Rect::Rect(Platform& platform, Box box, Color fill, float cornerRadius)
    : DisplayObject(platform), fill_(fill), cornerRadius_(cornerRadius) {
    // Comes after the fill and radius are set, because the `restyle` it can set off reads both.
    setBox(box);
}

void Rect::setBox(Box box) {
    setPosition(box.centre());
    if (std::exchange(size_, box.size()) != size_) restyle();
}

void Rect::setFill(Color fill) {
    if (std::exchange(fill_, fill) != fill_) restyle();
}

void Rect::setStroke(Color color, float width) {
    stroke_ = color;
    strokeWidth_ = width;
    restyle();
}

void Rect::restyle() {
    changed();
    // Dropped before the early return, so a shape that loses its stroke goes back to a plain fill.
    image_.reset();
    if (localBounds().empty() || (cornerRadius_ <= 0 && strokeWidth_ <= 0)) return;
    // Copies the values rather than `this`, so the image does not depend on the shape still being
    // there or unchanged when its pixels are made.
    const auto pixels = [size = size_, radius = cornerRadius_, fill = fill_, stroke = stroke_,
                         width = strokeWidth_] {
        return roundedBox(static_cast<int>(std::ceil(size.width * crispScale)),
                          static_cast<int>(std::ceil(size.height * crispScale)), radius * crispScale, fill,
                          stroke, width * crispScale);
    };
    image_ = std::make_shared<Image>(Image{size_, pixels});
}

void Rect::draw(Layers& layers, const DrawState& state) const {
    // The image already holds the fill and stroke colours, so it is drawn with white instead of
    // being tinted by the fill again.
    layers.content.push_back({state, localBounds(), image_, image_ ? white : fill_});
}

Circle::Circle(Platform& platform, Point centre, float radius, Color fill)
    : Rect(platform, Box::around(centre, {2 * radius, 2 * radius}), fill, radius) {}

// From (0, 0) to (0, 10) the box is 10 wide, centred on (0, 5) and turned by 90 degrees.
Line::Line(Platform& platform, Point from, Point to, Color color, float width)
    : Rect(platform, Box::around((from + to) * 0.5F, {std::hypot(to.x - from.x, to.y - from.y), width}),
           color) {
    setRotation(
        static_cast<float>(std::atan2(double{to.y - from.y}, to.x - from.x) * 180 / std::numbers::pi));
}

}  // namespace glyphspin
