#pragma once

#include <string_view>

#include "platform/geometry.h"

namespace glyphspin::constants::landing {

inline constexpr std::string_view bggfx = "Default.png";
inline constexpr std::string_view bggfx_ip5 = "Default-568h@2x.png";
inline constexpr std::string_view appicongfx = "Icon.png";

}  // namespace glyphspin::constants::landing
