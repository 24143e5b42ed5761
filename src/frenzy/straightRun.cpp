/*
 * Snaps a finger's square to a run by taking the direction from the bearing and the number of
 * steps from the distance.
 */
#include "frenzy/straightRun.h"

#include <numbers>

namespace glyphspin {

StraightRun straightRunToward(Grid grid, Square start, Square target) {
    constexpr float spacing = constants::wsf::gridinfo.spacing;
    // Makes up for the rounding down of a diagonal's length.
    constexpr float slack = 15;
    const Point way =
        Point{static_cast<float>(target.col - start.col), static_cast<float>(target.row - start.row)} *
        spacing;
    const Direction direction = directionOfBearing(std::floor(returnAngle(way)));
    // Two diagonal steps measure 2 x 1.414 spacings, and rounding down can leave slightly less.
    // Without the slack, the cast below would then give 1 step instead of 2.
    const float distance = std::floor(returnDist(way));
    const int steps =
        static_cast<int>(isDiagonal(direction) ? (distance + slack) / (spacing * std::numbers::sqrt2_v<float>)
                                               : distance / spacing);
    // Checking the far end is enough, since the squares between it and a start in the grid lie
    // inside too.
    if (!grid.contains(step(start, direction, steps))) return {start};
    return {start, direction, steps + 1};
}

}  // namespace glyphspin
