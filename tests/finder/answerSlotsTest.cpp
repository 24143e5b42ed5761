/*
 * Tests the answer slots of a round of the finder puzzle on a sample puzzle. A trace of squares is
 * first judged by checkIfAnswer; an accepted one goes with its word to accept, which fills a slot
 * and returns the record of the find. Such a record can later be given to restore, which checks it
 * again. Hints and passing time change the multipliers of open slots in between, so the order of
 * the calls decides the points.
 */
#include <gmock/gmock.h>

#include "finder/answerSlots.h"
#include "finder/samplePuzzle.h"

namespace glyphspin::test {
namespace {

using namespace sample;
using enum FinderRound;
using enum TraceVerdict::Kind;
using testing::ElementsAre;

AnswerSlots slotsOf(FinderRound round) {
    return {parseFinderXML(finderXml).value(), round};
}

// Being listed does not make a word an answer: restoring XXXXTU in round one is refused.
bool isListed(const std::string& word) {
    return word == "ELEPHANT" || word == "COLE" || word == "COLANDEA" || word == "XXXXTU";
}

FinderAnswerRecord find(AnswerSlots& slots, const Squares& trace) {
    const TraceVerdict verdict = slots.checkIfAnswer(trace, isListed);
    EXPECT_EQ(verdict.kind, Accepted);
    // The word comes from the verdict and not from the squares, so a backwards trace is stored
    // under its proper spelling. The points are letters times multiplier times the 100 given here:
    // PLANET at 5 makes 6 x 5 x 100 = 3000.
    return slots.accept({verdict.word, trace}, 100);
}

std::vector<std::string> shown(const AnswerSlots& slots) {
    std::vector<std::string> words;
    // Slots are numbered from 1, so count() itself is a valid number.
    for (int number = 1; number <= slots.count(); ++number) words.push_back(slots[number].shown());
    return words;
}

TEST(AnswerSlots, JudgesATraceByItsLettersAndByWhatItJoins) {
    // A trace that falls short is told apart by round: round one reports missed edges and round
    // three missed corners, while round two just finds no answer. Rows without a word expect an
    // empty one.
    const struct {
        FinderRound round;
        Squares trace;
        TraceVerdict::Kind kind;
        std::string word;
    } cases[] = {
        {R1, planet, Accepted, "PLANET"},
        {R1, backwards(turnip), Accepted, "TURNIP"},
        {R1, planetShortOfEdge, MissesEdges},
        {R1, straight({2, 1}, Direction::Right, 6), NoAnswer},
        {R2, backwards(elephant), Accepted, "ELEPHANT"},
        {R2, straight({1, 4}, Direction::Down, 8), NoAnswer},
        // Listed, but it stops short of the bottom row.
        {R2, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {6, 2}}, NoAnswer},
        {R3, backwards(paintbrush), Accepted, "PAINTBRUSH"},
        {R3, paintbrushCuttingCorner, MissesCorners},
    };
    for (const auto& [round, trace, kind, word] : cases) {
        const AnswerSlots slots = slotsOf(round);
        SCOPED_TRACE(slots.letters().wordOn(trace));
        const TraceVerdict verdict = slots.checkIfAnswer(trace, isListed);
        EXPECT_EQ(verdict.kind, kind);
        EXPECT_EQ(verdict.word, word);
    }
}

TEST(AnswerSlots, AnAnswersOwnEndsStandInForTheEdgesButOnlyInItsOwnOrder) {
    // The answer itself stops short of the edge, so its own squares in their own order pass.
    // Traced backwards, the ends no longer match and the edge is missed.
    const FinderAnswer answer{"PLANET", planetShortOfEdge, AnswerDirection::LeftRight};
    EXPECT_TRUE(meetsDirectionRule(answer, {6, 6}, planetShortOfEdge));
    EXPECT_FALSE(meetsDirectionRule(answer, {6, 6}, backwards(planetShortOfEdge)));
}

TEST(AnswerSlots, AWordCountsOnceAndTheEdgesAreAskedFirst) {
    AnswerSlots first = slotsOf(R1);
    find(first, planet);
    EXPECT_EQ(first.checkIfAnswer(backwards(planet), isListed).kind, AlreadyFound);
    // PLANET has been found already, yet the short trace is still told about the edges, because
    // they are checked before the word.
    EXPECT_EQ(first.checkIfAnswer(planetShortOfEdge, isListed).kind, MissesEdges);

    AnswerSlots second = slotsOf(R2);
    find(second, elephant);
    EXPECT_EQ(second.checkIfAnswer(backwards(elephant), isListed).kind, AlreadyFound);
}

TEST(AnswerSlots, HintsTakeFourPatternsInTurn) {
    std::vector<std::string> masks;
    // The fifth hint comes round to the first pattern again.
    for (int hint = 1; hint <= 5; ++hint) masks.push_back(hintMask("COLANDER", hint));
    EXPECT_THAT(masks, ElementsAre("COL_____", "C_L_N_E_", "C_LA_D_R", "COLAND_R", "COL_____"));
    EXPECT_EQ(hintMask("CHAMPIONSHIP", 3), "C_AM_IONS_IP");
    // Lengths without patterns of their own borrow the nearest.
    EXPECT_EQ(hintMask("MARS", 2), "M_R_");
    EXPECT_EQ(hintMask("CHAMPIONSHIPS", 4), "CHAMPIONSH_P_");
}

TEST(AnswerSlots, HintsAndTimeLowerAnOpenSlotsMultiplierButNeverBelowOne) {
    AnswerSlots slots = slotsOf(R1);
    // Three hints at one step each bring the multiplier from 5 down to 2.
    for (int i = 0; i < 3; ++i) slots.takeHint(2);
    EXPECT_EQ(slots[2].bonusX, 2);
    EXPECT_EQ(find(slots, planet).points, 3000);
    slots.changeMultiplier(3);
    slots.takeHint(2);
    // A found slot keeps its multiplier; the change to 3 reaches open slots.
    EXPECT_EQ(slots[1].bonusX, 5);
    // The fourth hint leaves the multiplier at 1, so LADDER brings 6 x 1 x 100 = 600. KETCHUP had
    // no hints and gets 7 x 3 x 100 = 2100.
    EXPECT_EQ(find(slots, ladder).points, 600);
    EXPECT_EQ(find(slots, ketchup), (FinderAnswerRecord{4, "KETCHUP", 2100, 3, R1, ketchup}));

    AnswerSlots last = slotsOf(R3);
    // Ten letters at a multiplier of 10 make 10 x 10 x 100 = 10000.
    EXPECT_EQ(find(last, paintbrush).points, 10000);
    EXPECT_TRUE(last.checkAllCluesAnswered());
}

TEST(AnswerSlots, RoundTwoFillsFromTheTopAndAnAnswerTakesItsHintAlongButNotTheCharge) {
    AnswerSlots slots = slotsOf(R2);
    slots.takeHint(1);
    // SAUCEPAN takes the first slot although the hint was given there, and scores at the full 5: 8
    // x 5 x 100 = 4000. The hinted COLANDER moves to the third slot with its mask.
    EXPECT_EQ(find(slots, saucepan), (FinderAnswerRecord{1, "SAUCEPAN", 4000, 5, R2, saucepan}));
    EXPECT_THAT(shown(slots), ElementsAre("SAUCEPAN", "________", "COL_____"));
    EXPECT_EQ(slots[3].bonusX, 4);
    slots.changeMultiplier(3);
    // COLANDER now fills the second slot and scores at 3, without the charge for its hint: 8 x 3 x
    // 100 = 2400. The third slot is left to TEASPOON.
    EXPECT_EQ(find(slots, colander), (FinderAnswerRecord{2, "COLANDER", 2400, 3, R2, colander}));
    EXPECT_EQ(slots[3].answer.word, "TEASPOON");
}

TEST(AnswerSlots, AnAnswerWhoseSlotWentToAnotherWordStillCounts) {
    AnswerSlots slots = slotsOf(R2);
    // ELEPHANT is a listed word that takes the first slot from COLANDER, which must then still
    // find room further down.
    for (const Squares& trace : {elephant, colander, teaspoon}) find(slots, trace);
    EXPECT_THAT(shown(slots), ElementsAre("ELEPHANT", "COLANDER", "TEASPOON"));
}

TEST(AnswerSlots, ARestoreGivesTheRoundAsItWasPlayed) {
    AnswerSlots played = slotsOf(R2);
    AnswerSlots restored = slotsOf(R2);
    // Each record is restored as soon as it is given, so both rounds fill their slots in the same
    // order.
    for (const Squares& trace : {saucepan, backwards(elephant)})
        ASSERT_TRUE(restored.restore(find(played, trace)));
    for (int number = 1; number <= played.count(); ++number) {
        EXPECT_EQ(restored[number].answer.word, played[number].answer.word);
        EXPECT_EQ(restored[number].found, played[number].found);
        EXPECT_EQ(restored[number].ttlPoints, played[number].ttlPoints);
    }
}

TEST(AnswerSlots, ARestoreRefusesWhatTheRoundCouldNotHaveGiven) {
    AnswerSlots slots = slotsOf(R1);
    // The rest of the record stays fixed, so a refusal can only come from the word or its squares.
    const auto restores = [&](const std::string& word, const Squares& squares) {
        return slots.restore({1, word, 3000, 5, R1, squares});
    };
    EXPECT_FALSE(restores("PLANET", ladder));
    EXPECT_FALSE(restores("XXXXTU", straight({2, 1}, Direction::Right, 6)));
    // Six squares to the right of column 7 would end at column 12, beyond the grid.
    EXPECT_FALSE(restores("PLANET", straight({7, 1}, Direction::Right, 6)));
    // Succeeds after the refusals, which must therefore have left the slot open. The same record a
    // second time is refused.
    EXPECT_TRUE(restores("PLANET", planet));
    EXPECT_FALSE(restores("PLANET", planet));
}

}  // namespace
}  // namespace glyphspin::test
