#pragma once

#include <compare>
#include <vector>

namespace glyphspin {

/// One square of a letter grid. Rows count from 1 at the top, columns from 1 at the left.
struct Square {
    int row = 0;
    int col = 0;

    friend constexpr auto operator<=>(Square, Square) = default;
};

/// The squares of a word in tracing order, or of a group of chips.
using Squares = std::vector<Square>;

/// The size of a letter grid. Its squares are numbered from 1, row by row.
struct Grid {
    int width = 0;
    int height = 0;

    constexpr int count() const { return width * height; }
    constexpr bool contains(Square s) const {
        return s.row >= 1 && s.row <= height && s.col >= 1 && s.col <= width;
    }
    constexpr int numberOf(Square s) const { return (s.row - 1) * width + s.col; }
    constexpr Square squareAt(int number) const {
        return {(number - 1) / width + 1, (number - 1) % width + 1};
    }

    friend constexpr bool operator==(Grid, Grid) = default;
};

/// The eight directions, clockwise from up.
enum class Direction { Up = 1, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };

/// Whether the two are neighbours in one of the eight directions. A square does not touch itself.
constexpr bool twoTouching(Square a, Square b) {
    return a != b && a.row - b.row <= 1 && b.row - a.row <= 1 && a.col - b.col <= 1 && b.col - a.col <= 1;
}

}  // namespace glyphspin
