/*
 * Lays out the pause menu as two wide buttons above a grid of two columns and two rows. The resign
 * panel takes its background box and its button places from here, so moving these moves that panel
 * too.
 */
#pragma once

#include "state/constants/dialogue.h"

namespace glyphspin::constants::dialogue {

inline constexpr std::string_view pausebkggfx = "gfx/dialogue/pause_bkg.png";
inline constexpr Box pausebkgpt{34, 80, 252, 334};

inline constexpr std::string_view pauseResumebtngfx = "gfx/btn/pause_resume_btn";
inline constexpr Box pauseResumebtnpt{52, 141, 216, 56};
/// The board game has no puzzles, so its button in the same place reads otherwise.
inline constexpr std::string_view pauseNewPuzzlebtngfx = "gfx/btn/pause_newpuzzle_btn";
inline constexpr std::string_view pauseNewGamebtngfx = "gfx/btn/pause_newgame_btn";
// The resign panel shifts its buttons down from this box: 201 + 93 = 294 for a new game, then 294
// + 52 = 346 for home.
inline constexpr Box pauseNewPuzzlebtnpt{52, 201, 216, 48};

inline constexpr std::string_view pauseIdentitybtngfx = "gfx/btn/pause_identity_btn";
inline constexpr Box pauseIdentitybtnpt{52, 264, 106, 64};
inline constexpr std::string_view pauseHiscoresbtngfx = "gfx/btn/pause_hiscores_btn";
inline constexpr Box pauseHiscoresbtnpt{162, 264, 106, 64};
inline constexpr std::string_view pauseCreditsbtngfx = "gfx/btn/pause_credits_btn";
// Shares the high-score button's box, so a menu has room for only one of the two.
inline constexpr Box pauseCreditsbtnpt = pauseHiscoresbtnpt;
inline constexpr std::string_view pauseHomebtngfx = "gfx/btn/pause_home_btn";
inline constexpr Box pauseHomebtnpt{52, 332, 106, 64};
inline constexpr std::string_view pauseSoundbtngfx = "gfx/btn/pause_sound_btn";
inline constexpr Box pauseSoundbtnpt{162, 332, 106, 64};

}  // namespace glyphspin::constants::dialogue
