#pragma once

#include "board/tracingBoard.h"
#include "frenzy/frenzyBoardHost.h"

namespace glyphspin {

/// The Frenzy board: a word weaves through it tap by tap, and is handed in with the Enter button.
class LetterBoardFrenzy : public TracingBoard {
public:
    LetterBoardFrenzy(App& app, BoardHost& host, FrenzyBoardHost& screen, float spacing);

    void playerClickedEnter();

private:
    void squareAdded(Square square) override;
    void squareTakenBack() override;
    void turnToTracedLength();

    FrenzyBoardHost& screen_;
};

}  // namespace glyphspin
