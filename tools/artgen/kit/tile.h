#pragma once

#include "artgen/kit/canvas.h"
#include "state/gameTypes.h"

namespace glyphspin::artgen {

struct TileLook {
    Color top = palette::cream;
    Color bottom = palette::sand;
    Color edge = palette::tan;
    Color letter = palette::ink;
    /// Falls outside the tile's box.
    bool shadow = false;
};

inline constexpr TileLook accentTile{{255, 208, 100}, palette::accent, {190, 98, 22}, {62, 26, 4}};

/// A letter tile that fills `box`; blank when there is no letter.
void drawTile(Canvas& canvas, Box box, std::string_view letter = {}, const TileLook& look = {});

/// A tile's letter alone, placed as `drawTile` places it.
void drawTileLetter(Canvas& canvas, Box box, std::string_view letter, Color color = palette::ink);

/// A word as a row of tiles, as large as fits in the middle of `box`.
void drawTileWord(Canvas& canvas, Box box, std::string_view word, const TileLook& look = {});

Color playerColor(PlayerId player);

/// A player's chip, clear enough in the middle to lie on a letter. The blue rim carries a line, the red one
/// dots and the yellow one notches.
void drawChip(Canvas& canvas, Box box, PlayerId player);

}  // namespace glyphspin::artgen
