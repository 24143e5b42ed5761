#pragma once

#include "platform/displayObject.h"

namespace glyphspin {

/// Moves an object from where it stands to `to` at an even pace, in whole units.
inline Task slide(DisplayObject& object, Point to, Millis time, Action onArrival = {}) {
    const auto step = [&object, from = object.position(), to](float share) {
        const Point moved = (to - from) * share;
        object.setPosition(share < 1 ? from + Point{std::floor(moved.x), std::floor(moved.y)} : to);
    };
    return object.animate(time, step, std::move(onArrival));
}

}  // namespace glyphspin
