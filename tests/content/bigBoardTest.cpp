// The card faces and the Challenge puzzles that are dealt from them.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <numeric>
#include <set>

#include "board/challengeScore.h"
#include "board/cleanDeal.h"
#include "board/xml.h"
#include "board/xml_challenge.h"
#include "content/shipped.h"
#include "platform/files.h"
#include "platform/random.h"
#include "state/textUtils.h"
#include "support/folders.h"
#include "support/gridReadings.h"

namespace glyphspin::test {
namespace {

using SquareSet = std::set<Square>;

std::string shipped(const std::string& name) {
    // A file that cannot be read throws here, which fails the test that asked for it.
    return readFile(resourcesFolder() / "puzzles" / name).text.value();
}

BoardData dealt(const CardOrder& order) {
    return parseGLYBoardXML(shipped("glyphspin_boards.xml"), order).value();
}

std::vector<BoardData> someDeals() {
    // The fixed seed gives the same twelve deals on each call, so a failure can be repeated.
    Random random(7);
    std::vector<BoardData> deals;
    while (deals.size() < 12) deals.push_back(dealt(dealRandomCards(random)));
    return deals;
}

CardFaces shippedFaces() {
    // The faces are those of the file and do not depend on the deal, so any board will do.
    return someDeals().front().faces;
}

std::map<std::string, ChallengePuzzle> challenges(GameSubtype subtype) {
    std::map<std::string, ChallengePuzzle> puzzles;
    for (const auto& [name, text] : shippedPuzzles(GameMode::Challenge, subtype)) {
        // An unreadable puzzle throws here, so no test can pass over it.
        puzzles[name] = parseChallengeXML(text).value();
    }
    return puzzles;
}

std::vector<std::string> wordsOf(const ChallengePuzzle& puzzle) {
    std::vector<std::string> words;
    for (const PlacedWord& answer : puzzle.across) words.push_back(answer.word);
    for (const PlacedWord& answer : puzzle.down) words.push_back(answer.word);
    return words;
}

/// Whether touching chips lead from the first to the last row or column.
bool joinsEdges(SquareSet chips, int Square::*along) {
    // Both the squares found so far and the queue of those whose neighbours are still to be looked
    // at.
    Squares reached;
    std::ranges::copy_if(chips, std::back_inserter(reached), [&](Square chip) { return chip.*along == 1; });
    // Goes by index because the list grows inside the loop, which would break iterators.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (const Square next : allSquaresTouching(boardGrid, reached[i])) {
            // A chip can be erased only once, so the search ends. Chips of the first line stay in
            // the set and may be queued a second time, which changes nothing in the result.
            if (chips.erase(next) > 0) reached.push_back(next);
        }
    }
    return std::ranges::any_of(reached, [&](Square chip) { return chip.*along == 16; });
}

/// Collects the squares of every common word of four letters or more that begins with the trace.
void cover(const LetterGrid& letters, Squares trace, SquareSet& covered) {
    const std::string start = letters.wordOn(trace);
    // The list is sorted, so the first word not before the trace begins with it if any word does.
    // If that one does not, no longer trace from here can spell a word, and the search turns back.
    const auto word = std::ranges::lower_bound(vocabulary().common(), start);
    if (word == vocabulary().common().end() || !word->starts_with(start)) return;
    // The search goes on after a match, since a longer word may begin with this one.
    if (*word == start && start.size() >= 4) covered.insert(trace.begin(), trace.end());
    for (const Square next : allSquaresTouching(letters.grid, trace.back())) {
        // A trace may not use a square twice.
        if (std::ranges::count(trace, next) > 0) continue;
        trace.push_back(next);
        cover(letters, trace, covered);
        // Takes the square off again, so that the next neighbour continues from the same trace.
        trace.pop_back();
    }
}

/// Plays one stage's words in order and gives the squares they claim.
SquareSet playStage(const LetterGrid& letters, const std::vector<PlacedWord>& answers, int Square::*along,
                    const SquareSet& forbidden) {
    SquareSet chips;
    for (const auto& [word, squares] : answers) {
        SCOPED_TRACE(word);
        // Checked before the chips are added: only the last word may complete the chain.
        EXPECT_FALSE(joinsEdges(chips, along)) << "the stage was over before this word";
        EXPECT_TRUE(vocabulary().isCommon(word) && !vocabulary().isBritishOnly(word));
        EXPECT_EQ(letters.wordOn(squares), word);
        EXPECT_EQ(std::ranges::adjacent_find(squares, std::not_fn(twoTouching)), squares.end());
        EXPECT_EQ(SquareSet(squares.begin(), squares.end()).size(), squares.size());
        // No square may belong to the chips of the stage before.
        EXPECT_EQ(std::ranges::find_first_of(squares, forbidden), squares.end());

        const std::size_t chipsBefore = chips.size();
        // Squares that the chain already holds may be used again and add nothing, so the growth of
        // the set counts the free ones.
        chips.insert(squares.begin(), squares.end());
        EXPECT_GT(chips.size(), chipsBefore) << "a word needs a free square";
    }
    EXPECT_TRUE(joinsEdges(chips, along));
    return chips;
}

TEST(ShippedCards, HaveThePlayableMixOfEnglishLetters) {
    std::set<std::string> faces;
    std::map<char, int> counts;
    for (const LetterGrid& face : shippedFaces()) {
        SCOPED_TRACE(face.letters);
        // The insertion fails on a face whose letters are the same as those of an earlier one.
        EXPECT_TRUE(faces.insert(face.letters).second);
        int vowels = 0;
        for (const char letter : face.letters) {
            ++counts[letter];
            if (std::string_view("AEIOU").find(letter) != std::string_view::npos) ++vowels;
        }
        EXPECT_GE(vowels, 5);
        EXPECT_LE(vowels, 7);
        // A card must not rely on its neighbours for this: each Q needs a U beside it on its own
        // face.
        for (const Square q : face.squaresOf('Q')) {
            EXPECT_NE(face.wordOn(allSquaresTouching(faceGrid, q)).find('U'), std::string::npos);
        }
    }
    // The counts are over 512 letters, 16 on each of 32 faces, and each letter of the alphabet
    // must occur.
    EXPECT_EQ(counts.size(), 26U);
    for (const char letter : std::string_view("EAIOTNRS")) EXPECT_GE(counts[letter], 30) << letter;
    for (const char letter : std::string_view("JQXZ")) EXPECT_LE(counts[letter], 3) << letter;
}

// The game deals with the shipped words; the tool's own lists judge, along lines worked out here, each read
// as a player reads the board. The half turn of the board game turns the board to the facing player, who then
// reads it the same way.
TEST(ShippedCards, AreDealtOnlyOnBoardsOnWhichNoLineSpellsAnOffGridWord) {
    const CardFaces faces = shippedFaces();
    const auto offGrid = OffGridWords::read(Folder(resourcesFolder()));
    ASSERT_TRUE(offGrid);
    // Equal lists mean that the deals below are made and judged by the same words.
    EXPECT_EQ(offGrid->text(), vocabulary().offGrid().text());

    Random random(2);
    // Counts how often each face lies in each place. Faces are numbered from 1, so face 32 is
    // counted in row 31.
    std::array<std::array<int, cardCount>, cardFaceCount> placesOfFaces{};
    int failed = 0;
    for (int deal = 0; deal < 100'000; ++deal) {
        const std::optional<CleanDeal> dealt = dealCleanCards(faces, *offGrid, random);
        ASSERT_TRUE(dealt);
        for (std::size_t place = 0; place < dealt->order.size(); ++place)
            ++placesOfFaces.at(dealt->order[place] - 1).at(place);
        for (const std::string& line : naturalLinesOf(layOutCards(faces, dealt->order).letters)) {
            // Only the first nine lines are printed, but the count goes on for the check below.
            if (vocabulary().offGrid().offends(line) && ++failed < 10) ADD_FAILURE() << line;
        }
    }
    EXPECT_EQ(failed, 0);
    // Every face still comes up in every place.
    for (const auto& places : placesOfFaces) EXPECT_GT(std::ranges::min(places), 0);
}

// Saved board games and Challenge puzzles name faces by number, so puzzlegen keeps each shipped face that
// still passes, and arranges anew only one that does not.
TEST(ShippedCards, AreKeptUnlessAFaceNowSpellsAWordThatMustNotStandOnAGrid) {
    const CardFaces faces = shippedFaces();
    std::string spoiled = faces[0].letters;
    // Takes out one P and two Es and puts them back together further on, so the face keeps its
    // letters and only their places change. The second E is found because the first is already
    // gone.
    for (const char letter : std::string_view("PEE")) {
        const std::size_t at = spoiled.find(letter);
        ASSERT_NE(at, std::string::npos) << "the first face has no " << letter << " to move";
        spoiled.erase(at, 1);
    }
    // After the first letter, where it spoils no other line.
    spoiled.insert(1, "PEE");
    const LetterGrid spoiledFace{faceGrid, spoiled};
    // Makes sure that the damage really spells an unfit word, as otherwise the tool would have
    // nothing to mend.
    ASSERT_TRUE(vocabulary().offGrid().readsOffGrid(spoiledFace.rows()[0])) << spoiled;

    const TempFolder temp;
    const Folder folder(temp.path());
    std::string cards = shipped("glyphspin_boards.xml");
    const std::string before = join(faces[0].rows(), ",");
    // The tool works on a copy in a temporary folder, in which only the text of the first face is
    // exchanged.
    ASSERT_TRUE(folder.replace("glyphspin_boards.xml", cards.replace(cards.find(before), before.size(),
                                                                     join(spoiledFace.rows(), ","))));
    const std::string command =
        fmt::format("'{}' --only cards --out '{}'", GLYPHSPIN_PUZZLEGEN, temp.path().string());
    ASSERT_EQ(std::system(command.c_str()), 0);

    CardOrder anyOrder;
    // Only the faces are wanted, but the parser refuses an order with a number outside 1 to 32.
    // Repeats are allowed, so face 1 everywhere will do.
    anyOrder.fill(1);
    const CardFaces made =
        parseGLYBoardXML(folder.read("glyphspin_boards.xml").text.value(), anyOrder).value().faces;
    EXPECT_NE(made[0], spoiledFace);
    // The same letters in another order, so the mix of letters over all cards is unchanged.
    EXPECT_TRUE(std::ranges::is_permutation(made[0].letters, spoiled));
    // Mended with one swap of two letters, where one will do.
    EXPECT_EQ(std::inner_product(made[0].letters.begin(), made[0].letters.end(), spoiled.begin(), 0,
                                 std::plus<>(), std::not_equal_to<>()),
              2);
    // The other 31 faces must come back unchanged and in their old places, or saved numbers would
    // mean other faces.
    EXPECT_TRUE(std::equal(faces.begin() + 1, faces.end(), made.begin() + 1));
}

TEST(ShippedCards, MakeBoardsThatAreFullOfWordsFromEdgeToEdge) {
    for (const BoardData& board : someDeals()) {
        SCOPED_TRACE(board.letters.letters);
        SquareSet covered;
        // Starts a search at each of the 256 squares, all adding to one set.
        for (int number = 1; number <= boardGrid.count(); ++number) {
            cover(board.letters, {boardGrid.squareAt(number)}, covered);
        }
        // At most three squares of a board may lie on no common word.
        EXPECT_GE(covered.size(), 253U);
        // A word may run over its player's own chips, so any path of covered squares can be claimed.
        EXPECT_TRUE(joinsEdges(covered, &Square::col));
        EXPECT_TRUE(joinsEdges(covered, &Square::row));
    }
}

TEST(ShippedChallenges, AreLegalDealsThatTheAuthorSolvesByTheRules) {
    // Shared by both collections, so a deal may not come back in the other one either.
    std::set<CardOrder> orders;
    for (const GameSubtype collection : {GameSubtype::Essential, GameSubtype::Collection1}) {
        const auto puzzles = challenges(collection);
        EXPECT_GE(puzzles.size(), 40U);
        for (const auto& [name, puzzle] : puzzles) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(orders.insert(puzzle.cardOrder).second);
            std::set<int> cards;
            // The remainder is the same for both sides of a card, so 16 different ones mean that
            // each card is dealt once.
            for (const int face : puzzle.cardOrder) cards.insert(face % cardCount);
            EXPECT_EQ(std::ssize(cards), cardCount);

            const LetterGrid letters = dealt(puzzle.cardOrder).letters;
            // The first stage runs from column 1 to column 16 and has nothing to keep clear of.
            // Its chips are then closed to the second, which runs from row 1 to row 16.
            const SquareSet acrossChips = playStage(letters, puzzle.across, &Square::col, {});
            playStage(letters, puzzle.down, &Square::row, acrossChips);
            EXPECT_GE(puzzle.totalAnswers(), 7);
            EXPECT_LE(puzzle.totalAnswers(), 12);
        }
    }
}

TEST(ShippedChallenges, ExpertSolutionsAllBeatTheMiddlingEssentialOne) {
    std::vector<int> scores;
    for (const auto& [name, puzzle] : challenges(GameSubtype::Essential))
        scores.push_back(challengeTotal(wordsOf(puzzle)));
    std::ranges::sort(scores);
    // The scores must be sorted first. With an even number of puzzles this is the upper of the two
    // middle ones: of 40 scores, the 21st.
    const int median = scores.at(scores.size() / 2);
    for (const auto& [name, puzzle] : challenges(GameSubtype::Collection1)) {
        // An equal score is not enough, and the lowest of the collection has to pass as well.
        EXPECT_GT(challengeTotal(wordsOf(puzzle)), median) << name;
    }
}

}  // namespace
}  // namespace glyphspin::test
