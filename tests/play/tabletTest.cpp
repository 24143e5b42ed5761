/*
 * Plays the board with isIPhone switched off and checks touch, zoom, the seats' panels and the
 * Challenge table. The fixture is itself the game, so the tests call its methods directly, and its
 * constructor sets the flag before a mode is entered. What is shown is read back from the visible
 * texts and pictures.
 */
#include <gmock/gmock.h>

#include "play/bigBoardGame.h"
#include "state/constants/letterboard.h"
#include "state/textUtils.h"

namespace glyphspin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct TabletTest : testing::Test, BigBoardGame {
    TabletTest() { app().Constants.isIPhone = false; }

    bool isTracing() { return showsPicture(constants::letterboard::ringbasename); }

    Box boxOfText(std::string_view text) {
        for (const auto& label : peek().texts) {
            if (label.text == text) return label.box;
        }
        // Throwing makes a missing label fail the test, where an empty box could pass for a
        // position.
        throw std::runtime_error("no such text");
    }
};

TEST_F(TabletTest, TheFirstTouchZoomsAtOnceAndSelects) {
    enterWithKnownCards(GameMode::Mp2);
    const Point finger = square({6, 11}).centre;
    // Empties the list, so that the sounds checked below begin with this touch.
    sounds();
    down(finger);
    // The finger is still down, so squares already a full letterspacing apart show that the zoom
    // did not wait for the release.
    EXPECT_EQ(square({6, 12}).centre.x - square({6, 11}).centre.x, constants::letterboard::letterspacing);
    wait(50);
    EXPECT_FALSE(showsPicture("ripple"));
    up(finger);
    EXPECT_THAT(sounds(), ElementsAre("tick_light", "thump2"));
    EXPECT_TRUE(isTracing());

    tap(finger);
    EXPECT_FALSE(isTracing()) << "a second tap takes the same square back";
    EXPECT_TRUE(magnified()) << "and is no double tap";

    press("magnifyBtn");
    EXPECT_EQ(square({6, 11}).centre, finger);
    EXPECT_THAT(sounds(), Not(Contains("twinklebells")));
}

TEST_F(TabletTest, WithZoomOffTheBoardStaysWholeAndASmallSlipIsForgiven) {
    app().prefObject.setPref(pref::allowZoom, false);
    enterWithKnownCards(GameMode::Mp2);
    const Point finger = square({8, 8}).centre;
    // A slip of 21 selects nothing, while one of 19 still counts as a tap on {8, 8}. With {9, 8}
    // tapped after it, lastWord holds just those two letters.
    drag(finger, finger + Point{21, 0});
    EXPECT_FALSE(isTracing());
    drag(finger, finger + Point{19, 0});
    tapSquare({9, 8});
    EXPECT_EQ(app().GBL.lastWord, (std::string{square({8, 8}).letter, square({9, 8}).letter}));
    EXPECT_FALSE(magnified());
}

TEST_F(TabletTest, EverySeatKeepsItsPanelAndAWaitingPlayerCanBeTheWinner) {
    enterWithKnownCards(GameMode::Mps2, 20);
    const Box ann = boxOfText("Ann");
    EXPECT_TRUE(showsText("PLAYER TIME 0:20"));
    play(puzzle.across[0].squares);
    wait(1500);
    EXPECT_EQ(boxOfText("Ann"), ann);
    EXPECT_TRUE(showsPicture("seat_p2_0002"));

    waitForButton("playagainBtnt");
    EXPECT_TRUE(showsText("Ann THE WINNER!"));
    pressAndPlay("playagainBtnt");
    EXPECT_TRUE(showsText("Ann PLAYER TIME"));
}

TEST_F(TabletTest, TheChallengeTableFollowsTheEndingBonus) {
    enter(GameMode::Challenge);
    waitForBoard();
    const std::string authors = "12 5,000 " + addCommas(authorsScore());
    EXPECT_TRUE(showsText("Ann TOTAL POINTS 0 0 up to 1,000,000 ?????? " + authors));
    for (const PlacedWord& word : puzzle.across) play(word.squares);
    ASSERT_TRUE(showsText("6 up to 30,000 ??????"));

    // Leaving and resuming must keep the bonus range reached with the across words.
    press("closeBtn");
    enter(GameMode::Challenge);
    pressAndPlay("resumeBtn");
    EXPECT_TRUE(showsText("6 up to 30,000 ??????"));
    for (const PlacedWord& word : puzzle.down) play(word.squares);
    // With every word placed the player's figures equal the authors', so the same text shows twice
    // in a row.
    EXPECT_TRUE(showsText(authors + ' ' + authors));
}

}  // namespace
}  // namespace glyphspin::test
