/*
 * Checks the sum that turns a clock time into a final time, the closing texts that go with it, and
 * the progress text during play. The tests first make words on the sample puzzle, as doubles,
 * bonus words, covered squares and open slots all follow from those.
 */
#include "frenzy/frenzyTexts.h"
#include "frenzy/sampleGame.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

std::vector<std::string> sumOf(const FinalTime& time, GameMode mode) {
    std::vector<std::string> rows;
    for (const TimeRow& row : time.table(mode)) rows.push_back(row.time + "|" + row.note);
    return rows;
}

using FinalTimeTest = SampleGame;
using InfoText = SampleGame;

TEST_F(FinalTimeTest, AddsHintsAndTakesOffDoublesBonusWordsAndAFullGrid) {
    fillShortSlots();
    for (const char* word : {"SHOULD", "SQUASH", "STRANGE", "TRAINER"}) make(word);
    game.hints = 3;
    // 3725 s is 1:02:05. Adding 60 for the hints and taking off 15, 20 and 30 leaves 3720 s, or
    // 1:02:00.
    const FinalTime time(3725, game);
    EXPECT_THAT(sumOf(time, GameMode::Frenzy),
                ElementsAre("1:02:05|", "+  1:00|(3 Hints)", "–  0:15|(1 Double)", "–  0:20|(2 Bonus Words)",
                            "–  0:30|(Perfect 100%)", "1:02:00|"));
    const EndTexts texts = endTexts(time, puzzle, game);
    EXPECT_EQ(texts.title, "EVERY LAST SQUARE!");
    EXPECT_THAT(texts.body, EndsWith("You found ALL of Quarle's Magic Words: GEE, SKIN, STAMP and SQUASH."));
}

TEST_F(FinalTimeTest, APlainGameEndsOnItsClockTime) {
    make("KERNEL");
    const FinalTime time(75, game);
    // KERNEL covers 6 of 36 squares, which is 16.7% and is cut to 16, not rounded up.
    EXPECT_THAT(sumOf(time, GameMode::Wsf),
                ElementsAre("1:15|", "0:00|(No Hints)", "–  0:00|(No Doubles)", "–  0:00|(16%)", "1:15|"));
    EXPECT_THAT(closingLine(time), EndsWith("DEDUCTIONS: 1:15"));
    EXPECT_THAT(endTexts(time, puzzle, game).body, testing::HasSubstr("Quarle's 4 Magic Words were GEE,"));
}

TEST_F(FinalTimeTest, IsHeldAtZero) {
    make("NET", true);
    // The double takes off 15 s, so 3 s would come out at -12 and 15 s at exactly 0. Both get the
    // perfect title, whereas 16 s leaves one second and gets the plain one.
    for (const int elapsed : {3, 15}) {
        const FinalTime time(elapsed, game);
        EXPECT_EQ(time.seconds(), 0);
        EXPECT_EQ(sumOf(time, GameMode::Frenzy).back(), " **  0:00|(MIN of 0:00)");
        EXPECT_EQ(endTexts(time, puzzle, game).title, "INCREDIBLY PERFECT!");
    }
    EXPECT_EQ(endTexts(FinalTime(16, game), puzzle, game).title, "CONGRATULATIONS!");
}

TEST_F(InfoText, CountsDownTheOpenSlotsWhichBonusWordsDoNotFill) {
    const auto progress = [&] { return infoText(Info::Pct, puzzle, game); };
    make("STRANGE");
    fillShortSlots();
    EXPECT_THAT(progress(), EndsWith("grid relate to: Odds and Ends."));
    puzzle.magicWords.clear();
    EXPECT_EQ(progress(), "75% of letters used.\nFind 2 more words!");
    make("SQUASH");
    EXPECT_EQ(progress(), "91% of letters used.\nFind 1 more word!");
    // Its squares complete the grid, but a word of seven letters fills no slot, so one stays open.
    game.words.push_back({"SHOULDE", {{6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {5, 5}}});
    EXPECT_EQ(progress(), "CONGRATULATIONS! 100%!\nNow find one more word!");
}

}  // namespace
}  // namespace glyphspin::test
