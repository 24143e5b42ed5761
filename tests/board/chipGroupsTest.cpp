/*
 * Lays words on the board as lines of chips and checks how they merge into groups, which sides a
 * group joins, and how that moves a challenge from stage to stage. Each case builds its chips anew
 * from a list of words, in the order given.
 */
#include <gmock/gmock.h>

#include "board/challengeStages.h"
#include "board/chipGroups.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

Squares line(Square from, Direction direction, int length) {
    Squares squares;
    for (int i = 0; i < length; ++i) squares.push_back(step(from, direction, i));
    return squares;
}

ChipGroups chipsOf(const std::vector<Squares>& words) {
    ChipGroups chips;
    for (const Squares& word : words) chips.combineNewWordWithExisting(word);
    return chips;
}

// Row 4 and column 4 from edge to edge; they cross at (4,4).
const Squares across = line({4, 1}, Direction::Right, 16);
const Squares down = line({1, 4}, Direction::Down, 16);

TEST(ChipGroups, AWordMergesWhatItTouchesInThePlaceOfTheEarliest) {
    // The last word touches the first at a corner, (1,2) to (2,3), and shares (3,4) with the
    // third. Those three become one group of five squares in first place.
    const ChipGroups chips = chipsOf({line({1, 1}, Direction::Right, 2),
                                      line({9, 9}, Direction::Right, 2),
                                      line({3, 4}, Direction::Right, 2),
                                      {{2, 3}, {3, 4}}});
    EXPECT_THAT(chips.groups(), ElementsAre(SizeIs(5), SizeIs(2)));
    EXPECT_EQ(chips.squaresOwned(), 7);
}

TEST(ChipGroups, OnlyOneUnbrokenGroupJoinsSides) {
    const Squares leftHalf = line({4, 1}, Direction::Right, 8);
    // The halves meet at the corner of (4,8) and (5,9). A row further down they no longer touch,
    // and with seven squares the right half stops at column 15. A group that joins both pairs of
    // sides reports LeftRight.
    const std::pair<std::vector<Squares>, std::optional<Sides>> cases[] = {
        {{leftHalf, line({5, 9}, Direction::Right, 8)}, Sides::LeftRight},
        {{leftHalf, line({6, 9}, Direction::Right, 8)}, std::nullopt},
        {{leftHalf, line({5, 9}, Direction::Right, 7)}, std::nullopt},
        {{down}, Sides::TopBottom},
        {{down, across}, Sides::LeftRight},
    };
    for (const auto& [words, sides] : cases) EXPECT_EQ(chipsOf(words).touchingSides(), sides);
}

TEST(ChallengeStages, EachStageWantsItsOwnPairOfSides) {
    // The stage is kept between steps although the chips are not. In the last step one group
    // reaches all four sides, which must still count for TopBottom.
    ChallengeStages stages(PlayerId::P3);
    const std::pair<std::vector<Squares>, ChallengeStage> steps[] = {
        {{down}, ChallengeStage::LeftRight},
        {{across}, ChallengeStage::TopBottom},
        {{across}, ChallengeStage::TopBottom},
        {{across, down}, ChallengeStage::Over},
    };
    for (const auto& [words, stage] : steps) {
        stages.advance(chipsOf(words));
        EXPECT_EQ(stages.challengeStage, stage);
    }
}

}  // namespace
}  // namespace glyphspin::test
