#pragma once

#include <string>
#include <vector>

#include "board/letterGrid.h"

namespace glyphspin::test {

/// Each row and both diagonals read left to right and each column top to bottom, from edge to edge: a line
/// in the order in which a player reads it, as OffGridWords::offends takes it. Worked out from the letters
/// alone, so that a fault in whatever made the grid cannot hide.
std::vector<std::string> naturalLinesOf(const LetterGrid& grid);

}  // namespace glyphspin::test
