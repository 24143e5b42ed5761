#pragma once

#include <string_view>

#include "platform/geometry.h"
#include "state/constants/palette.h"

/// The dialogs, one header for each family. Every place is given in the coordinates of the screen.
namespace glyphspin::constants::dialogue {

/// The room for a text that the game writes on a dialog. It is centred there, and shrinks if it must.
struct TextPlace {
    Box box;
    float fontsize = 15;
    Color textcolor = palette::cream;
};

/// The tick in a round socket, and the size it is drawn for.
inline constexpr std::string_view radiobtngfx = "gfx/btn/radio_";
inline constexpr Size radiobtnsize{42, 46};

/// Closes the credits, and the help pages too.
inline constexpr std::string_view creditsclosebtngfx = "gfx/btn/credits_close_btn";
inline constexpr Box creditsclosebtnpt{95, 420, 130, 46};

/// The round cross in the corner of a title band.
inline constexpr std::string_view closebtngfx = "gfx/btn/dialogue_close_btn";
inline constexpr Size closebtnsize{42, 42};
constexpr Box closebtnOf(Box bkgpt) {
    return Box::around({bkgpt.right() - 29, bkgpt.y + 27}, closebtnsize);
}

}  // namespace glyphspin::constants::dialogue
