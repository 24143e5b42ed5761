/*
 * Turns touches into a trace of squares. A touch that begins presses a square and its end releases
 * it, which either appends the square through `addSquare` or shows why it cannot follow. Pressing
 * the last square takes it back at once, with no wait for the release. Each change of the trace
 * redraws the outline and the strip before the hook for heirs runs.
 */
#include "board/tracingBoard.h"

#include "board/trace.h"
#include "board/wordOutline.h"
#include "state/app.h"

namespace glyphspin {
namespace {

/// A finger that has moved less than this still means the square it came down on.
constexpr float forgivenSlip = 24;

}  // namespace

void TracingBoard::playerClickedClear(const std::string& word) {
    if (trace_.empty()) return;
    // Called without a word, this empties the dictionary word. With nothing traced it is not
    // reached, and the old word stays.
    app().GBL.lastWord = word;
    dropTrace();
    traceCleared();
}

void TracingBoard::resetSameGame() {
    LetterBoardBase::resetSameGame();
    dropTrace();
}

void TracingBoard::touched(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        dropPress();
        if (const auto square = squareUnder(touch.point)) thisLetterTouched(*square);
    } else if (touch.phase == TouchPhase::Ended && pressed_) {
        // Ending on the pressed square counts however far the finger went. Ending on another
        // counts only below 24 units from the start, and is then taken as the pressed square.
        if (squareUnder(touch.point) == pressed_ ||
            returnPointDistance(touch.start, touch.point) < forgivenSlip)
            return finishLetterTouch(pressed_);
        dropPress();
        app().sounds.play(Sound::thwack2);
    }
}

void TracingBoard::thisLetterTouched(Square square) {
    dropPress();
    host().killTimedDialoguesShowing();
    if (!acceptsPress(square)) return;
    // `pressed_` is empty here and stays so on this path; otherwise the end of the same touch
    // would go on to try the square again.
    if (!trace_.empty() && trace_.back() == square) {
        app().sounds.play(Sound::dink1);
        return eraseLastSquareInArray();
    }
    app().sounds.play(Sound::tick_light);
    pressed_ = square;
}

void TracingBoard::finishLetterTouch(std::optional<Square> square) {
    // The press is used up before any check, so a release that is turned down leaves nothing
    // waiting.
    const std::optional<Square> pressed = std::exchange(pressed_, std::nullopt);
    if (!pressed || square != pressed || !acceptsRelease(*pressed)) return;
    const std::optional<TraceFault> fault = faultOfAdding(trace_, *pressed);
    if (!fault) return addSquare(*pressed);

    app().sounds.play(Sound::baddink);
    showRedX(*pressed);
    // Touching is tested first, so a square traced earlier that is also away from the last one
    // gets this message.
    if (fault == TraceFault::NotTouchingLast) {
        host().mustTouchLastDialogue();
    } else {
        host().notSameWordDialogue();
    }
}

void TracingBoard::dropTrace() {
    trace_.clear();
    curroutline_.remove();
    dropPress();
    destroyHintBlinkSet();
}

PlayerId TracingBoard::tracingPlayer() const {
    return app().GBL.currPlayer;
}

void TracingBoard::addSquare(Square square) {
    if (trace_.empty()) destroyHintBlinkSet();
    trace_.push_back(square);
    app().sounds.play(Sound::thump2);
    showTrace();
    squareAdded(square);
}

void TracingBoard::eraseLastSquareInArray() {
    trace_.pop_back();
    if (trace_.empty()) {
        dropTrace();
        host().wipeLettersInWordDisplay();
        app().GBL.lastWord.clear();
    } else {
        showTrace();
    }
    squareTakenBack();
}

void TracingBoard::showTrace() {
    curroutline_.remove();
    curroutline_ = add<WordOutline>(*this, trace_, tracingPlayer());
    host().newLettersForWordDisplay(tracedWord());
    // A first square leaves the previous word available for lookup; the second replaces it.
    if (trace_.size() >= 2) app().GBL.lastWord = tracedWord();
}

}  // namespace glyphspin
