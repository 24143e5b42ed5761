#pragma once

#include <array>
#include <string_view>

#include "platform/geometry.h"

namespace glyphspin::constants::letterboard {

/// Where the cards wait before a deal, measured from their own places, and when they set off.
struct CardDealInfo {
    /// One for each column of cards.
    std::array<float, 4> startxs;
    /// A card waits `yadder` further up than the one in the row above it.
    float starty;
    float yadder;
    /// In milliseconds: the wait of every card, and what each place in the dealing order adds.
    int basewait;
    int waitadder;
};

inline constexpr CardDealInfo carddealinfo{{228, 76, -76, -228}, -260, 152, 250, 45};
inline constexpr CardDealInfo frenzycarddealinfo{{60, -60, 0, 0}, -520, 110, 250, 120};
inline constexpr CardDealInfo findercarddealinfo{{60, -60, 0, 0}, -560, 110, 250, 120};

// What lies on the squares of every board. These pictures are stretched to the size of a square.
inline constexpr Size squareArtSize{48, 48};
/// What shows between the tiles.
inline constexpr Color squareGround{150, 122, 84};
/// The letter and ".png" are appended.
inline constexpr std::string_view letterbasename = "gfx/letters/";
/// The player's id and ".png" are appended.
inline constexpr std::string_view chipbasename = "gfx/glychips/chip_";
inline constexpr std::string_view ringbasename = "gfx/glychips/ol_";
/// The player's id, "_", the number of the direction and ".png" are appended.
inline constexpr std::string_view connectorbasename = "gfx/glychips/con_";
inline constexpr std::string_view hintshadergfx = "gfx/glychips/hint_shader.png";
inline constexpr std::string_view redxgfx = "gfx/glychips/redx.png";
/// Rings and connectors reach a little beyond their square.
inline constexpr float outlineScale = 1.25F;

// The big board.
inline constexpr float letterspacing = 38;
/// The window that it is seen through: all of it at half scale, or 8 by 8 squares magnified.
inline constexpr Box stagepospt{8, 66, 8 * letterspacing, 8 * letterspacing};
/// `cardPicture` in board/boardPictures.h gives the whole name.
inline constexpr std::string_view cardbasename = "gfx/cards/card";
inline constexpr Size cardpoint{4 * letterspacing, 4 * letterspacing};

/// One of the two bars that show which part of the magnified board is in view.
struct ScrollBar {
    std::string_view bkg;
    std::string_view indicator;
    Box box;
};

inline constexpr ScrollBar horizontalbar{
    "gfx/game/scroll_h.png",
    "gfx/game/scroll_h_thumb.png",
    {stagepospt.x + 2, stagepospt.bottom() + 1, stagepospt.width - 4, 4}};
inline constexpr ScrollBar verticalbar{"gfx/game/scroll_v.png",
                                       "gfx/game/scroll_v_thumb.png",
                                       {stagepospt.right() + 1, stagepospt.y + 2, 4, stagepospt.height - 4}};
/// The length of the moving part of a bar.
inline constexpr float buttondim = horizontalbar.box.width / 2;

/// A row of numbered pictures; `framePictures` in board/boardPictures.h gives their names.
struct Frames {
    std::string_view gfx;
    int numpics;
    Size size;
};

inline constexpr Frames ripple{"gfx/game/ripple", 16, {120, 120}};
inline constexpr Frames hourglass{"gfx/game/hourglass", 8, {40, 40}};

}  // namespace glyphspin::constants::letterboard
