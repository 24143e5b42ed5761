#pragma once

#include <string_view>

#include "platform/geometry.h"
#include "state/constants/palette.h"

/// The timed banner. Points are taken from its top-left corner.
namespace glyphspin::constants::dialogue {

struct BannerFrame {
    Size size;
    /// A banner that rests to the left of this x comes and goes by the left edge, any other by the right.
    float dividex;
    float leftoffscreenx;
    float riteoffscreenx;
};

struct BannerText {
    Point point;
    float width;
    float fontsize;
    Color textcolor;
};

inline constexpr std::string_view timedbkggfx = "gfx/dialogue/timed_";
inline constexpr BannerFrame timedbkgpt{{214, 62}, 260, -220, 326};
inline constexpr BannerFrame timedchallengebkgpt{timedbkgpt.size, 200, -220, 326};
inline constexpr int timedmovetime = 300;

/// The card within the picture. It keeps clear of the screen's edge when the banner rests at x = -7.
inline constexpr Box timedcardpoint{11, 5, 199, 53};
inline constexpr Box timediconpoint = Box::around({35, 31.5F}, {40, 40});
/// The upper line, by the middle of its left end, and the one or two lines below it, by their corner.
inline constexpr BannerText timedtextbody{{66, 18}, 138, 17, palette::ink};
inline constexpr BannerText timedtexthintbody{{66, 28}, 141, 11.5F, {78, 64, 56}};

}  // namespace glyphspin::constants::dialogue
