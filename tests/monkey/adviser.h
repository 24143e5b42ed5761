#pragma once

#include "state/grid.h"

namespace glyphspin {
class App;
class LetterBoardBase;
}  // namespace glyphspin

namespace glyphspin::test {

/// The squares of a word that brings the game on the board nearer to its end, or none. It cribs from the
/// puzzle's file, and changes nothing.
Squares adviseWord(App& app, const LetterBoardBase& board);

}  // namespace glyphspin::test
