#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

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

inline constexpr std::array allDirections{Direction::Up,        Direction::UpRight, Direction::Right,
                                          Direction::DownRight, Direction::Down,    Direction::DownLeft,
                                          Direction::Left,      Direction::UpLeft};

/// 1 to 8.
constexpr int numberOf(Direction direction) {
    return static_cast<int>(direction);
}

constexpr Direction opposite(Direction direction) {
    return allDirections[(numberOf(direction) + 3) % 8];
}

constexpr bool isDiagonal(Direction direction) {
    return numberOf(direction) % 2 == 0;
}

/// In degrees, clockwise from up.
constexpr float bearingOf(Direction direction) {
    return 45.0F * static_cast<float>(numberOf(direction) - 1);
}

/// The square that lies `count` steps away, which may be off the grid.
constexpr Square step(Square from, Direction direction, int count = 1) {
    constexpr std::array<Square, 8> steps{
        {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};
    const Square by = steps[numberOf(direction) - 1];
    return {from.row + by.row * count, from.col + by.col * count};
}

/// Whether the two are neighbours in one of the eight directions. A square does not touch itself.
constexpr bool twoTouching(Square a, Square b) {
    return a != b && a.row - b.row <= 1 && b.row - a.row <= 1 && a.col - b.col <= 1 && b.col - a.col <= 1;
}

/// Whether a square of one list equals or touches a square of the other.
bool twoArraysOverlapOrTouch(const Squares& a, const Squares& b);

/// The neighbour in each direction, clockwise from up; none where that direction leaves the grid.
std::array<std::optional<Square>, 8> get8Surrounding(Grid grid, Square square);

/// The neighbours that exist, clockwise from up.
Squares allSquaresTouching(Grid grid, Square square);
/// For debugging: the same, also listed on the console by number or by name.
std::vector<int> allSquaresTouchingByNum(Grid grid, int number);
Squares allSquaresTouchingByProp(Grid grid, Square square);

/// The direction from one square to another on its row, column or diagonal.
std::optional<Direction> isInLineReturnDirection(Square from, Square to);

/// The name that files know a square by: "r10_c16".
std::string nameOf(Square square);
std::optional<Square> squareFromName(std::string_view name);

/// "Row:10 Col:16".
std::string plainEnglishRowColumn(Square square);

std::vector<int> numbersOf(Grid grid, const Squares& squares);
/// None when a number is not one of the grid's.
std::optional<Squares> squaresAt(Grid grid, const std::vector<int>& numbers);

/// The word that a path on the grid spells. `letters` holds the whole grid, row by row.
std::string posListToWord(Grid grid, std::string_view letters, const Squares& path);

/// The rows and columns that some squares span.
struct SquareBounds {
    int minrow = 1000;
    int maxrow = 0;
    int mincol = 1000;
    int maxcol = 0;

    friend constexpr bool operator==(SquareBounds, SquareBounds) = default;
};

SquareBounds minMaxRowCol(const Squares& squares);

/// The bearing of a vector: degrees clockwise from up, at least 0 and below 360. The zero vector points down.
double returnAngle(Point vector);
/// The same angle measured from the right instead of from up.
double returnAdjustedAngle(Point vector);

/// The nearest direction; a bearing halfway between two belongs to the next one clockwise.
Direction directionOfBearing(double bearing);
Direction returnDirectionNum(Point from, Point to);

float returnDist(Point vector);
float returnPointDistance(Point a, Point b);
/// The vector of the given length along a bearing.
Point returnVectorDist(float length, double bearing);

}  // namespace glyphspin
