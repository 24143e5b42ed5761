/*
 * Answers questions about squares on a letter grid and about directions on the screen. Squares
 * convert to and from numbers and names, and neighbour searches step in the eight directions and
 * drop what leaves the grid. The angle functions share one convention, degrees clockwise from up
 * with y growing downwards, so a vector can be turned into a bearing, then a direction, or built
 * back from a bearing.
 */
#include "state/grid.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/console.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

constexpr double degreesPerRadian = 180 / std::numbers::pi;

}  // namespace

// Equality is tested apart because `twoTouching` is false for a square and itself. If either list
// is empty the result is false.
bool twoArraysOverlapOrTouch(const Squares& a, const Squares& b) {
    const auto meet = [](Square first, Square second) {
        return first == second || twoTouching(first, second);
    };
    return std::ranges::find_first_of(a, b, meet) != a.end();
}

std::array<std::optional<Square>, 8> get8Surrounding(Grid grid, Square square) {
    std::array<std::optional<Square>, 8> neighbours;
    for (const Direction direction : allDirections) {
        const Square neighbour = step(square, direction);
        // The slot follows from the direction, so gaps stay in place: the top left corner fills
        // only slots 2, 3 and 4.
        if (grid.contains(neighbour)) neighbours[numberOf(direction) - 1] = neighbour;
    }
    return neighbours;
}

// Dropping the gaps means that a position in the result no longer tells the direction.
Squares allSquaresTouching(Grid grid, Square square) {
    Squares touching;
    for (const auto& neighbour : get8Surrounding(grid, square)) {
        if (neighbour) touching.push_back(*neighbour);
    }
    return touching;
}

std::vector<int> allSquaresTouchingByNum(Grid grid, int number) {
    std::vector<int> numbers = numbersOf(grid, allSquaresTouching(grid, grid.squareAt(number)));
    console(fmt::format("Surrounding NUM {} = {}", number, fmt::join(numbers, ":")));
    return numbers;
}

Squares allSquaresTouchingByProp(Grid grid, Square square) {
    Squares touching = allSquaresTouching(grid, square);
    std::vector<std::string> names(touching.size());
    std::ranges::transform(touching, names.begin(), nameOf);
    console(fmt::format("Surrounding {} = {}", nameOf(square), join(names, ":")));
    return touching;
}

std::optional<Direction> isInLineReturnDirection(Square from, Square to) {
    // With zero steps every direction would land on the target, and Up would be returned.
    if (from == to) return std::nullopt;
    // The larger difference is the only step count that can fit. From row 2, column 2 to row 5,
    // column 5 it is 3, and DownRight lands there; to row 3, column 4 it is 2, and no direction
    // does.
    const int steps = std::max(std::abs(to.row - from.row), std::abs(to.col - from.col));
    for (const Direction direction : allDirections) {
        if (step(from, direction, steps) == to) return direction;
    }
    return std::nullopt;
}

std::string nameOf(Square square) {
    return fmt::format("r{}_c{}", square.row, square.col);
}

std::optional<Square> squareFromName(std::string_view name) {
    const std::size_t middle = name.find("_c");
    // The leading r also ensures that the separator is not at position 0, so the length `middle -
    // 1` below cannot wrap around.
    if (!name.starts_with('r') || middle == std::string_view::npos) return std::nullopt;
    const auto row = stripZeroesReturnNum(name.substr(1, middle - 1));
    const auto col = stripZeroesReturnNum(name.substr(middle + 2));
    if (!row || !col) return std::nullopt;
    return Square{*row, *col};
}

std::string plainEnglishRowColumn(Square square) {
    return fmt::format("Row:{} Col:{}", square.row, square.col);
}

std::vector<int> numbersOf(Grid grid, const Squares& squares) {
    std::vector<int> numbers;
    numbers.reserve(squares.size());
    for (const Square square : squares) numbers.push_back(grid.numberOf(square));
    return numbers;
}

std::optional<Squares> squaresAt(Grid grid, const std::vector<int>& numbers) {
    Squares squares;
    for (const int number : numbers) {
        // One bad number discards the whole list, whereas an empty list gives an empty result, not
        // none.
        if (number < 1 || number > grid.count()) return std::nullopt;
        squares.push_back(grid.squareAt(number));
    }
    return squares;
}

// Nothing is range-checked: each square must lie on the grid, and `letters` must reach that far.
std::string posListToWord(Grid grid, std::string_view letters, const Squares& path) {
    std::string word;
    for (const Square square : path) word += letters[grid.numberOf(square) - 1];
    return word;
}

// An empty list leaves the starting bounds, whose minimum exceeds their maximum.
SquareBounds minMaxRowCol(const Squares& squares) {
    SquareBounds bounds;
    for (const Square square : squares) {
        bounds = {std::min(bounds.minrow, square.row), std::max(bounds.maxrow, square.row),
                  std::min(bounds.mincol, square.col), std::max(bounds.maxcol, square.col)};
    }
    return bounds;
}

double returnAngle(Point vector) {
    if (vector.x == 0) return vector.y < 0 ? 0 : 180;
    // Passing x first and y negated makes up zero and clockwise positive. A vector pointing left
    // gives -90, which adding 360 turns into 270.
    return std::fmod(std::atan2(double{vector.x}, -double{vector.y}) * degreesPerRadian + 360, 360);
}

double returnAdjustedAngle(Point vector) {
    // Adding 270 is a quarter turn back without going negative: right goes from 90 to 0, up from 0
    // to 270.
    return std::fmod(returnAngle(vector) + 270, 360);
}

Direction directionOfBearing(double bearing) {
    // Half a sector is added before truncating, and the remainder wraps the end round to Up: 350
    // gives 8, hence index 0. The bearing must not be negative, as the cast is to an unsigned
    // type.
    return allDirections[static_cast<std::size_t>((bearing + 22.5) / 45) % allDirections.size()];
}

Direction returnDirectionNum(Point from, Point to) {
    return directionOfBearing(returnAngle(to - from));
}

float returnDist(Point vector) {
    return std::hypot(vector.x, vector.y);
}

float returnPointDistance(Point a, Point b) {
    return returnDist(b - a);
}

// The inverse of `returnAngle`: bearing 90 with length 10 gives x 10 and y about 0.
Point returnVectorDist(float length, double bearing) {
    const double radians = bearing / degreesPerRadian;
    return Point{static_cast<float>(std::sin(radians)), static_cast<float>(-std::cos(radians))} * length;
}

}  // namespace glyphspin
