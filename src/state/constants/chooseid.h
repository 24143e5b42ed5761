#pragma once

#include <array>
#include <string_view>

#include "state/constants/dialogue.h"
#include "state/constants/screen.h"

/// The players dialog and its avatar carousels.
namespace glyphspin::constants::chooseid {

/// The dialog's height while each name is edited, which lifts the lower names towards the middle.
inline constexpr std::array<float, 3> keyBoardOffsets{0, -30, -60};

/// One picture serves both screens. It runs on below them, so that the dialog can be raised.
inline constexpr std::string_view gamechooseIDgfx = "gfx/dialogue/chooseid_bkg.jpg";
inline constexpr Box gamechooseIDpoint{0, bgpoint_ip5.y, 320, bgpoint_ip5.height - keyBoardOffsets.back()};

inline constexpr Box homebtnpoint{10, 424, 44, 50};
inline constexpr std::string_view closebtngfx = "gfx/btn/chooseid_done_btn";
inline constexpr Box closebtnpoint{10, 424, 92, 50};
inline constexpr Box firsttimeradiopoint = Box::around({286, 449}, dialogue::radiobtnsize);

/// Every player has a card. The places below are measured from a card's corner.
inline constexpr Size cardsize{304, 112};
inline constexpr std::array<Point, 3> cardpoints{{{8, 76}, {8, 192}, {8, 308}}};

inline constexpr Box textrect{8, 6, 190, 33};
struct TextSetting {
    float fontsize = 15;
    Color color = palette::ink;
};
inline constexpr TextSetting textsetting;

/// The player's id and "_" are appended.
inline constexpr std::string_view playerradiogfx = "gfx/btn/id_";
inline constexpr Box playerradiopoint = Box::around({278, 23}, dialogue::radiobtnsize);

/// The window that a carousel shows through.
inline constexpr Box carouselpoint{4, 42, 296, 68};
/// The player's number and ".png" are appended. It lies over the whole window.
inline constexpr std::string_view avatarOLgfx = "gfx/dialogue/chooseid_frame";

struct IconData {
    Size size{44, 44};
    float spacing = 100;
    /// The stretch that the row is wrapped into after every move.
    float minx = -600;
    float maxx = 600;
    float middlemagnify = 1.32F;
};
inline constexpr IconData icondata;

}  // namespace glyphspin::constants::chooseid
