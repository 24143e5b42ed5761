/*
 * Checks the arithmetic of squares: names, numbers, neighbours, paths and directions. Squares are
 * numbered from 1 along the rows, and rows grow downward, so Up means a falling row. A grid is
 * given as columns, then rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/gameTypes.h"
#include "state/grid.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;

TEST(Grid, NamesReadBackAndMalformedOnesAreRefused) {
    // The board has 16 columns, so 160 ends row 10 and 17 begins row 2.
    EXPECT_EQ(nameOf(boardGrid.squareAt(160)), "r10_c16");
    EXPECT_EQ(squareFromName("r2_c1"), boardGrid.squareAt(17));
    for (const char* name : {"", "r1", "r_c1", "r1_c", "c1_r1", "r-1_c1", "r1_c1x", "r99999999999_c1"}) {
        EXPECT_FALSE(squareFromName(name)) << name;
    }
}

TEST(Grid, NeighboursComeClockwiseAndNeverWrap) {
    // Lists the neighbours clockwise from Up, with 0 for a place off the grid.
    const auto around = [](Grid grid, int number) {
        std::vector<int> numbers;
        for (const auto& square : get8Surrounding(grid, grid.squareAt(number))) {
            numbers.push_back(square ? grid.numberOf(*square) : 0);
        }
        return numbers;
    };
    EXPECT_THAT(around({6, 6}, 1), ElementsAre(0, 0, 2, 8, 7, 0, 0, 0));
    EXPECT_THAT(around({6, 6}, 36), ElementsAre(30, 0, 0, 0, 0, 0, 35, 29));
    // Square 5 ends the first row of five columns; 6 follows in number but not in place, so it
    // must not appear.
    EXPECT_THAT(around({5, 8}, 5), ElementsAre(0, 0, 0, 0, 10, 9, 4, 0));
    EXPECT_THAT(numbersOf({6, 6}, allSquaresTouching({6, 6}, {1, 1})), ElementsAre(2, 8, 7));
}

TEST(Grid, GroupsMeetWhenTheyShareOrTouchASquare) {
    const Squares group{{1, 15}, {1, 16}};
    // 2,14 touches 1,15 at a corner, whereas 2,1 follows 1,16 in number but lies at the far side.
    EXPECT_TRUE(twoArraysOverlapOrTouch(group, {{9, 9}, {2, 14}}));
    EXPECT_TRUE(twoArraysOverlapOrTouch({{1, 16}}, {{1, 16}}));
    EXPECT_FALSE(twoArraysOverlapOrTouch(group, {{2, 1}}));
    EXPECT_FALSE(twoArraysOverlapOrTouch(group, {}));
}

TEST(Grid, PathsSpellWordsAndSpanRowsAndColumns) {
    const Grid grid{3, 2};
    const Squares path = squaresAt(grid, {5, 3, 2}).value();
    // With three squares to a row, square 5 holds C, 3 holds A and 2 holds T.
    EXPECT_EQ(posListToWord(grid, "XTAYCZ", path), "CAT");
    EXPECT_EQ(minMaxRowCol(path), (SquareBounds{1, 2, 2, 3}));
    // One number outside 1 to 6 refuses the whole path.
    EXPECT_FALSE(squaresAt(grid, {1, 7}));
    EXPECT_FALSE(squaresAt(grid, {0}));
}

TEST(Grid, StepsBearingsAndDirectionsAgree) {
    for (const Direction direction : allDirections) {
        const Square to = step({0, 0}, direction, 3);
        const Point vector{static_cast<float>(to.col), static_cast<float>(to.row)};
        EXPECT_EQ(returnAngle(vector), bearingOf(direction));
        // The direction runs from the first point to the second, here back to the origin, hence
        // the opposite.
        EXPECT_EQ(returnDirectionNum(vector, {}), opposite(direction));
        EXPECT_EQ(isInLineReturnDirection({0, 0}, to), direction);
        EXPECT_NEAR(returnPointDistance(returnVectorDist(returnDist(vector), bearingOf(direction)), vector),
                    0, 1e-4);
    }
    EXPECT_FALSE(isInLineReturnDirection({1, 1}, {2, 3}));
    EXPECT_EQ(returnDirectionNum({}, {}), Direction::Down);
    // A hair left of Up is a bearing just under 360, which must come round to Up again.
    EXPECT_EQ(returnDirectionNum({}, {-0.001F, -50}), Direction::Up);
    // A direction spans 45 degrees around its own bearing, and the border at 22.5 goes to the
    // clockwise one.
    EXPECT_EQ(directionOfBearing(22.4), Direction::Up);
    EXPECT_EQ(directionOfBearing(22.5), Direction::UpRight);
    EXPECT_EQ(returnAdjustedAngle({0, -1}), 270);
}

}  // namespace
}  // namespace glyphspin::test
