#pragma once

#include "platform/label.h"

namespace glyphspin {

/// A label that hangs from the top of a box and is aligned between its sides. No screen uses one.
class BoundedLabel : public Label {
public:
    BoundedLabel(Platform& platform, std::string_view text, Box bounds,
                 const TextStyle& style = {systemFontBold, 20})
        : Label(platform, text, style) {
        setPosition({bounds.x + bounds.width * shareBefore(style.align), bounds.y - localBounds().y});
    }
};

}  // namespace glyphspin
