#pragma once

#include <string_view>

#include "platform/geometry.h"

/// The pictures that burst over a game screen.
namespace glyphspin::constants::effects {

inline constexpr Size burstsize{128, 128};
inline constexpr std::string_view greenstarsgfx = "gfx/sfx/greenstars/sparkles_p1.png";
inline constexpr std::string_view greendoublegfx = "gfx/sfx/greenstars/double_flattened.png";
inline constexpr std::string_view redsparklesgfx = "gfx/sfx/redx/sparkles_red.png";

}  // namespace glyphspin::constants::effects
