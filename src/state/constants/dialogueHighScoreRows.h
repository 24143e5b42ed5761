#pragma once

#include "platform/geometry.h"

namespace glyphspin::constants::dialogue {

/// The rows and columns of a high-score table.
struct HighScoreRows {
    /// Where the rank and the name begin, the date's centre, and where the value ends.
    float x0;
    float x1;
    float x2;
    float x3;
    float basey;
    float yspacing;
    float fontsize;
    Color textcolor;
};

inline constexpr HighScoreRows hiscorebodytext{
    .x0 = 0, .x1 = 13, .x2 = 160, .x3 = 284, .basey = 0, .yspacing = 16, .fontsize = 11, .textcolor = white};

}  // namespace glyphspin::constants::dialogue
