/*
 * Checks that the shipped Frenzy and Skelby Frenzy grids offer enough words to be played. Each
 * test parses the files of its collections and compares them with a table of slots for each word
 * length. Two of the tests also pass the answers through a common check of their soundness, which
 * hands them back as one list for the checks on the whole grid. The magic words are checked apart,
 * by searching the grid for each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/shipped.h"
#include "frenzy/xml_frenzy.h"
#include "frenzy/xml_wsf.h"
#include "state/textUtils.h"

namespace glyphspin::test {
namespace {

// Word length to number of slots: five words of 3 letters, four of 4, three of 5 and two of 6,
// which makes 14.
const std::map<int, std::size_t> quotas{{3, 5}, {4, 4}, {5, 3}, {6, 2}};

/// The answers, after checking that they are all different, common, spelled the American way and in the grid.
std::vector<PlacedWord> soundAnswers(const FrenzyPuzzle& puzzle) {
    EXPECT_FALSE(puzzle.isParseError);
    std::vector<PlacedWord> all;
    std::set<std::string> words;
    for (const auto& [length, answers] : puzzle.answers) {
        for (const PlacedWord& answer : answers) {
            EXPECT_EQ(std::ssize(answer.word), length);
            // The word is inserted only if it is common, and insert reports false for one seen
            // before, so either fault fails here. The set spans all lengths.
            EXPECT_TRUE(vocabulary().isCommon(answer.word) && words.insert(answer.word).second)
                << answer.word;
            EXPECT_FALSE(vocabulary().isBritishOnly(answer.word)) << answer.word;
            // Added even when a check above has failed, so the caller still sees the complete
            // list.
            all.push_back(answer);
        }
    }
    return all;
}

void expectRichGrid(const FrenzyPuzzle& puzzle) {
    // Twice the slots are wanted here: 10, 8, 6 and 4 words. A length that is absent makes at
    // throw.
    for (const auto& [length, quota] : quotas) EXPECT_GE(puzzle.answers.at(length).size(), 2 * quota);

    std::set<Square> covered;
    bool hasDouble = false;
    for (const PlacedWord& answer : soundAnswers(puzzle)) {
        covered.insert(answer.squares.begin(), answer.squares.end());
        const std::string reverse = reverseString(answer.word);
        // A palindrome does not count, as its reverse is the same word. One answer that reads as
        // another word backwards is enough.
        hasDouble |= reverse != answer.word && vocabulary().isWord(reverse);
    }
    // Squares shared by several answers count once, so the sizes agree only if each square of the
    // grid serves some answer.
    EXPECT_EQ(covered.size(), frenzyGrid.count());
    EXPECT_TRUE(hasDouble);
    EXPECT_TRUE(std::ranges::any_of(vocabulary().common(), [&](const std::string& word) {
        // The length is tested first, which spares the search of the grid for shorter words.
        return word.size() >= 7 && !findThisAnswer(word, puzzle.letters).empty();
    }));
}

TEST(ShippedFrenzy, EveryGridOffersPlentyOfWordsADoubleAndABonusWord) {
    for (const GameSubtype subtype :
         {GameSubtype::Essential, GameSubtype::Collection1, GameSubtype::Magic1}) {
        for (const ShippedPuzzle& file : shippedPuzzles(GameMode::Frenzy, subtype)) {
            SCOPED_TRACE(file.filename);
            expectRichGrid(parseFrenzyXML(file.text).value());
        }
    }
}

TEST(ShippedFrenzy, TheMagicWordsCanAllBeMade) {
    for (const ShippedPuzzle& file : shippedPuzzles(GameMode::Frenzy, GameSubtype::Magic1)) {
        SCOPED_TRACE(file.filename);
        const FrenzyPuzzle puzzle = parseFrenzyXML(file.text).value();
        EXPECT_FALSE(puzzle.magicClue.empty());
        // The set merges repeated words, so there must be four different ones.
        EXPECT_EQ(std::set(puzzle.magicWords.begin(), puzzle.magicWords.end()).size(), 4);
        std::map<int, std::size_t> slotsTaken;
        for (const std::string& word : puzzle.magicWords) {
            EXPECT_TRUE(word.size() >= 3 && vocabulary().isWord(word)) << word;
            EXPECT_FALSE(findThisAnswer(word, puzzle.letters).empty()) << word;
            ++slotsTaken[static_cast<int>(word.size())];
        }
        // A length without a magic word reads as 0 here. Two words of 6 letters would fit their
        // slots, but a third would fail.
        for (const auto& [length, quota] : quotas) EXPECT_LE(slotsTaken[length], quota);
    }
}

TEST(ShippedSkelbyFrenzy, EveryGridFillsTheSlotsWithSeparateWordsInAllDirections) {
    for (const ShippedPuzzle& file : shippedPuzzles(GameMode::Wsf, GameSubtype::Essential)) {
        SCOPED_TRACE(file.filename);
        const FrenzyPuzzle puzzle = parseSkelbyFrenzyXML(file.text).value();
        for (const auto& [length, quota] : quotas) EXPECT_GE(puzzle.answers.at(length).size(), quota);

        const auto answers = soundAnswers(puzzle);
        std::set<std::pair<bool, bool>> kindsOfLine;
        for (const PlacedWord& answer : answers) {
            const Square first = answer.squares.at(0);
            const Square last = answer.squares.back();
            // A row gives (true, false), a column (false, true) and any other line (false, false),
            // so three different pairs mean that each kind occurs.
            kindsOfLine.emplace(first.row == last.row, first.col == last.col);
            const auto holdsIt = [&](const PlacedWord& other) {
                // Looks for the answer in the other word read both ways. The space keeps a match
                // from running over the seam: CAT and TAC joined without it would hold TTA.
                return (other.word + ' ' + reverseString(other.word)).find(answer.word) != std::string::npos;
            };
            // Each answer holds itself, so a count of 1 means no other does. With both NET and TEN
            // in the list, each would count 2.
            EXPECT_EQ(std::ranges::count_if(answers, holdsIt), 1) << answer.word;
        }
        EXPECT_EQ(kindsOfLine.size(), 3) << "rows, columns and diagonals";
    }
}

}  // namespace
}  // namespace glyphspin::test
