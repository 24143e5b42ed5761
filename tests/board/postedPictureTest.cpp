/*
 * Checks how the area shown around a word is widened.
 */
#include <gtest/gtest.h>

#include "board/postedPicture.h"

namespace glyphspin::test {
namespace {

TEST(PostedPicture, ANarrowWordIsShownWithSomeOfItsSurroundings) {
    // Bounds give first and last row, then first and last column: columns 8 to 9 widen to 7 to 10.
    const std::pair<Squares, SquareBounds> cases[] = {
        {{{1, 3}, {1, 7}}, {1, 3, 3, 7}},
        {{{5, 8}, {8, 9}}, {5, 8, 7, 10}},
        {{{15, 16}, {16, 16}}, {13, 16, 14, 16}},
    };
    for (const auto& [word, bounds] : cases) EXPECT_EQ(postedBounds({16, 16}, word), bounds);
}

}  // namespace
}  // namespace glyphspin::test
