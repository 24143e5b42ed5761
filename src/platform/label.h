#pragma once

#include <string>
#include <string_view>

#include "platform/displayObject.h"
#include "platform/fonts.h"

namespace glyphspin {

/// One line of crisp text: drawn at twice its size and shown at half. It is aligned about its x and
/// centred on its y.
class Label : public DisplayObject {
public:
    Label(Platform& platform, std::string_view text, const TextStyle& style, Point position = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setColor(Color color);
    /// From now on a text wider than this is set in a smaller size, so that it fits.
    void setMaxWidth(float width);

    Box localBounds() const override;

protected:
    void draw(Layers& layers, const DrawState& state) const override;

private:
    void typeset();

    std::string text_;
    std::string font_;
    TextStyle style_;
    std::optional<float> maxWidth_;
    Size size_;
    std::shared_ptr<Image> image_;
};

}  // namespace glyphspin
