/*
 * Checks a traced path against the round's answers each time that it gains a square. The slots
 * judge the trace, with the dictionary lent to them as a callback, and the verdict either turns it
 * into a found word or leads to a sound and a banner. The slots are read-only here: the screen
 * fills them after the board has laid its chips.
 */
#include "finder/letterBoardFinder.h"

#include "finder/finderLayout.h"
#include "state/app.h"

namespace glyphspin {

LetterBoardFinder::LetterBoardFinder(App& app, BoardHost& host, FinderBoardHost& screen,
                                     const AnswerSlots& slots, const FinderLayout& layout)
    : TracingBoard(app, host,
                   {slots.letters().grid, finderCardGrid(slots.round()), layout.places().letterspacing,
                    constants::letterboard::findercarddealinfo}),
      screen_(screen),
      slots_(slots) {
    setPosition(layout.places().finderstagepos);
    makeNewCardSet(slots.letters());
}

bool LetterBoardFinder::acceptsRelease(Square /*square*/) {
    const int longest = slots_.longestAnswerThisRound();
    // With a longest answer of 7 letters, a trace of 6 passes and a trace of 7 is refused with a
    // banner.
    if (std::ssize(trace()) < longest) return true;
    app().sounds.play(Sound::badoboe);
    screen_.answerTooLongDialogue(longest);
    return false;
}

void LetterBoardFinder::squareAdded(Square /*square*/) {
    const TraceVerdict verdict = slots_.checkIfAnswer(
        trace(), [this](const std::string& word) { return app().dictionary.inDictionary(word); });
    switch (verdict.kind) {
        // Most traces are still incomplete, so this verdict is silent. None of the refusals below
        // drops the trace either, which leaves the player free to alter it.
        case TraceVerdict::Kind::NoAnswer: return;
        case TraceVerdict::Kind::Accepted: return handleWordJustMade({verdict.word, trace()});
        case TraceVerdict::Kind::AlreadyFound:
            app().sounds.play(Sound::baddink);
            return screen_.alreadyAnsweredDialogue(tracedWord());
        case TraceVerdict::Kind::MissesEdges:
            return refuseDirection("This Answer doesn't touch both grid edges. Try again!", "EDGE TO EDGE?");
        case TraceVerdict::Kind::MissesCorners:
            return refuseDirection("Answer doesn't use all four corner letters.", "FOUR CORNERS?");
    }
}

// The screen is told last, as it may end the round at once and expects the chips to be down and
// the trace gone by then.
void LetterBoardFinder::handleWordJustMade(const PlacedWord& made) {
    placeChips(made.squares, tracingPlayer());
    keepForPosting(made, tracingPlayer());
    dropTrace();
    app().GBL.lastWord = made.word;
    screen_.thisClueAnswered(made);
}

void LetterBoardFinder::refuseDirection(std::string_view message, std::string_view title) {
    app().sounds.play(Sound::badoboe);
    screen_.notTouchEndsDialogue(message, title);
}

}  // namespace glyphspin
