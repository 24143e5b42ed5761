#pragma once

#include <optional>
#include <string>

#include "board/letterBoardBase.h"

namespace glyphspin {

/// A board on which a word is traced tap by tap. It keeps the trace, its outline, the screen's strip of
/// letters and the word for the dictionary lookup in step; what the trace is good for is up to its heirs.
class TracingBoard : public LetterBoardBase {
public:
    const Squares& trace() const { return trace_; }
    std::string tracedWord() const { return letters().wordOn(trace_); }

    void playerClickedClear(const std::string& word = {}) override;
    void resetSameGame() override;

protected:
    using LetterBoardBase::LetterBoardBase;

    /// Presses as the touch begins and releases as it ends, forgiving a small slip on to another square.
    void touched(const Touch& touch) override;

    /// A press. On the last square of the trace it takes that square back.
    void thisLetterTouched(Square square);
    /// A release. It adds the square if that is the one that was pressed, and the rules allow it.
    void finishLetterTouch(std::optional<Square> square);
    /// The square whose press waits for its release.
    std::optional<Square> pressed() const { return pressed_; }
    /// Forgets that press.
    void dropPress() { pressed_.reset(); }
    /// Empties the trace and ends the hint. The strip is left as it is.
    void dropTrace();

    /// Whose colour the trace has.
    virtual PlayerId tracingPlayer() const;
    /// These two may turn a square down, at the press and at the release; they then tell the player why.
    virtual bool acceptsPress(Square /*square*/) { return true; }
    virtual bool acceptsRelease(Square /*square*/) { return true; }
    /// Each is called last, when the board and the strip already show the change.
    virtual void squareAdded(Square /*square*/) {}
    virtual void squareTakenBack() {}
    virtual void traceCleared() {}

private:
    void addSquare(Square square);
    void eraseLastSquareInArray();
    void showTrace();

    Squares trace_;
    std::optional<Square> pressed_;
    Ref<DisplayObject> curroutline_;
};

}  // namespace glyphspin
