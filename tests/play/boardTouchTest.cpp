/*
 * Checks how fingers act on the board when it is whole and when it is magnified. A touch on the
 * whole board zooms in; on the magnified one a tap traces a square, a long drag moves the view and
 * a quick pair of taps zooms out. The tests read the result from the drawn rings and the squares'
 * positions, so they compare what the player sees.
 */
#include <gmock/gmock.h>

#include "board/boardPictures.h"
#include "play/bigBoardGame.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;

constexpr Box window = constants::letterboard::stagepospt;

/// Where the rings of the trace are drawn.
std::vector<Point> rings(BigBoardGame& game) {
    const auto ring = game.platform.assets.picture(ringPicture(PlayerId::P1));
    std::vector<Point> centres;
    for (const DrawItem& item : game.platform.stage().drawList()) {
        // The box is in the item's own coordinates, so its transform is applied to make the centre
        // comparable with a square's.
        if (item.image == ring) centres.push_back(item.state.transform(item.box.centre()));
    }
    return centres;
}

TEST(BoardTouch, TheSquareUnderTheFingerAnswersInEveryView) {
    for (const Size screen : {smallScreen, tallScreen}) {
        BigBoardGame game({.size = screen});
        game.enterWithKnownCards(GameMode::Mp2);
        for (const char* view : {"upright", "turned"}) {
            for (const Square target : Squares{{1, 1}, {1, 16}, {16, 1}, {16, 16}, {6, 11}}) {
                SCOPED_TRACE(nameOf(target) + " " + view);
                // Taken before zooming: the square must stay within 15 points of the finger that
                // touched it.
                const Point whole = game.square(target).centre;
                game.tapSquare(target);
                EXPECT_TRUE(rings(game).empty()) << "the first touch only zooms";
                EXPECT_LT(returnPointDistance(game.square(target).centre, whole), 15);

                // A magnified square reaches 19 points from its centre, so 18 lands just inside a
                // corner. The first tap traces the square, and the second, in the opposite corner,
                // takes it back.
                for (const float corner : {-18.0F, 18.0F}) {
                    game.tap(game.square(target).centre + Point{corner, corner});
                    game.wait(400);
                    const auto traced =
                        corner < 0 ? std::vector{game.square(target).centre} : std::vector<Point>{};
                    EXPECT_EQ(rings(game), traced);
                }
                game.press("magnifyBtn");
                game.wait(200);
            }
            game.press("rotateScreenBtn");
            game.waitForBoard();
        }
    }
}

TEST(BoardTouch, TellsTapsFromBrushesDragsAndDoubleTaps) {
    BigBoardGame game;
    game.enterWithKnownCards(GameMode::Mp2);
    game.press("magnifyBtn");
    game.wait(200);
    EXPECT_EQ(game.square({5, 5}).centre, window.topLeft() + (Point{19, 19}));
    const Point centre = game.square({8, 8}).centre;

    game.down(centre);
    game.up(centre);
    EXPECT_TRUE(rings(game).empty()) << "a brush";
    // This drag of 25 points ends beyond the 19 that belong to the square, so it counts for
    // nothing. The next one is as long but runs from -12 to 13, stays inside the square and traces
    // it.
    game.drag(centre, centre + Point{25, 0});
    EXPECT_TRUE(rings(game).empty()) << "lifted on another square";
    game.drag(centre - Point{12, 0}, centre + Point{13, 0});
    EXPECT_THAT(rings(game), ElementsAre(centre));

    const Point from = game.square({9, 9}).centre;
    // At 31 points the drag moves the board instead, and the ring traced earlier moves with it by
    // the same 31.
    game.drag(from, from + Point{31, 0});
    EXPECT_THAT(rings(game), ElementsAre(centre + Point{31, 0}));
    // The view stops at the board's corner, with the last square's centre half a square, 19
    // points, from both edges of the window.
    game.drag(window.topLeft() + Point{300, 300}, window.topLeft());
    EXPECT_EQ(game.square({16, 16}).centre, (Point{window.right() - 19, window.bottom() - 19}));

    game.tap(window.centre());
    game.tap(window.centre());
    EXPECT_FALSE(game.magnified());
}

TEST(BoardTouch, AQuickSecondTapTracesAndASquareAtTheEdgeNudgesTheView) {
    BigBoardGame game;
    game.enterWithKnownCards(GameMode::Mp2);
    const Point finger = game.square({9, 9}).centre;
    game.tap(finger);
    // The first tap has zoomed in; the second, 200 ms later, must trace and not be taken as a pair
    // that zooms out.
    game.wait(200);
    game.tap(finger);
    ASSERT_EQ(rings(game).size(), 1U);
    ASSERT_TRUE(game.magnified());

    game.trace({{10, 9}, {11, 9}});
    ASSERT_FALSE(game.square({13, 9}).inView);
    // The trace has reached the edge of the view, so the board shifts to show the square that
    // could come next.
    game.tapSquare({12, 9});
    EXPECT_TRUE(game.square({13, 9}).inView);
}

TEST(BoardTouch, TheEndOfAZoomDoesNotWakeAPausedBoard) {
    BigBoardGame game;
    game.enterWithKnownCards(GameMode::Mp2);
    game.tap(window.centre());
    // Pressed while the zoom is still running; the wait lets it end under the pause, where it must
    // not bring the board back.
    game.press("pauseBtn");
    game.wait(600);
    EXPECT_FALSE(game.square({8, 8}).inView);

    game.pressAndPlay("resumeBtn");
    game.tapSquare({8, 8});
    // One tap is enough for a ring, so the zoom did take effect despite the pause.
    EXPECT_EQ(rings(game).size(), 1U);
}

}  // namespace
}  // namespace glyphspin::test
