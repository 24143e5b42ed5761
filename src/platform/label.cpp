/*
 * Turns a line of text into an image and shrinks it where it would be too wide. Each change of
 * text, style, color or width limit ends in `typeset`, which renews the size and the image
 * together, so that the bounds fit what is drawn.
 */
#include "platform/label.h"

#include "platform/platform.h"

namespace glyphspin {

Label::Label(Platform& platform, std::string_view text, const TextStyle& style, Point position)
    : DisplayObject(platform), text_(text) {
    setPosition(position);
    setStyle(style);
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    typeset();
}

void Label::setStyle(const TextStyle& style) {
    // The style only points at its font's name, which may not outlive the call.
    font_ = std::string(style.font);
    style_ = style;
    // Must follow the copy above, which brought along the caller's view of the name.
    style_.font = font_;
    typeset();
}

void Label::setColor(Color color) {
    if (std::exchange(style_.color, color) != color) typeset();
}

void Label::setMaxWidth(float width) {
    maxWidth_ = width;
    typeset();
}

void Label::typeset() {
    constexpr float smallestSize = 4;
    Assets& assets = platform().assets;
    TextStyle fitted = style_;
    size_ = assets.measure(text_, fitted);
    // Only the local copy shrinks, so a shorter text set later gets its full size back. At the
    // smallest size a text may still be too wide.
    while (maxWidth_ && size_.width > *maxWidth_ && fitted.size > smallestSize) {
        fitted.size -= 1 / crispScale;
        size_ = assets.measure(text_, fitted);
    }
    image_ = assets.text(text_, fitted);
    changed();
}

Box Label::localBounds() const {
    return {-size_.width * shareBefore(style_.align), -size_.height / 2, size_.width, size_.height};
}

void Label::draw(Layers& layers, const DrawState& state) const {
    if (image_) layers.content.push_back({state, localBounds(), image_});
}

}  // namespace glyphspin
