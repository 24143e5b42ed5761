#pragma once

#include <string_view>

#include "platform/geometry.h"

namespace glyphspin::constants::dialogue {

/// A strip of picture pages behind a window.
struct PagePositions {
    /// Where the page that shows lies.
    Box page;
    float spaceX;
    /// The window. A swipe may begin anywhere in it.
    Box mask;
    std::string_view maskgfx;
};

inline constexpr std::string_view helpbkggfx = "gfx/dialogue/help_bkg.png";
inline constexpr Box helpbkgpt{0, 20, 320, 456};
inline constexpr PagePositions helppositions{
    {13, 77, 294, 338}, 304, {13, 77, 294, 338}, "gfx/dialogue/help_mask.png"};

/// The window reaches up behind the board, since that is where a finger is likely to land.
inline constexpr PagePositions firstchallengepositions{
    {14, 324, 292, 104}, 302, {14, 12, 292, 416}, "gfx/firsttime/ft_challenge_mask.png"};

}  // namespace glyphspin::constants::dialogue
