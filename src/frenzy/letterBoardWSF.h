#pragma once

#include "frenzy/frenzyBoardHost.h"
#include "frenzy/straightRun.h"

namespace glyphspin {

/// The board of Word Skelby Frenzy: a word is one straight drag, handed in when the finger lifts.
class LetterBoardWSF : public LetterBoardBase {
public:
    LetterBoardWSF(App& app, BoardHost& host, FrenzyBoardHost& screen, float spacing);

    void resetSameGame() override;

private:
    void touched(const Touch& touch) override;
    void thisLetterTouched(Square square);
    void dragTouchHilite(Square square);
    void finishTouchHilite();
    void setNewDragOutline(const StraightRun& run);

    FrenzyBoardHost& screen_;
    /// The run that was last highlighted.
    StraightRun run_;
    Ref<DisplayObject> dragoutline_;
};

}  // namespace glyphspin
