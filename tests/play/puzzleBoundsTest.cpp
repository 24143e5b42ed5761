/*
 * Swaps an oversized puzzle text in for the puzzle due next and checks that entering the mode ends
 * in an alert rather than a board. Each text starts from a good puzzle in which Damage replaces
 * one passage by a far longer one, so its size is what sets it apart. The file has to be in the
 * documents folder before the mode is entered.
 */
#include <gmock/gmock.h>

#include "finder/samplePuzzle.h"
#include "play/bigBoardGame.h"
#include "state/sceneNames.h"
#include "support/damage.h"
#include "support/frenzySample.h"

namespace glyphspin::test {
namespace {

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

/// Puzzles far past the readers' bounds, of the kind that would otherwise stall the game.
std::string finderOf20000Answers() {
    const std::string_view planet = R"(<r1_answer a="PLANET" d="LR" p="1,2,3,4,5,6" c="Mars, for one"/>)";
    return Damage{"20,000 answers", planet, repeated(planet, 20'000)}.doneTo(std::string(sample::finderXml));
}

std::string frenzyOf10000AnswersNotInTheGrid() {
    const std::string_view list = "KERNEL,SERIES,SHOULD,SQUASH";
    std::string absent = repeated("XYZZYX,", 10'000);
    // Repeating leaves a comma at the end, which would stand for one more, empty, answer.
    absent.pop_back();
    return Damage{"10,000 answers not in the grid", list, absent}.doneTo(frenzySample);
}

std::string challengeOfTooManyAnswers(const BigBoardGame& game) {
    const std::string shipped = game.platform.resources.read("puzzles/glychallenge120101.xml").text.value();
    const std::size_t start = shipped.find("<Answer ");
    // The + 1 takes in the closing '>', so a whole tag is repeated.
    const std::string answer = shipped.substr(start, shipped.find('>', start) + 1 - start);
    // Even if the replaced answer were the only one in the file, the result would be one past the
    // limit.
    return Damage{"too many answers", answer, repeated(answer, mostChallengeAnswers + 1)}.doneTo(shipped);
}

TEST(PuzzleBounds, APuzzlePastThemInTheDataFolderEndsTheVisitAtOnce) {
    for (const GameMode mode : {GameMode::Finder, GameMode::Frenzy, GameMode::Wsf, GameMode::Challenge}) {
        SCOPED_TRACE(textOf(mode));
        BigBoardGame game;
        const PuzzleFile next = game.app().contentMgr.returnNextPuzzleData(mode, GameSubtype::Essential).file;
        const std::string text = mode == GameMode::Finder      ? finderOf20000Answers()
                                 : mode == GameMode::Challenge ? challengeOfTooManyAnswers(game)
                                                               : frenzyOf10000AnswersNotInTheGrid();
        // Only the bare file name is kept, so the text takes the place of the puzzle that is due
        // next.
        ASSERT_TRUE(
            game.platform.documents.replace(std::filesystem::path(next.filename).filename().string(), text));

        game.enter(mode);
        // Nothing is waited for here: the alert must be up by the time enter returns.
        ASSERT_TRUE(game.peek().alert);
        EXPECT_EQ(game.peek().alert->title, "LOADING PROBLEM");
        game.platform.alerts().choose(1);
        game.waitForScene(scene::landingscreen);
        EXPECT_FALSE(game.app().saveObject.returnIfSavedGame(mode, GameSubtype::Essential));
    }
}

}  // namespace
}  // namespace glyphspin::test
