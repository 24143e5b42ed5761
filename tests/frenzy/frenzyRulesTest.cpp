/*
 * Checks how a traced word is judged, which lengths a hint may come from, how magic words are
 * recognised and how a drag snaps to a straight run. A verdict depends on the puzzle's answers, a
 * small dictionary given here and the words already made in `game`, so the order in which a test
 * makes words matters.
 */
#include <set>

#include "frenzy/frenzyRules.h"
#include "frenzy/sampleGame.h"
#include "frenzy/straightRun.h"
#include "platform/random.h"

namespace glyphspin::test {
namespace {

using enum Verdict;

class FrenzyRules : public SampleGame {
protected:
    WordCheck check(const std::string& traced) const {
        // PEG and NET are not in this list, so where they count, they do so as answers of the
        // puzzle.
        const std::set<std::string> words{"AT", "TEN", "EYE", "STRANGE", "STRESSED", "DESSERTS"};
        return checkWord(traced, puzzle, game, [&](const std::string& word) { return words.contains(word); });
    }

    std::set<std::size_t> hintedLengths() const {
        Random random(1);
        std::set<std::size_t> lengths;
        // Each hint shows one length, so forty draws from a fixed seed collect those that can come
        // up.
        for (int i = 0; i < 40; ++i) {
            if (const auto hint = chooseHint(puzzle, game, random)) lengths.insert(hint->shortHint.size());
        }
        return lengths;
    }
};

TEST_F(FrenzyRules, AWordCountsInEitherReadingFromTheDictionaryOrTheAnswers) {
    EXPECT_EQ(check("AT"), (WordCheck{TooShort, "AT"}));
    EXPECT_EQ(check("HCN"), (WordCheck{NotAWord, "HCN"}));
    EXPECT_EQ(check("PEG"), (WordCheck{Single, "PEG"}));
    EXPECT_EQ(check("GEP"), (WordCheck{Single, "PEG"}));
    EXPECT_EQ(check("EYE"), (WordCheck{Single, "EYE"}));
    // Both readings count, TEN and NET, which makes a double. EYE is the same both ways and stays
    // single.
    EXPECT_EQ(check("TEN"), (WordCheck{Double, "TEN"}));
    EXPECT_EQ(check("STRESSED"), (WordCheck{Double, "STRESSED"}));
}

TEST_F(FrenzyRules, SlotsAreLookedAtBeforeRepeatsAndTheBonusListIsNeverFull) {
    for (const char* word : {"GEE", "PEG", "RAN", "TEA", "STRANGE"}) make(word);
    EXPECT_EQ(check("GEP"), (WordCheck{AlreadyMade, "PEG"}));
    EXPECT_EQ(check("EGNARTS"), (WordCheck{AlreadyMade, "STRANGE"}));
    // Four of the five slots for three letters are taken, and NET with TEN would need two.
    EXPECT_EQ(check("NET").verdict, Single) << "one slot is no room for a double";

    make("NET");
    // PEG is still a repeat, but the slots are now full, and that is looked at first.
    EXPECT_EQ(check("GEP"), (WordCheck{NoSlot, "PEG"}));
    EXPECT_EQ(check("DESSERTS").verdict, Double);
}

TEST_F(FrenzyRules, AHintPassesOverLengthsThatAreFullOrHaveNoAnswerLeft) {
    EXPECT_THAT(hintedLengths(), testing::ElementsAre(4, 5, 6));
    make("KERNEL");
    make("SQUASH");
    puzzle.answers[5].clear();
    // Three letters come up only now that five and six are out.
    EXPECT_THAT(hintedLengths(), testing::ElementsAre(3, 4));
    fillShortSlots();
    EXPECT_THAT(hintedLengths(), testing::IsEmpty());
}

TEST_F(FrenzyRules, AMagicWordIsFoundInEitherReading) {
    EXPECT_EQ(magicWordOf(puzzle, "NIKS"), "SKIN");
    EXPECT_EQ(magicWordOf(puzzle, "COIN"), std::nullopt);
    for (const char* word : {"NIKS", "GEE", "COIN"}) make(word);
    EXPECT_EQ(magicWordsFound(puzzle, game), 2);
}

TEST(StraightRun, SnapsToADirectionAndCollapsesRatherThanLeaveTheGrid) {
    struct Case {
        Square start;
        Square target;
        Square end;
        std::string picture;
    };
    // From {1, 1}, a target 1 down and 3 across is nearer to the row, and one 2 down and 3 across
    // nearer to the diagonal. The number in a picture's name counts the squares, and both ways
    // along a line share a picture: diagR serves {6, 6} to {1, 1} as well as {1, 1} to {3, 3}.
    for (const auto& [start, target, end, picture] : std::initializer_list<Case>{
             {{3, 3}, {3, 3}, {3, 3}, "circle"},
             {{3, 3}, {3, 2}, {3, 2}, "horiz_2"},
             {{6, 2}, {1, 2}, {1, 2}, "vert_6"},
             {{6, 6}, {1, 1}, {1, 1}, "diagR_6"},
             {{4, 1}, {2, 3}, {2, 3}, "diagL_3"},
             {{1, 1}, {2, 4}, {1, 4}, "horiz_4"},
             {{1, 1}, {3, 4}, {3, 3}, "diagR_3"},
             {{3, 1}, {6, 6}, {3, 1}, "circle"},
         }) {
        SCOPED_TRACE(nameOf(start) + " toward " + nameOf(target));
        const StraightRun run = straightRunToward(frenzyGrid, start, target);
        EXPECT_EQ(run.squares().front(), start);
        EXPECT_EQ(run.squares().back(), end);
        EXPECT_THAT(run.picture(), testing::EndsWith(picture + ".png"));
    }
}

}  // namespace
}  // namespace glyphspin::test
