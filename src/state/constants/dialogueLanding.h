/*
 * Gives the pictures and places of a board-game panel with two buttons side by side, and of a
 * rating prompt.
 */
#pragma once

#include "state/constants/dialogue.h"

/// The panels of the landing screen.
namespace glyphspin::constants::dialogue {

// The board-game panel.

inline constexpr std::string_view boardgamebkggfx = "gfx/dialogue/ldg_boardgame_bg.jpg";
inline constexpr std::string_view boardgamebkggfx_ip5 = "gfx/dialogue/ldg_boardgame_bg_ip5.jpg";
inline constexpr std::string_view boardgamebtngfx = "gfx/btn/boardgame_web_btn";
inline constexpr Box boardgamebtnpt{66, 406, 118, 50};
inline constexpr std::string_view boardgamefbbtngfx = "gfx/btn/boardgame_facebook_btn";
inline constexpr Box boardgamefbbtnpt{186, 406, 118, 50};

// The invitation to rate the game.

inline constexpr std::string_view rategamebkggfx = "gfx/dialogue/rategame_bkg.png";
inline constexpr Box rategamebkgpt{14, 100, 292, 286};
// The cross follows the background: the right edge is at 14 + 292 = 306, so its centre falls at
// (277, 127).
inline constexpr Box rategameclosebtnpt = closebtnOf(rategamebkgpt);
inline constexpr std::string_view rategamebtngfx = "gfx/btn/rategame_btn";
inline constexpr Box rategamebtnpt{60, 272, 200, 50};
// Being 46 high, it starts at 350 - 23 = 327, just 5 below the foot of the button above.
inline constexpr Box showrateradiopt = Box::around({88, 350}, radiobtnsize);

}  // namespace glyphspin::constants::dialogue
