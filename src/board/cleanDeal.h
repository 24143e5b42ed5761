#pragma once

#include <optional>

#include "board/xml.h"
#include "state/offGridWords.h"

namespace glyphspin {

struct CleanDeal {
    CardOrder order{};
    /// How many deals were made to find it.
    int draws = 0;
};

/// A random deal of the faces on which no row, column or diagonal spells an off-grid word: the
/// cards are dealt again until one passes, so every board that passes is as likely as before. None when a
/// great many deals in a row fail, as they would with a face that offends by itself.
std::optional<CleanDeal> dealCleanCards(const CardFaces& faces, const OffGridWords& offGrid, Random& random);

/// Whether a straight line of the letters, read as a player reads the board, spells an off-grid word. The
/// half turn of the board game turns the whole board to the facing player, who then reads it the same way.
bool spellsOffGridWord(const LetterGrid& letters, const OffGridWords& offGrid);

}  // namespace glyphspin
