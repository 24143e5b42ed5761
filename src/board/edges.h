#pragma once

#include "state/grid.h"

namespace glyphspin {

/// Whether the squares, which must hang together, reach from the first column to the last.
inline bool joinsLeftRight(Grid grid, const Squares& squares) {
    const SquareBounds span = minMaxRowCol(squares);
    return span.mincol == 1 && span.maxcol == grid.width;
}

/// The same for the first row and the last.
inline bool joinsTopBottom(Grid grid, const Squares& squares) {
    const SquareBounds span = minMaxRowCol(squares);
    return span.minrow == 1 && span.maxrow == grid.height;
}

}  // namespace glyphspin
