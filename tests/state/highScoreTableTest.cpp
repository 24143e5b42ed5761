/*
 * Builds the high score table on a running game's screen and reads back the texts it draws. Scores
 * are first recorded in a manager over the game's documents folder; then a table is added,
 * inspected and removed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/app.h"
#include "state/highScoreTable.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;

class HighScoreTables : public testing::Test {
protected:
    /// Also checks that the table begins where it was put and that no two texts of a row overlap.
    std::vector<std::string> textsOf(GameMode mode, std::size_t rows) {
        const Point corner{18, 60};
        auto& table =
            game.screen().add<HighScoreTable>(scores, mode, rows, game.app().Constants.Frutiger67BC, corner);
        EXPECT_EQ(table.bounds().topLeft(), corner);
        std::vector<std::string> texts;
        Box previous;
        for (const auto& [text, box] : game.peek().texts) {
            // A text must start lower than the one before it or begin at or past its right edge,
            // which relies on the texts coming row by row, left to right.
            EXPECT_TRUE(box.y > previous.y + 1 || box.x >= previous.right()) << text;
            previous = box;
            texts.push_back(text);
        }
        // Otherwise the next table's texts would be mixed with these.
        table.remove();
        return texts;
    }

    // Must precede scores, which is built on this game's documents.
    AppHarness game;
    HighScoreMgr scores{game.platform.documents};
    const ShortDate day{2013, 9, 30};
};

TEST_F(HighScoreTables, ChallengeRowsTellWhoWon) {
    // The name is cut to twelve characters and dots, with é counted whole, while the fourteen
    // narrower ones below fit. The last figure is the opponent's, so 2,000,000 beats 1,000,750.
    scores.newHighScoreChallengeGame(1'000'750, day, "WWWWWWWWWWWéWWW", 2'000'000);
    scores.newHighScoreChallengeGame(900, day, "Fourteen chars", 899);
    scores.newHighScoreChallengeGame(800, day, "Cy", 800);
    // Fourth in rank, so a table of three rows leaves it out.
    scores.newHighScoreChallengeGame(700, day, "Di", 800);
    const char* date = "September 30, 2013";
    EXPECT_THAT(textsOf(GameMode::Challenge, 3),
                ElementsAre("1.", "WWWWWWWWWWWé...", date, "QVM Won", "1,000,750",  //
                            "2.", "Fourteen chars", date, "You Won", "900",         //
                            "3.", "Cy", date, "Tie", "800"));
}

TEST_F(HighScoreTables, FrenzyShowsTimesAndAnEmptyTableSaysSo) {
    // Frenzy figures are seconds: 95 reads as 1:35.
    scores.newHighScoreFrenzyGame(95, day, "Nineteen characters");
    EXPECT_THAT(textsOf(GameMode::Frenzy, 5),
                ElementsAre("1.", "Nineteen charact...", "September 30, 2013", "1:35"));
    EXPECT_EQ(textsOf(GameMode::Finder, 5).back(), "No Glyphspin Finder scores have been recorded.");
}

}  // namespace
}  // namespace glyphspin::test
