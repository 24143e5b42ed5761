#pragma once

#include <string_view>

#include "platform/geometry.h"

/// What Word Skelby Frenzy has of its own. Its layout is Frenzy's.
namespace glyphspin::constants::wsf {

inline constexpr std::string_view ftoverlaygfx = "gfx/frenzy/wsf_overlay.png";
/// Fills the place of Frenzy's Clear and Enter. The layout's suffix ends its name.
inline constexpr std::string_view directionsbase = "gfx/frenzy/wsf_directions";

// The straight highlight.

/// The kind of line, the length of the run and ".png" are appended.
inline constexpr std::string_view outlinebasegfx = "gfx/glychips/OL_hilite_";
inline constexpr std::string_view outlinecirclegfx = "gfx/glychips/OL_hilite_circle.png";
inline constexpr Size outlinesize{188, 188};

/// The grid that those pictures are drawn for.
struct GridInfo {
    float spacing;
    /// The middle of its first square.
    Point outlineoffset;
};

inline constexpr GridInfo gridinfo{31, {16.5F, 16.5F}};

}  // namespace glyphspin::constants::wsf
