/*
 * Hands the traced word to the screen on Enter, and keeps the word list on the page for the
 * trace's length while squares are added or taken back.
 */
#include "frenzy/letterBoardFrenzy.h"

namespace glyphspin {

LetterBoardFrenzy::LetterBoardFrenzy(App& app, BoardHost& host, FrenzyBoardHost& screen, float spacing)
    : TracingBoard(app, host, frenzyBoardLayout(spacing)), screen_(screen) {}

void LetterBoardFrenzy::playerClickedEnter() {
    if (trace().empty()) return;
    // Copied before dropTrace, since the squares are still needed for the submission and the
    // posted picture.
    const PlacedWord traced{tracedWord(), trace()};
    dropTrace();
    const WordCheck check = screen_.submitWord(traced);
    if (check.accepted()) keepForPostingIfLongest({check.word, traced.squares}, tracingPlayer());
    if (check.verdict == Verdict::NotAWord) turnToTracedLength();
}

void LetterBoardFrenzy::squareAdded(Square /*square*/) {
    turnToTracedLength();
}

void LetterBoardFrenzy::squareTakenBack() {
    // Taking back the last square leaves the page as it is.
    if (!trace().empty()) turnToTracedLength();
}

void LetterBoardFrenzy::turnToTracedLength() {
    screen_.jumpToPage(static_cast<int>(trace().size()));
}

}  // namespace glyphspin
