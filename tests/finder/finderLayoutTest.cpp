/*
 * Lays out the clues and answers of the puzzles in the resources folder and checks that they fit.
 * For each round, the answer panels are built from its slots, and the round's own clue is set in
 * both the tall and the normal layout. The measures come from the finished screen parts, so a new
 * puzzle with too long a text fails here.
 */
#include <gmock/gmock.h>

#include "dialogs/dialogText.h"
#include "finder/finderAnswerGroupiPhone.h"
#include "finder/finderLayout.h"
#include "finder/finderTexts.h"
#include "platform/label.h"
#include "state/app.h"
#include "state/wrappedText.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

std::vector<FinderPuzzle> everyShippedPuzzle() {
    std::vector<FinderPuzzle> puzzles;
    for (const auto& file : std::filesystem::directory_iterator(resourcesFolder() / "puzzles")) {
        const std::string name = file.path().filename();
        if (name.starts_with("glyfinder") || name.starts_with("glyfm"))
            puzzles.push_back(parseFinderXML(readFile(file).text.value()).value());
    }
    return puzzles;
}

void expectPanelFits(AppHarness& game, const AnswerSlots& slots, int number) {
    SCOPED_TRACE(slots[number].answer.word);
    const auto& panel = game.screen().add<AnswerPanel>(game.app(), slots, number);
    for (const WrappedText* clue : panel.childrenOf<WrappedText>()) {
        // A clue's children are its lines, and two is the limit.
        EXPECT_LE(clue->children().size(), 2U) << clue->text();
        EXPECT_LE(clue->bounds().width, constants::finder::cluetextpointr1.box.width) << clue->text();
    }
    for (const Group* part : panel.childrenOf<Group>())
        EXPECT_EQ(part->scale(), 1) << "The tiles had to shrink";
}

void expectRoundClueFits(AppHarness& game, const std::string& clue, const FinderLayout& layout) {
    const auto& place = layout.places().cluetextpoint;
    auto& holder = game.screen().add<Group>();
    addParagraph(holder, clue, game.app().Constants.Frutiger67BC, place);
    const Label* line = holder.childrenOf<WrappedText>().at(0)->childrenOf<Label>().at(0);
    // The text may shrink to 85 percent of its intended size: a clue set at 20 may go down to 17.
    EXPECT_GE(line->style().size, place.fontsize * 0.85F) << clue;
}

TEST(FinderLayout, EveryShippedClueAndAnswerFitsItsPlace) {
    AppHarness game;
    const std::vector<FinderPuzzle> puzzles = everyShippedPuzzle();
    // With no puzzles found, the loop below would pass without checking anything.
    ASSERT_FALSE(puzzles.empty());
    for (const FinderPuzzle& puzzle : puzzles) {
        for (const FinderRound round : allFinderRounds) {
            const AnswerSlots slots(puzzle, round);
            for (int number = 1; number <= slots.count(); ++number) expectPanelFits(game, slots, number);
            for (const bool tall : {false, true})
                expectRoundClueFits(game, roundInfo(puzzle, round), {round, tall});
        }
        // Clears the screen after each puzzle, so the panels do not pile up over the whole run.
        game.screen().removeChildren();
        game.runFrame();
    }
    EXPECT_THAT(game.peek().problems, testing::IsEmpty());
}

}  // namespace
}  // namespace glyphspin::test
