#pragma once

#include "state/constants/dialogue.h"

/// The template of a sliding dialog. Its places are measured from its background's corner.
namespace glyphspin::constants::dialogue {

inline constexpr std::string_view templatecovergfx = "gm_images/gray_cover_320x480.png";
inline constexpr std::string_view templatebkggfx = "gm_images/dialogue_bkg_300x300.png";
inline constexpr Box templatebkgpt{0, 0, 300, 300};
inline constexpr Point templatetitlept{150, 27};
inline constexpr std::string_view templatebtngfx = "gfx/btn/ok_btn";
inline constexpr Box templatebtnpt{91, 232, 118, 48};

}  // namespace glyphspin::constants::dialogue
