#pragma once

#include "platform/picture.h"
#include "state/constants/letterboard.h"

namespace glyphspin {

/// A red X that covers a square for a moment and then removes itself.
class BadX : public Picture {
public:
    BadX(Platform& platform, Box square) : Picture(platform, constants::letterboard::redxgfx, square) {
        after(350, [this] { remove(); });
    }
};

}  // namespace glyphspin
