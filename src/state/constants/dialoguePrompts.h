/*
 * Gives the pictures and places of the minutes chooser, the time-expired panel and the resume and
 * yes-or-no prompts. The last two kinds have two backgrounds each but one set of boxes, so both
 * pictures must suit the same places.
 */
#pragma once

#include <array>

#include "state/constants/dialogue.h"

namespace glyphspin::constants::dialogue {

// The minutes chooser.

inline constexpr std::string_view chooseminsbkggfx = "gfx/dialogue/choosemins_bkg.png";
inline constexpr Box chooseminsbkgpt{24, 114, 272, 266};
inline constexpr std::string_view chooseminsBeginNewbtngfx = "gfx/btn/choosemins_begin_btn";
inline constexpr Box chooseminsBeginNewbtnpt{70, 311, 180, 52};

struct MinutesChoice {
    int minutes;
    Point centre;
};
// The centres are 78 apart and symmetrical about x = 160, the middle of the panel at 24 + 272 / 2.
inline constexpr std::array<MinutesChoice, 3> minsradiopoints{
    {{5, {82, 246}}, {8, {160, 246}}, {10, {238, 246}}}};

// The time-expired panel.

inline constexpr std::string_view texpiredbkggfx = "gfx/dialogue/texpired_bkg.png";
inline constexpr Box texpiredbkgpt{10, 122, 300, 246};
inline constexpr TextPlace texpiredtoptext{{26, 238, 268, 24}, 17};
// A text place has a single colour, so the gold line needs its own. It starts 1 below the upper
// one, which ends at 238 + 24 = 262.
inline constexpr TextPlace texpiredbottext{{26, 263, 268, 24}, 17, palette::gold};
inline constexpr std::string_view texpiredContinuebtngfx = "gfx/btn/continue_btn";
inline constexpr Box texpiredContinuebtnpt{70, 301, 180, 48};

// The resume prompts.

inline constexpr std::string_view resumesavebkggfx = "gfx/dialogue/resumesave_bkg.png";
inline constexpr std::string_view resumepuzzlebkggfx = "gfx/dialogue/resumepuzzle_bkg.png";
inline constexpr Box resumesavebkgpt{0, 104, 320, 286};
// At the usual spacing of 24 the height of 120 holds five lines; six would have to close up to 20.
inline constexpr TextPlace resumesavetext{{20, 192, 280, 120}, 14};
/// Less when there are many lines.
inline constexpr float resumesavelinespace = 24;
inline constexpr std::string_view resumesaveBeginNewbtngfx = "gfx/btn/resumesave_beginnew_btn";
inline constexpr Box resumesaveBeginNewbtnpt{14, 325, 144, 50};
inline constexpr std::string_view resumesaveResumebtngfx = "gfx/btn/resumesave_resume_btn";
inline constexpr Box resumesaveResumebtnpt{162, 325, 144, 50};

// The restart and return prompts, which differ only in their backgrounds.

inline constexpr std::string_view resetgamebkggfx = "gfx/dialogue/resetgame_bkg.png";
inline constexpr std::string_view backtolandbkggfx = "gfx/dialogue/backtoland_bkg.png";
inline constexpr Box yesnobkgpt{24, 136, 272, 188};
inline constexpr std::string_view yesnoCancelbtngfx = "gfx/btn/cancel_btn";
// With the OK button this leaves 4 between the two and 16 to either edge of the panel, which runs
// from 24 to 296.
inline constexpr Box yesnoCancelbtnpt{40, 260, 118, 48};
inline constexpr std::string_view yesnoOKbtngfx = "gfx/btn/ok_btn";
inline constexpr Box yesnoOKbtnpt{162, 260, 118, 48};

}  // namespace glyphspin::constants::dialogue
