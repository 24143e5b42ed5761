#pragma once

#include "platform/geometry.h"

namespace glyphspin::constants {

/// What a full-screen background covers.
inline constexpr Box bgpoint{0, 0, 320, 480};
inline constexpr Box bgpoint_ip5{0, -44, 320, 568};

/// A black bar hides this much of the top of every background.
inline constexpr float topBarHeight = 20;

}  // namespace glyphspin::constants
