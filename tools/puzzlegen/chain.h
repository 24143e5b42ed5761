#pragma once

#include <optional>
#include <vector>

#include "board/letterGrid.h"
#include "platform/random.h"
#include "puzzlegen/wordSearch.h"

namespace glyphspin::puzzlegen {

/// The squares of words, in playing order, that join two opposite edges with the last word and not before.
using Chain = std::vector<Squares>;

struct ChainPlan {
    /// The coordinate that runs from the one edge to the other: `&Square::col` for left to right.
    int Square::*along;
    int words;
    int longestWord;
};

/// Looks for a chain of different words of four letters or more that share no square. Long words are
/// preferred, with some luck thrown in.
std::optional<Chain> findChain(const WordSearch& search, const LetterGrid& letters, const ChainPlan& plan,
                               Random& random);

}  // namespace glyphspin::puzzlegen
