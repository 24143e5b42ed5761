#pragma once

#include <string_view>

#include "platform/geometry.h"

/// The traced-word strip.
namespace glyphspin::constants::worddisplay {

/// Its place in the board game and Challenge, which leaves the right end of the row to the close button.
inline constexpr Box stagepoint{8, 23, 266, 42};

inline constexpr std::string_view mpgfxprefix = "gfx/lettersquare/strip_";
/// The side of a letter, and the gap between two.
inline constexpr float spacing = 34;
inline constexpr float betweenX = 2;

}  // namespace glyphspin::constants::worddisplay
