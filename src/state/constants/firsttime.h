#pragma once

#include <string_view>

#include "platform/geometry.h"

/// The two scenes of first-time instructions.
namespace glyphspin::constants::firsttime {

/// Pictures that take turns in one place. Their names are `base`, a number and an ending.
struct PictureSeries {
    std::string_view base;
    Box box;
};

inline constexpr std::string_view ft_instruct_bkggfx = "gfx/firsttime/ft_instruct_bkg.jpg";
inline constexpr PictureSeries ft_instruct_animpoint{"gfx/firsttime/ft_instruct_anim_", {10, 56, 310, 320}};
inline constexpr PictureSeries ft_instruct_txtpoint{"gfx/firsttime/ft_instruct_txt_", {8, 346, 304, 88}};

inline constexpr std::string_view ft_instruct_okbtngfx = "gfx/btn/ft_ok_btn";
inline constexpr Box ft_instruct_okbtnpt{75, 433, 170, 46};

inline constexpr std::string_view ft_challenge_bkggfx = "gfx/firsttime/ft_challenge_bkg.jpg";
/// Fills a tall screen above and below that background.
inline constexpr Color ft_challenge_bandcolor{43, 106, 148, 204};
inline constexpr std::string_view ft_challenge_boardgfx = "gfx/firsttime/ft_challenge_board.jpg";
inline constexpr Box ft_challenge_boardpoint{14, 12, 292, 310};

// The overlays, placed from the corner of the board picture.
inline constexpr PictureSeries ft_challenge_toppoint{"gfx/firsttime/ft_challenge_top_", {0, 0, 292, 38}};
inline constexpr PictureSeries ft_challenge_lrpoint{"gfx/firsttime/ft_challenge_lr_", {0, 38, 292, 272}};
inline constexpr PictureSeries ft_challenge_tbpoint{"gfx/firsttime/ft_challenge_tb_",
                                                    ft_challenge_lrpoint.box};

}  // namespace glyphspin::constants::firsttime
