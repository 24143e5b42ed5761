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

}  // namespace glyphspin::constants::letterboard
