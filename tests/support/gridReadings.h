#pragma once

#include <string>
#include <vector>

#include "board/letterGrid.h"

namespace glyphspin::test {

/// Each square-by-square reading from an edge along a row, a column or a diagonal, in all eight
/// directions. Worked out from the letters alone, so that a fault in whatever made the grid cannot hide.
std::vector<std::string> readingsOf(const LetterGrid& grid);

}  // namespace glyphspin::test
