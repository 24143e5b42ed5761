#pragma once

#include "state/constants/dialoguePause.h"

/// The panels that the pause menu opens. Each is large enough to hide the menu.
namespace glyphspin::constants::dialogue {

// High scores.

inline constexpr std::string_view hiscorebkggfx = "gfx/dialogue/hiscore_bkg.png";
inline constexpr Box hiscorebkgpt{0, 18, 320, 454};
inline constexpr Box hiscoreclosebtnpt = closebtnOf(hiscorebkgpt);
inline constexpr std::string_view hiscoreclearscorebtngfx = "gfx/btn/hiscore_clear_btn";
inline constexpr Box hiscoreclearscorebtnpt{90, 418, 140, 44};

/// The top-left corners of the three tables.
struct HighScorePositions {
    Point finder{18, 99};
    Point frenzy{18, 214};
    Point challenge{18, 329};
};
inline constexpr HighScorePositions hstextpositions;

/// A dark strip along the foot of the screen.
inline constexpr TextPlace versiontext{{0, 471, 320, 10}, 7, {170, 170, 170}};

// Credits.

inline constexpr std::string_view creditsbkggfx = "gfx/dialogue/credits_bkg.png";
inline constexpr Box creditsbkgpt{4, 18, 312, 462};
inline constexpr std::string_view creditsglywebbtngfx = "gfx/btn/credits_web_btn";
inline constexpr Box creditsglywebbtnpt{20, 373, 138, 44};
inline constexpr std::string_view creditsfacebookbtngfx = "gfx/btn/credits_facebook_btn";
inline constexpr Box creditsfacebookbtnpt{162, 373, 138, 44};

// Resigning.

inline constexpr std::string_view resignbkggfx = "gfx/dialogue/resign_bkg.png";
inline constexpr Box resignbkgpt = pausebkgpt;
inline constexpr Box resignclosebtnpt = closebtnOf(resignbkgpt);
inline constexpr std::string_view resignnewgamebtngfx = pauseNewGamebtngfx;
inline constexpr Box resignnewgamebtnpt = pauseNewPuzzlebtnpt.moved({0, 93});
inline constexpr std::string_view resignhomebtngfx = "gfx/btn/resign_home_btn";
inline constexpr Box resignhomebtnpt = resignnewgamebtnpt.moved({0, 52});

}  // namespace glyphspin::constants::dialogue
