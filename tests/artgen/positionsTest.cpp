#include <gmock/gmock.h>

#include <set>

#include "artgen/lessons/positions.h"
#include "board/challengeStages.h"
#include "board/edges.h"
#include "board/xml.h"
#include "board/xml_challenge.h"
#include "state/dictionary.h"
#include "support/folders.h"

namespace glyphspin::test {
namespace {

using namespace artgen::positions;
using testing::ElementsAre;
using testing::IsSupersetOf;

std::string puzzleFile(const std::filesystem::path& name) {
    return readFile(resourcesFolder() / "puzzles" / name).text.value();
}

TEST(PositionsTest, EveryWordThatIsTaughtCanBeTracedOnItsBoardAndIsInTheDictionary) {
    const LetterGrid bigBoard = parseGLYBoardXML(puzzleFile("glyphspin_boards.xml"), deal).value().letters;
    const std::pair<LetterGrid, std::vector<PlacedWord>> boards[] = {
        {bigBoard, across},
        {bigBoard, down},
        {firstBoard, {spark, journey}},
        {finderRound1, {keyhole}},
        {finderRound2, {daydream}},
        {finderRound3, {chalkboard}},
        {frenzyBoard, {bridge, stop, backwards(stop), trusted, plane, sofa, cow}},
        {wsfBoard, {castle, wolf, backwards(wolf), rind, fox}},
    };
    Dictionary dictionary{Folder(resourcesFolder())};
    while (dictionary.isLoading()) ASSERT_EQ(dictionary.addNextLetter(), std::nullopt);

    for (const auto& [letters, words] : boards) {
        for (const auto& [word, squares] : words) {
            SCOPED_TRACE(word);
            EXPECT_EQ(letters.wordOn(squares), word);
            EXPECT_TRUE(dictionary.inDictionary(word));
            EXPECT_EQ(std::ranges::adjacent_find(squares, std::not_fn(twoTouching)), squares.end());
            EXPECT_EQ(std::set(squares.begin(), squares.end()).size(), squares.size());
        }
    }
}

TEST(PositionsTest, TheSampleChallengeIsLegalAndEachChainEndsWithItsLastWord) {
    ChallengeStages stages(PlayerId::P1);
    std::set<Square> otherColour;
    std::vector<ChallengeStage> stagesAfter;
    for (const std::vector<PlacedWord>& chain : {across, down}) {
        ChipGroups chips;
        std::set<Square> taken;
        for (const auto& [word, squares] : chain) {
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
        otherColour = taken;
    }
    using enum ChallengeStage;
    EXPECT_THAT(stagesAfter, ElementsAre(LeftRight, LeftRight, LeftRight, TopBottom, TopBottom, TopBottom,
                                         TopBottom, Over));
}

TEST(PositionsTest, TheSampleDealUsesEachCardOnceAndGivesNoPuzzleAway) {
    std::set<int> cards;
    for (const int face : deal) cards.insert(face % cardCount);
    EXPECT_EQ(cards.size(), deal.size());

    int puzzles = 0;
    for (const auto& file : std::filesystem::directory_iterator(resourcesFolder() / "puzzles")) {
        if (!file.path().filename().string().starts_with("glychallenge")) continue;
        EXPECT_NE(parseChallengeXML(puzzleFile(file.path().filename())).value().cardOrder, deal)
            << file.path();
        ++puzzles;
    }
    EXPECT_GT(puzzles, 0);
}

TEST(PositionsTest, TheFinderAnswersReachWhatTheirRoundsAskFor) {
    EXPECT_TRUE(joinsLeftRight(finderRound1.grid, keyhole.squares));
    EXPECT_TRUE(joinsTopBottom(finderRound2.grid, daydream.squares));
    EXPECT_THAT(chalkboard.squares, IsSupersetOf(Squares{{1, 1}, {1, 4}, {4, 1}, {4, 4}}));
}

}  // namespace
}  // namespace glyphspin::test
