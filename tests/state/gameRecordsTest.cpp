/*
 * Checks the scoring tables of the challenge game and the records that finder and frenzy games
 * build up as answers arrive. The records are used on their own, without files or a running game,
 * and their figures are drawn from the answers recorded so far.
 */
#include <tuple>

#include "state/gameRecords.h"
#include "storeFixture.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;

TEST(ChallengeRules, PointsAndBonusesHoldAtTheEndsOfTheirTables) {
    // Three letters earn nothing, and twenty earn no more than 17.
    for (const auto& [letters, points] : {std::pair{3, 0}, {4, 250}, {17, 250000}, {20, 250000}}) {
        EXPECT_EQ(returnChallengeWordPointe(std::string(letters, 'A')), points);
    }
    for (const auto& [words, bonus] : {std::pair{0, 0}, {2, 1000000}, {12, 5000}, {13, 0}}) {
        EXPECT_EQ(returnChallengeBonus(words), bonus);
    }
}

TEST(ChallengeRules, TheFirstStageNeedsOneMoreWordForItsBonus) {
    // LeftRight at 11 words still offers 5,000, the table's figure for twelve, while TopBottom at
    // 12 has nothing left.
    EXPECT_EQ(returnBonusMessage(ChallengeStage::LeftRight, 11), "up to 5,000");
    EXPECT_EQ(returnBonusMessage(ChallengeStage::TopBottom, 3), "up to 500,000");
    EXPECT_EQ(returnBonusMessage(ChallengeStage::TopBottom, 1), "won't happen");
    EXPECT_EQ(returnBonusMessage(ChallengeStage::TopBottom, 12), "No Bonus Left!");
}

TEST(FinderRecord, RoundsAreSummedApart) {
    FinderRecord game;
    game.recordFinderAnswer({1, "CAT", 1500, 5, FinderRound::R1});
    game.recordFinderAnswer({2, "DOG", 900, 3, FinderRound::R1});
    // The returned figure covers the whole game: 1500 + 900 + 300.
    EXPECT_EQ(game.recordFinderAnswer({1, "EMU", 300, 1, FinderRound::R2}), 2700);
    EXPECT_EQ(game.returnRoundPoints(FinderRound::R1), 2400);
    EXPECT_EQ(game.returnRoundPoints(FinderRound::R3), 0);
}

TEST(FrenzyRecord, ADoubleCountsBothReadings) {
    FrenzyRecord game;
    // STAR also enters RATS with its squares reversed, so two of the four slots for four letters
    // are taken.
    std::ignore = game.recordFrenzyWordAndPositions("STAR", rowOf(1, 4), true);
    std::ignore = game.recordFrenzyWordAndPositions("DESSERTS", rowOf(2, 6), true);
    std::ignore = game.recordFrenzyWordAndPositions("CAT", rowOf(3, 3), false);
    EXPECT_EQ(game.words[1], (PlacedWord{"RATS", {{1, 4}, {1, 3}, {1, 2}, {1, 1}}}));
    EXPECT_THAT(game.bonusWords(), ElementsAre("DESSERTS", "STRESSED"));
    EXPECT_EQ(game.doubleWords, 2);
    EXPECT_EQ(game.frenzySlotsOpen(4), 2);
    // CAT was recorded as a single, and its reversal still counts as used; ACT is only a
    // rearrangement.
    EXPECT_TRUE(game.frenzyWordAlreadyUsed("TAC"));
    EXPECT_FALSE(game.frenzyWordAlreadyUsed("ACT"));
}

TEST(FrenzyRecord, OnlyFullSlotsEndTheGame) {
    // Seven letters take no slot, so the game still needs the fourteen words below: five of three
    // letters, four of four, three of five and two of six.
    FrenzyRecord game{.words = {{"LETTERS"}}};
    for (const int length : {3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6}) {
        EXPECT_FALSE(game.isFrenzyGameOver());
        EXPECT_GT(game.frenzySlotsOpen(length), 0);
        game.words.push_back({std::string(length, 'A')});
    }
    EXPECT_TRUE(game.isFrenzyGameOver());
    EXPECT_EQ(FrenzyRecord{}.frenzySlotsOpen(2), 0);
    EXPECT_EQ(FrenzyRecord{}.frenzySlotsOpen(7), 0);
}

TEST(FrenzyRecord, TheGridIsFilledOnce) {
    FrenzyRecord game;
    const auto cover = [&](int row, int length) {
        const auto result = game.recordFrenzyWordAndPositions("WORD", rowOf(row, length), false);
        return std::pair{result.gridPct, result.filledGrid};
    };
    for (int row = 1; row <= 5; ++row) cover(row, 6);
    // 35 of 36 squares make 97.2 percent. The filled flag is raised by the word that covers the
    // last square, not by one laid on a full grid.
    EXPECT_EQ(cover(6, 5), std::pair(97, false));
    EXPECT_EQ(cover(6, 6), std::pair(100, true));
    EXPECT_EQ(cover(1, 3), std::pair(100, false));
}

}  // namespace
}  // namespace glyphspin::test
