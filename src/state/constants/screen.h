#pragma once

#include "platform/geometry.h"

namespace glyphspin::constants {

/// What a full-screen background covers.
inline constexpr Box bgpoint{0, 0, 320, 480};
inline constexpr Box bgpoint_ip5{0, -44, 320, 568};

/// A black bar hides this much of the top of every background.
inline constexpr float topBarHeight = 20;

/// The black bars, which also hide whatever slides past the top or the bottom of the screen.
inline constexpr Box topblackbox{0, -100, 320, 100 + topBarHeight};
inline constexpr Box topblackbox_ip5{0, -124, 320, 80 + topBarHeight};
inline constexpr Box bottomblackbox{0, 480, 320, 100};
inline constexpr Box bottomblackbox_ip5{0, 524, 320, 100};

}  // namespace glyphspin::constants
