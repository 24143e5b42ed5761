#pragma once

#include "state/constants/dialogue.h"

namespace glyphspin::constants::dialogue {

inline constexpr std::string_view facebookbkggfx = "gfx/dialogue/facebook_bkg.png";
inline constexpr Box facebookbkgpt{2, 17, 316, 423};

inline constexpr Box facebookclosebtnpt{266, 24, 42, 42};
inline constexpr std::string_view facebookcancelbtngfx = "gfx/btn/facebook_cancel_btn";
inline constexpr Box facebookcancelbtnpt{18, 150, 112, 48};
inline constexpr std::string_view facebookpostbtngfx = "gfx/btn/facebook_post_btn";
inline constexpr Box facebookpostbtnpt{134, 150, 168, 48};

inline constexpr Point facebooktitlept{160, 48};
inline constexpr Point facebookcommentwordpt{20, 75};
inline constexpr Box facebookentryrect{20, 80, 280, 60};
/// Where the picture is first placed, and the room that it is then fitted into.
inline constexpr Point facebookgraphicpt{160, 284};
inline constexpr Box facebookgraphicrect{20, 212, 280, 140};
/// The picture to post, as it is written among the documents.
inline constexpr std::string_view facebookgraphicfile = "facebookgraphic.jpg";
inline constexpr Point facebookinstructpt{160, 388};
inline constexpr float facebookinstructwidth = 290;

}  // namespace glyphspin::constants::dialogue
