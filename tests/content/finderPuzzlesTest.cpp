/*
 * Parses the shipped Finder puzzles of four collections and checks them against the rules of the
 * game. One test looks at the shape of each round: how many answers it has, how long they are and
 * which way they run. The other follows each answer over its squares, then checks the word against
 * the vocabulary and against its clue. Both read the puzzles that the fixture has parsed
 * beforehand.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "content/shipped.h"
#include "finder/xml_finder.h"
#include "state/textUtils.h"

namespace glyphspin::test {
namespace {

using enum AnswerDirection;
using testing::AllOf;
using testing::AnyOf;
using testing::Ge;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Le;
using testing::Not;
using testing::SizeIs;

// For the four straight directions only the two ends count, and the path between them may wander:
// on a grid 4 wide, LeftRight must begin in column 1 and end in column 4. The answer needs at
// least one square, since front and back are read first.
bool runsItsWay(const FinderAnswer& answer, Grid grid) {
    const Square first = answer.squares.front();
    const Square last = answer.squares.back();
    switch (answer.direction) {
        case LeftRight: return first.col == 1 && last.col == grid.width;
        case RightLeft: return first.col == grid.width && last.col == 1;
        case TopBottom: return first.row == 1 && last.row == grid.height;
        case BottomTop: return first.row == grid.height && last.row == 1;
        case FourCorners: break;
    }
    // FourCorners breaks out of the switch to here. The numbers are the corners of a 4 by 4 grid,
    // which the path may visit in any order and at any point.
    return testing::Value(numbersOf(grid, answer.squares), IsSupersetOf({1, 4, 13, 16}));
}

void expectTraceable(const FinderAnswer& answer, const LetterGrid& letters) {
    EXPECT_EQ(letters.wordOn(answer.squares), answer.word);
    // A set drops repeated squares, so a path that crosses a square twice comes out smaller than
    // its word.
    EXPECT_THAT(std::set(answer.squares.begin(), answer.squares.end()), SizeIs(answer.word.size()));
    for (std::size_t i = 1; i < answer.squares.size(); ++i) {
        EXPECT_TRUE(twoTouching(answer.squares[i - 1], answer.squares[i]));
    }
    EXPECT_TRUE(runsItsWay(answer, letters.grid));
}

std::set<AnswerDirection> directionsOf(const FinderRoundData& round) {
    std::set<AnswerDirection> directions;
    for (const FinderAnswer& answer : round.answers) directions.insert(answer.direction);
    return directions;
}

class ShippedFinderPuzzles : public testing::Test {
protected:
    // Runs before each test. A puzzle that does not parse ends the set-up with a fatal failure,
    // and GoogleTest then skips the test body.
    void SetUp() override {
        using enum GameSubtype;
        for (const GameSubtype subtype : {Essential, Collection1, Movies1, Mini}) {
            for (const auto& [name, text] : shippedPuzzles(GameMode::Finder, subtype)) {
                const auto puzzle = parseFinderXML(text);
                ASSERT_TRUE(puzzle) << name;
                puzzles.emplace(name, *puzzle);
            }
        }
    }

    /// By file name.
    std::map<std::string, FinderPuzzle> puzzles;
};

TEST_F(ShippedFinderPuzzles, EveryRoundHasItsShape) {
    for (const auto& [name, puzzle] : puzzles) {
        SCOPED_TRACE(name);
        const auto& [round1, round2, round3] = puzzle.values;

        EXPECT_THAT(round1.answers, SizeIs(4));
        // Four answers with four different directions mean exactly one answer for each direction.
        EXPECT_EQ(directionsOf(round1), (std::set{LeftRight, RightLeft, TopBottom, BottomTop}));
        for (const auto& answer : round1.answers) EXPECT_THAT(answer.word, SizeIs(AllOf(Ge(6), Le(12))));

        // Its panels exchange answers, but neither lengths nor arrows.
        EXPECT_THAT(round2.answers, SizeIs(AnyOf(3, 4)));
        EXPECT_THAT(directionsOf(round2), AnyOf(std::set{TopBottom}, std::set{BottomTop}));
        for (const auto& answer : round2.answers) {
            // The bare size in AllOf matches by equality, so each answer is as long as the first,
            // and none is longer than 12.
            EXPECT_THAT(answer.word, SizeIs(AllOf(round2.answers.front().word.size(), Le(12))));
        }

        EXPECT_THAT(round3.answers, SizeIs(1));
        EXPECT_EQ(directionsOf(round3), std::set{FourCorners});
        // Neighbouring corners lie three steps apart, so a path through all four takes at least 9
        // steps, which is 10 squares.
        EXPECT_THAT(round3.answers.front().word, SizeIs(AllOf(Ge(10), Le(12))));
    }
}

TEST_F(ShippedFinderPuzzles, AnswersAreTraceableWordsUsedOnceAndNotGivenAwayByTheirClues) {
    // Shared by all puzzles and rounds, so an answer may appear only once in the four collections
    // together.
    std::set<std::string> used;
    for (const auto& [name, puzzle] : puzzles) {
        for (const FinderRoundData& round : puzzle) {
            for (const FinderAnswer& answer : round.answers) {
                SCOPED_TRACE(name + ": " + answer.word);
                expectTraceable(answer, round.letters);
                EXPECT_TRUE(vocabulary().isWord(answer.word));
                EXPECT_TRUE(vocabulary().isFit(answer.word));
                EXPECT_TRUE(used.insert(answer.word).second);

                // An answer without a clue of its own is judged by the clue of its round.
                const std::string& clue = answer.clue.empty() ? round.clue : answer.clue;
                EXPECT_LE(clue.size(), 60U);
                // Stripping the clue first also finds an answer that is split by a space, such as
                // CARPET in CAR PET.
                EXPECT_THAT(stripSpacesAndPunctuation(clue), Not(HasSubstr(answer.word)));
            }
        }
    }
}

}  // namespace
}  // namespace glyphspin::test
