#pragma once

#include <string_view>

#include "platform/geometry.h"

namespace glyphspin::constants::player {

/// One set of avatars serves every screen; `avatarPicture` in state/avatars.h gives the whole name.
inline constexpr std::string_view iconBasegfx = "gfx/avatar/p";
/// Their size on the landing screen.
inline constexpr Size iconBasePoint{56, 56};

}  // namespace glyphspin::constants::player
