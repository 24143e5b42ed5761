/*
 * Plays the Wsf mode through its screen: runs of squares are touched and dragged, and the texts,
 * pictures, sounds and saves are checked. Each test builds a FrenzyGame and calls begin() before
 * it touches the board. A run is lit while the finger is down and judged when it lifts, whereas a
 * cancelled touch is not judged at all.
 */
#include "play/frenzyGame.h"
#include "state/arrayUtils.h"
#include "state/highScoreMgr.h"

namespace glyphspin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(WordSkelby, AWholeGameAcrossAResumeEndsOnItsFinalTimeWithNothingToPost) {
    FrenzyGame game(GameMode::Wsf, GameSubtype::Essential, {.size = tallScreen});
    game.begin();
    EXPECT_FALSE(game.canPress("enterBtn") || game.canPress("clearBtn"));
    game.play("TEN");
    game.press("hintBtn");
    for (const char* word : shortSampleWords) game.play(word);
    EXPECT_THAT(game.sounds(), testing::IsSupersetOf({"drumroll", "updinks_3", "updinks_5"}));
    game.waitForClock(60);
    // Leaves in the middle of the game, so the clock, the hint's penalty and the words found have
    // to come back through the save. All of them count in the final time.
    game.leaveAndReturn();
    game.choose("resumeBtn");
    game.waitForBoard();
    game.play("SHOULD");
    game.wait(10000);
    game.play("SQUASH");
    game.wait(400);

    // 70 seconds, 20 more for the hint, 15 less for the double and 30 less for the full grid.
    EXPECT_TRUE(game.showsText("EVERY LAST SQUARE!") && game.showsText("Final Time: 0:45"));
    // A finished game leaves nothing to resume, and its time does not join Frenzy's best.
    EXPECT_FALSE(game.canPress("postfacebookBtnt") || game.save());
    EXPECT_THAT(HighScoreMgr(game.platform.documents).best(GameMode::Frenzy, 5), IsEmpty());
    game.press("homeBtn");
    game.waitForScene("landingscreen");
}

TEST(WordSkelby, TheHighlightLiesOnItsSquaresInAllEightDirections) {
    for (const Size size : {normalScreen, tallScreen}) {
        FrenzyGame game(GameMode::Wsf, GameSubtype::Essential, {.size = size});
        game.begin();
        // Two steps from here stay within 1 to 5 and 2 to 6, so all eight runs fit on the grid.
        const Square start{3, 4};
        const Bitmap plain = game.screenshot();
        for (const Direction direction : allDirections) {
            SCOPED_TRACE(numberOf(direction));
            game.down(game.square(start).centre);
            game.move(game.square(step(start, direction, 2)).centre);
            // Taken before the cancel, which removes the highlight and leaves the board plain for
            // the next direction.
            const Bitmap lit = game.screenshot();
            game.cancel();

            const Squares run{start, step(start, direction), step(start, direction, 2)};
            for (const auto& square : game.peek().squares) {
                // The picture starts at 0, so the screen's corner is taken off, and it has two
                // pixels to a point: a centre 100 from the left is looked up at 200.
                const Point probe = square.centre - game.platform.device.screen().topLeft();
                const int x = static_cast<int>(2 * probe.x);
                const int y = static_cast<int>(2 * probe.y);
                EXPECT_EQ(lit.at(x, y) != plain.at(x, y), contains(run, squareFromName(square.name).value()))
                    << square.name;
            }
        }
    }
}

TEST(WordSkelby, AFingerOffTheGridKeepsTheLastHighlightAndACancelChecksNothing) {
    FrenzyGame game(GameMode::Wsf);
    game.begin();
    game.down(game.square({1, 6}).centre);
    game.move(game.square({5, 6}).centre);
    EXPECT_TRUE(game.showsPicture("bar_5"));
    game.cancel();
    EXPECT_FALSE(game.save());

    // Six squares on the diagonal, with the lift 25 beyond the last centre both ways and so off
    // the grid. The run is still judged, and its six letters bring six chips.
    game.drag(game.square({1, 6}).centre, game.square({6, 1}).centre + Point{-25, 25}, 1000);
    EXPECT_TRUE(game.showsText("SERIES"));
    EXPECT_EQ(game.chipsOf("p1"), 6);
    EXPECT_FALSE(game.showsPicture("hilite"));
}

TEST(WordSkelby, ATapLeavesTheHintAndTwoSquaresAreTooFew) {
    FrenzyGame game(GameMode::Wsf);
    game.begin();
    game.press("hintBtn");
    game.tapSquare({1, 1});
    EXPECT_THAT(game.sounds(), Contains("hollowthonk"));
    EXPECT_THAT(game.banners(), IsEmpty());
    EXPECT_TRUE(game.showsPicture("hint_shader"));

    // Two squares are refused as too short, yet they count as a try: unlike the tap, they set the
    // last word and take the hint away.
    game.play("HC");
    EXPECT_THAT(game.banners(), ElementsAre("frenlngth"));
    EXPECT_EQ(game.app().GBL.lastWord, "HC");
    EXPECT_FALSE(game.showsPicture("hint_shader"));
    game.press("pauseBtn");
    EXPECT_FALSE(game.save()) << "a game without a word is not worth saving";
}

TEST(WordSkelby, NewPuzzleWipesTheGameAndAnUnreadableOneEndsTheVisit) {
    FrenzyGame game(GameMode::Wsf);
    game.begin();
    game.play("KERNEL");
    game.press("pauseBtn");
    game.choose("newpuzzleBtn");
    game.waitForBoard();
    EXPECT_FALSE(game.save() || game.showsSample() || game.showsText("KERNEL"));
    EXPECT_TRUE(game.showsPicture("bar_3"));

    // Has to be in place before the choice below, which loads the next puzzle.
    game.replaceNextPuzzle("");
    game.press("pauseBtn");
    game.choose("newpuzzleBtn");
    EXPECT_EQ(game.peek().alert.value().title, "LOADING PROBLEM");
}

}  // namespace
}  // namespace glyphspin::test
