#pragma once

#include "platform/clock.h"
#include "platform/geometry.h"

namespace glyphspin {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// Points are in screen coordinates; `DisplayObject::toLocal` undoes every scale and turn.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Point point;
    Point start;
    /// Since the touch began, by the events' own times.
    Millis elapsed = 0;

    bool over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

struct Tap {
    Point point;
    /// 2 for a quick second tap on the same spot of the same object, and so on.
    int count = 1;
};

/// The keys that do something other than type.
enum class Key { Return, Backspace, Delete, Escape, Tab, Left, Right, Up, Down, Home, End };

}  // namespace glyphspin
