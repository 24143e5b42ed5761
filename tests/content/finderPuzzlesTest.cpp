#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "content/shippedPuzzles.h"
#include "finder/xml_finder.h"
#include "state/textUtils.h"
#include "wordlists/wordLists.h"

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
    return testing::Value(numbersOf(grid, answer.squares), IsSupersetOf({1, 4, 13, 16}));
}

void expectTraceable(const FinderAnswer& answer, const LetterGrid& letters) {
    EXPECT_EQ(letters.wordOn(answer.squares), answer.word);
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
    void SetUp() override {
        load("finder_essential", "glyfinder", 40);
        load("finder_collection1", "glyfinder", 40);
        load("finder_movies1", "glyfmovie", 20);
        load("finder_mini", "glyfmini", 10);
    }

    /// By file name.
    std::map<std::string, FinderPuzzle> puzzles;

private:
    void load(const std::string& collection, std::string_view prefix, std::size_t fewest) {
        const auto files = shippedPuzzles(collection, prefix);
        EXPECT_GE(files.size(), fewest) << collection;
        for (const auto& [name, text] : files) {
            const auto puzzle = parseFinderXML(text);
            ASSERT_TRUE(puzzle) << name;
            EXPECT_TRUE(puzzles.emplace(name, *puzzle).second) << name << " is in two collections";
        }
    }
};

TEST_F(ShippedFinderPuzzles, EveryRoundHasItsShape) {
    for (const auto& [name, puzzle] : puzzles) {
        SCOPED_TRACE(name);
        const auto& [round1, round2, round3] = puzzle.values;

        EXPECT_THAT(round1.answers, SizeIs(4));
        EXPECT_EQ(directionsOf(round1), (std::set{LeftRight, RightLeft, TopBottom, BottomTop}));
        for (const auto& answer : round1.answers) EXPECT_THAT(answer.word, SizeIs(AllOf(Ge(6), Le(12))));

        // Its panels exchange answers, but neither lengths nor arrows.
        EXPECT_THAT(round2.answers, SizeIs(AnyOf(3, 4)));
        EXPECT_THAT(directionsOf(round2), AnyOf(std::set{TopBottom}, std::set{BottomTop}));
        for (const auto& answer : round2.answers) {
            EXPECT_THAT(answer.word, SizeIs(AllOf(round2.answers.front().word.size(), Le(12))));
        }

        EXPECT_THAT(round3.answers, SizeIs(1));
        EXPECT_EQ(directionsOf(round3), std::set{FourCorners});
        EXPECT_THAT(round3.answers.front().word, SizeIs(AllOf(Ge(10), Le(12))));
    }
}

TEST_F(ShippedFinderPuzzles, AnswersAreTraceableWordsUsedOnceAndNotGivenAwayByTheirClues) {
    const wordlists::WordLists words;
    std::set<std::string> used;
    for (const auto& [name, puzzle] : puzzles) {
        for (const FinderRoundData& round : puzzle) {
            for (const FinderAnswer& answer : round.answers) {
                SCOPED_TRACE(name + ": " + answer.word);
                expectTraceable(answer, round.letters);
                EXPECT_TRUE(words.isWord(answer.word));
                EXPECT_TRUE(used.insert(answer.word).second);

                const std::string& clue = answer.clue.empty() ? round.clue : answer.clue;
                EXPECT_LE(clue.size(), 60U);
                EXPECT_THAT(stripSpacesAndPunctuation(clue), Not(HasSubstr(answer.word)));
            }
        }
    }
}

TEST_F(ShippedFinderPuzzles, GridsAreDecentAndAllDifferent) {
    const wordlists::WordLists words;
    std::set<std::string> used;
    for (const auto& [name, puzzle] : puzzles) {
        SCOPED_TRACE(name);
        for (const FinderRoundData& round : puzzle) {
            EXPECT_TRUE(used.insert(round.letters.letters).second);
            for (const auto& row : round.letters.rows()) EXPECT_FALSE(words.spellsBlocked(row));
            for (const auto& column : round.letters.columns()) EXPECT_FALSE(words.spellsBlocked(column));
        }
    }
}

}  // namespace
}  // namespace glyphspin::test
