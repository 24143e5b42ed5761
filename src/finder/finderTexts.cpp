/*
 * Builds the strings that a Finder round shows: its title, its instructions or clue, the banner of
 * a hint and the closing words of its end panel. The functions keep no state and work from the
 * puzzle, slot or game record that they are given. Rounds 1 and 3 each have wording of their own,
 * while round 2 shares the numbered title with round 1 and the clue lookup with round 3.
 */
#include "finder/finderTexts.h"

#include <fmt/core.h>

#include "state/textUtils.h"

namespace glyphspin {

std::string roundTitle(FinderRound round) {
    return round == FinderRound::R3 ? "FINAL ROUND" : fmt::format("ROUND #{}", numberOf(round));
}

std::string roundInfo(const FinderPuzzle& puzzle, FinderRound round) {
    if (round != FinderRound::R1) return puzzle[round].clue;
    return "Find answers to four clues.\nThese answers weave through the letter grid.";
}

BannerMessage hintBanner(const AnswerSlot& slot) {
    // The labels are looked up by direction, so they must stay in the order of `AnswerDirection`.
    constexpr EnumArray<AnswerDirection, const char*> directions{
        "Left-Right Hint", "Right-Left Hint", "Top-Bottom Hint", "Bottom-Top Hint", "4 Corner Hint"};
    std::string spaced;
    // A space follows every letter, so "CAT" becomes "C A T " with one space left at the end.
    for (const char letter : slot.shown()) spaced += {letter, ' '};
    return {BannerKind::Hint, 20000, directions[slot.answer.direction], spaced};
}

EndTexts roundEndTexts(const FinderRecord& game, FinderRound round, int seconds) {
    const FinderSummary summary = game.returnSummaryData();
    const std::string points = addCommas(summary.roundPoints[round]);
    const std::string time = secondsToTime(seconds);
    if (round == FinderRound::R1) {
        return {
            "ROUND COMPLETE. WELL DONE!",
            fmt::format("You completed this round in {} and\nscored {} Points in the round.", time, points)};
    }
    if (round == FinderRound::R2) {
        return {"SECOND ROUND COMPLETE!",
                fmt::format("You completed this round in {} and scored {} Points. The value of each letter "
                            "will be doubled in the next (final) round.",
                            time, points)};
    }
    return {"YOU FOUND THEM ALL!",
            fmt::format("You scored {} in the final round\nfor a total of {} Points for the\nthree rounds. "
                        "Nicely done!",
                        points, addCommas(summary.total))};
}

}  // namespace glyphspin
