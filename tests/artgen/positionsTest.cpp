/*
 * Checks the sample boards, words and deal of the lessons against the rules of the game, the
 * dictionary, the list of words kept off grids and the shipped puzzles. The samples are constants
 * that the tests only read. Most checks walk a word's squares in order, since the order is what
 * makes a trace; the sample challenge is also played word by word through the chip groups and
 * stages.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>

#include "artgen/lessons/positions.h"
#include "board/challengeStages.h"
#include "board/edges.h"
#include "board/xml.h"
#include "board/xml_challenge.h"
#include "state/dictionary.h"
#include "support/folders.h"
#include "support/gridReadings.h"
#include "wordlists/wordLists.h"

namespace glyphspin::test {
namespace {

using namespace artgen::positions;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

std::string puzzleFile(const std::filesystem::path& name) {
    return readFile(resourcesFolder() / "puzzles" / name).text.value();
}

// Lays the shipped card faces out in the order of the sample deal.
LetterGrid bigBoard() {
    return parseGLYBoardXML(puzzleFile("glyphspin_boards.xml"), deal).value().letters;
}

TEST(PositionsTest, EveryWordThatIsTaughtCanBeTracedOnItsBoardAndIsInTheDictionary) {
    const std::pair<LetterGrid, std::vector<PlacedWord>> boards[] = {
        {bigBoard(), across},
        {bigBoard(), down},
        {firstBoard, {spark, journey}},
        {finderRound1, {keyhole}},
        {finderRound2, {daydream}},
        {finderRound3, {chalkboard}},
        {frenzyBoard, {bridge, stop, backwards(stop), trusted, plane, sofa, cow}},
        {wsfBoard, {castle, wolf, backwards(wolf), rind, fox}},
    };
    // The dictionary loads one letter at a time, so the loop has to run to its end before any word
    // is looked up.
    Dictionary dictionary{Folder(resourcesFolder())};
    while (dictionary.isLoading()) ASSERT_EQ(dictionary.addNextLetter(), std::nullopt);

    for (const auto& [letters, words] : boards) {
        for (const auto& [word, squares] : words) {
            SCOPED_TRACE(word);
            EXPECT_EQ(letters.wordOn(squares), word);
            EXPECT_TRUE(dictionary.inDictionary(word));
            // Finds the first two neighbours in the trace that do not touch; reaching the end
            // means that the trace has no gap.
            EXPECT_EQ(std::ranges::adjacent_find(squares, std::not_fn(twoTouching)), squares.end());
            // A set drops repeats, so equal sizes mean that no square is used twice.
            EXPECT_EQ(std::set(squares.begin(), squares.end()).size(), squares.size());
        }
    }
}

TEST(PositionsTest, TheSampleChallengeIsLegalAndEachChainEndsWithItsLastWord) {
    // The stages carry over from one chain to the next, while chips and taken squares start afresh
    // with each chain.
    ChallengeStages stages(PlayerId::P1);
    std::set<Square> otherColour;
    std::vector<ChallengeStage> stagesAfter;
    for (const std::vector<PlacedWord>& chain : {across, down}) {
        ChipGroups chips;
        std::set<Square> taken;
        for (const auto& [word, squares] : chain) {
            // A word may run over squares its own chain already holds, but it must add at least
            // one new one.
            const std::size_t before = taken.size();
            for (const Square square : squares) {
                EXPECT_FALSE(otherColour.contains(square)) << word;
                taken.insert(square);
            }
            EXPECT_GT(taken.size(), before) << word << " takes no free square";
            chips.combineNewWordWithExisting(squares);
            stages.advance(chips);
            stagesAfter.push_back(stages.challengeStage);
        }
        // From here on, the second chain may not enter any square of the first.
        otherColour = taken;
    }
    using enum ChallengeStage;
    // One entry for each word played: the fourth turns the stage to TopBottom and the eighth ends
    // the challenge. An earlier change would mean that a chain was complete before its last word.
    EXPECT_THAT(stagesAfter, ElementsAre(LeftRight, LeftRight, LeftRight, TopBottom, TopBottom, TopBottom,
                                         TopBottom, Over));
}

// The pages frame these meetings, and their texts describe them.
TEST(PositionsTest, TheSampleWordsMeetWhereThePagesShowThem) {
    // True for the same square or for two that share an edge. Squares (3,4) and (4,5) are 2 apart
    // by this count, so a corner does not pass, though `twoTouching` accepts it.
    const auto sideBySide = [](Square a, Square b) {
        return std::abs(a.row - b.row) + std::abs(a.col - b.col) <= 1;
    };
    EXPECT_EQ(porter.squares.front().col, 1);
    EXPECT_EQ(recall.squares.front().row, 1);

    // DREAM meets PORTER at a corner only, and it is their last squares that meet.
    for (const Square square : dream.squares)
        EXPECT_TRUE(std::ranges::none_of(porter.squares, std::bind_front(sideBySide, square)));
    EXPECT_TRUE(twoTouching(porter.squares.back(), dream.squares.back()));

    // These two words share a square, where the pair above only touches.
    EXPECT_THAT(dream.squares, Contains(period.squares.back()));

    // Red slips between two blue chips that meet at a corner, beside the blue chip it was refused.
    const Square from = filter.squares[4];
    const Square to = filter.squares.back();
    Squares blue;
    for (const PlacedWord& placed : {porter, dream, period})
        blue.insert(blue.end(), placed.squares.begin(), placed.squares.end());
    EXPECT_FALSE(sideBySide(from, to));
    // The other two squares of the two by two block: for a step from (5,5) to (6,6) they are (5,6)
    // and (6,5). Both must be blue for the step to pass between them.
    EXPECT_THAT(blue, IsSupersetOf(Squares{{from.row, to.col}, {to.row, from.col}}));
    EXPECT_TRUE(std::ranges::any_of(filter.squares, std::bind_front(twoTouching, dream.squares[3])));
}

// Every board that a page shows, read along every straight line as a player reads it.
TEST(PositionsTest, NoLineOfABoardSpellsAWordUnfitForAGrid) {
    const wordlists::WordLists lists;
    const std::pair<std::string_view, LetterGrid> boards[] = {
        {"big board", bigBoard()},        {"first board", firstBoard}, {"Finder 1", finderRound1},
        {"Finder 2", finderRound2},       {"Finder 3", finderRound3},  {"Frenzy", frenzyBoard},
        {"Word Skelby Frenzy", wsfBoard},
    };
    for (const auto& [name, board] : boards) {
        std::vector<std::string> offending;
        // The offending lines are collected, so that a failure prints them along with the board's
        // name.
        std::ranges::copy_if(naturalLinesOf(board), std::back_inserter(offending),
                             [&](const std::string& line) { return lists.offGrid().offends(line); });
        EXPECT_THAT(offending, IsEmpty()) << name;
    }
}

TEST(PositionsTest, TheSampleDealUsesEachCardOnceAndGivesNoPuzzleAway) {
    std::set<int> cards;
    // The two faces of a card are 16 numbers apart and leave the same remainder: 2 and 18 both
    // give 2. Equal sizes below therefore mean that no card lies twice.
    for (const int face : deal) cards.insert(face % cardCount);
    EXPECT_EQ(cards.size(), deal.size());

    int puzzles = 0;
    for (const auto& file : std::filesystem::directory_iterator(resourcesFolder() / "puzzles")) {
        if (!file.path().filename().string().starts_with("glychallenge")) continue;
        EXPECT_NE(parseChallengeXML(puzzleFile(file.path().filename())).value().cardOrder, deal)
            << file.path();
        ++puzzles;
    }
    // Without this count the test would pass on a folder in which no file matched the prefix.
    EXPECT_GT(puzzles, 0);
}

TEST(PositionsTest, TheFinderAnswersReachWhatTheirRoundsAskFor) {
    EXPECT_TRUE(joinsLeftRight(finderRound1.grid, keyhole.squares));
    EXPECT_TRUE(joinsTopBottom(finderRound2.grid, daydream.squares));
    // The corners of a block four squares wide and four high.
    EXPECT_THAT(chalkboard.squares, IsSupersetOf(Squares{{1, 1}, {1, 4}, {4, 1}, {4, 4}}));
}

}  // namespace
}  // namespace glyphspin::test
