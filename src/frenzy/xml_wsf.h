#pragma once

#include <optional>
#include <string_view>

#include "frenzy/frenzyPuzzle.h"

namespace glyphspin {

/// Reads a Word Skelby Frenzy puzzle and places its answers, as far as the first one that lies on no straight
/// line. None when the file is unreadable.
[[nodiscard]] std::optional<FrenzyPuzzle> parseSkelbyFrenzyXML(std::string_view text);

/// The squares of the word along a row, else a column, else a diagonal; empty when it lies on none.
Squares findStraightAnswer(std::string_view word, const LetterGrid& letters);

}  // namespace glyphspin
