#pragma once

#include "platform/displayObject.h"

namespace glyphspin {

/// A rectangle that fills a box of its parent. Its position is its centre.
class Rect : public DisplayObject {
public:
    Rect(Platform& platform, Box box, Color fill, float cornerRadius = 0);

    void setBox(Box box);
    void setFill(Color fill);
    /// The stroke lies inside the edge.
    void setStroke(Color color, float width);

    Box localBounds() const override { return Box::around({}, size_); }

protected:
    void draw(Layers& layers, const DrawState& state) const override;

private:
    void restyle();

    Size size_;
    Color fill_;
    Color stroke_ = transparent;
    float strokeWidth_ = 0;
    float cornerRadius_;
    /// Only a rounded or stroked one needs pixels.
    std::shared_ptr<Image> image_;
};

class Circle : public Rect {
public:
    Circle(Platform& platform, Point centre, float radius, Color fill);
};

class Line : public Rect {
public:
    Line(Platform& platform, Point from, Point to, Color color, float width = 1);
};

}  // namespace glyphspin
