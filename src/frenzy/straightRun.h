#pragma once

#include <string>

#include "state/constants/wsf.h"
#include "state/grid.h"

namespace glyphspin {

/// Some squares in a line.
struct StraightRun {
    Square start;
    Direction direction = Direction::Right;
    int length = 1;

    Square end() const { return step(start, direction, length - 1); }

    /// The start comes first.
    Squares squares() const {
        Squares squares;
        for (int i = 0; i < length; ++i) squares.push_back(step(start, direction, i));
        return squares;
    }

    /// Its highlight. One picture serves both directions of a line.
    std::string picture() const {
        if (length == 1) return std::string(constants::wsf::outlinecirclegfx);
        constexpr std::array kinds{"vert_", "diagL_", "horiz_", "diagR_"};
        return std::string(constants::wsf::outlinebasegfx) + kinds[(numberOf(direction) - 1) % kinds.size()] +
               std::to_string(length) + ".png";
    }

    /// The middle of a square within that picture, which holds the run in its top-left corner.
    Point placeInPicture(Square square) const {
        using constants::wsf::gridinfo;
        const Point steps{static_cast<float>(square.col - std::min(start.col, end().col)),
                          static_cast<float>(square.row - std::min(start.row, end().row))};
        return gridinfo.outlineoffset + steps * gridinfo.spacing;
    }
};

/// The run that a finger on `target` stands for, snapped to a direction and to whole squares. A run that
/// would leave the grid is the start alone.
StraightRun straightRunToward(Grid grid, Square start, Square target);

}  // namespace glyphspin
