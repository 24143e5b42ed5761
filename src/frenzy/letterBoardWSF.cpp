/*
 * Turns a finger's drag into a word: a press starts a run of one square, each move snaps the run
 * to a straight line, and the lift submits it. run_ and dragoutline_ are replaced together in
 * setNewDragOutline. The outline also shows that a drag is under way, and without one a lift does
 * nothing.
 */
#include "frenzy/letterBoardWSF.h"

#include "frenzy/wordOutlineWSF.h"
#include "state/app.h"

namespace glyphspin {
namespace {

/// No drag begins this close to the right or the bottom edge.
constexpr float deadEdge = 5;
/// The tick of a press comes on the second frame after it.
constexpr Millis tickDelay = 25;

}  // namespace

LetterBoardWSF::LetterBoardWSF(App& app, BoardHost& host, FrenzyBoardHost& screen, float spacing)
    : LetterBoardBase(app, host, frenzyBoardLayout(spacing)), screen_(screen) {
    setTouchArea({0, 0, gridBox().width - deadEdge, gridBox().height - deadEdge});
}

void LetterBoardWSF::resetSameGame() {
    LetterBoardBase::resetSameGame();
    dragoutline_.remove();
}

void LetterBoardWSF::touched(const Touch& touch) {
    // Handled before the square is looked up, so a lift outside the squares still finishes the
    // run.
    if (touch.phase == TouchPhase::Ended) return finishTouchHilite();
    const std::optional<Square> square = squareUnder(touch.point);
    if (!square || touch.phase == TouchPhase::Cancelled) return;
    if (touch.phase == TouchPhase::Began) return thisLetterTouched(*square);
    dragTouchHilite(*square);
}

void LetterBoardWSF::thisLetterTouched(Square square) {
    host().killTimedDialoguesShowing();
    setNewDragOutline({square});
    after(tickDelay, [this] { app().sounds.play(Sound::tick_light); });
}

void LetterBoardWSF::dragTouchHilite(Square square) {
    const StraightRun run = straightRunToward(layout().grid, run_.start, square);
    // Squares are compared, not runs, because two runs of length 1 may differ in direction and
    // still look the same. An unchanged outline is left alone.
    if (run.squares() != run_.squares()) setNewDragOutline(run);
    screen_.instantJumpToPage(run.length);
}

void LetterBoardWSF::finishTouchHilite() {
    if (!dragoutline_) return;
    dragoutline_.remove();
    // A run of one square is a tap, which clears the word display and submits nothing. run_ is
    // still valid here, as only its outline was removed.
    if (run_.length == 1) {
        host().wipeLettersInWordDisplay();
        return app().sounds.play(Sound::hollowthonk);
    }
    const PlacedWord traced{letters().wordOn(run_.squares()), run_.squares()};
    app().GBL.lastWord = traced.word;
    destroyHintBlinkSet();
    if (screen_.submitWord(traced).accepted()) screen_.instantJumpToPage(run_.length);
}

void LetterBoardWSF::setNewDragOutline(const StraightRun& run) {
    run_ = run;
    // The old outline goes before the reference is overwritten, or it would stay on the board.
    dragoutline_.remove();
    dragoutline_ = add<WordOutlineWSF>(*this, run);
    host().newLettersForWordDisplay(letters().wordOn(run.squares()));
}

}  // namespace glyphspin
