#pragma once

#include <string_view>

#include "platform/geometry.h"

/// The traced-word strip.
namespace glyphspin::constants::worddisplay {

inline constexpr std::string_view mpgfxprefix = "gfx/lettersquare/strip_";
/// The side of a letter, and the gap between two.
inline constexpr float spacing = 34;
inline constexpr float betweenX = 2;

}  // namespace glyphspin::constants::worddisplay
