/*
 * Drives a small board by taps, drags and waiting, and checks its trace, its sounds, its hint
 * lights and what it tells its host. The board sends its letters to a stand-alone host that just
 * keeps them, so a test can compare them after each touch. Touches on squares come after the board
 * is made active.
 */
#include <gmock/gmock.h>

#include "board/letterSquare.h"
#include "board/tracingBoard.h"
#include "state/app.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Strip final : BoardHost {
    void killTimedDialoguesShowing() override {}
    void newLettersForWordDisplay(std::string_view letters) override { shown = letters; }
    void wipeLettersInWordDisplay() override { shown.clear(); }
    void mustTouchLastDialogue() override {}
    void notSameWordDialogue() override {}

    std::string shown;
};

/// Two cards of two by two letters, side by side.
struct SmallBoard final : TracingBoard {
    SmallBoard(App& app, BoardHost& host)
        : TracingBoard(app, host, {{4, 2}, {2, 2}, 50, constants::letterboard::frenzycarddealinfo}) {
        // Row 1 reads WORD and row 2 PLAY.
        makeNewCardSet({layout().grid, "WORDPLAY"});
        setPosition({20, 100});
    }
};

struct TracingBoardTest : testing::Test, AppHarness {
    Strip strip;
    // The screen holds the board and the fixture only refers to it. The host is declared first
    // because the board is given it here.
    SmallBoard& board = screen().add<SmallBoard>(app(), strip);
};

TEST_F(TracingBoardTest, OnlyTheLatestDealReportsItsEnd) {
    std::vector<int> reports;
    board.deal([&] { reports.push_back(1); });
    wait(900);
    // Begins while the first deal is still running, whose report must then never come, however
    // long the wait.
    board.deal([&] { reports.push_back(2); });
    wait(3000);
    EXPECT_THAT(reports, ElementsAre(2));
}

TEST_F(TracingBoardTest, ForgivesASmallSlipOnToAnotherSquare) {
    board.setActive(true);
    // Starting 15 to the right of the centre, a drag of 24 leaves no trace, while one of 23 still
    // counts as a touch on W.
    const Point nearEdge = square({1, 1}).centre + Point{15, 0};
    drag(nearEdge, nearEdge + Point{24, 0});
    EXPECT_THAT(board.trace(), IsEmpty());
    EXPECT_THAT(sounds(), Contains("thwack2"));
    drag(nearEdge, nearEdge + Point{23, 0});
    EXPECT_EQ(strip.shown, "W");
}

TEST_F(TracingBoardTest, TheLookupWordFollowsTheTraceFromTwoLettersOn) {
    board.setActive(true);
    // A second tap on the last square takes it back. The lookup word then stays WO while only W is
    // shown, and empties with the trace.
    const std::tuple<Square, std::string, std::string> taps[] = {
        {{1, 1}, "W", ""}, {{1, 2}, "WO", "WO"}, {{1, 2}, "W", "WO"}, {{1, 1}, "", ""}};
    for (const auto& [square, shown, lookup] : taps) {
        tapSquare(square);
        EXPECT_EQ(strip.shown, shown);
        EXPECT_EQ(app().GBL.lastWord, lookup);
    }
}

TEST_F(TracingBoardTest, ALightRunsAlongAHintUntilTheNextTrace) {
    board.setActive(true);
    board.createHintBlinkSet("W_R_", {{1, 1}, {1, 2}, {1, 3}, {1, 4}});
    // Throws on a square without a child, so it is asked only about squares 1 and 3, whose letters
    // the hint gives.
    const auto lit = [&](Square square) { return board.square(square).children().at(0)->alpha() == 1; };
    EXPECT_THAT(board.square({1, 2}).children(), IsEmpty());
    wait(450);
    // Looks at 450, 750, 1050 and 1350: the second light comes on before the first goes out.
    for (const auto& expected : {std::pair{false, false}, {true, false}, {true, true}, {false, true}}) {
        EXPECT_EQ(std::pair(lit({1, 1}), lit({1, 3})), expected);
        wait(300);
    }
    tapSquare({2, 1});
    EXPECT_FALSE(showsPicture("hint_shader"));
}

}  // namespace
}  // namespace glyphspin::test
