#pragma once

#include <optional>
#include <string_view>

#include "frenzy/frenzyPuzzle.h"

namespace glyphspin {

/// Reads a Frenzy puzzle and traces its answers of 3 to 6 letters. None when the file is unreadable.
[[nodiscard]] std::optional<FrenzyPuzzle> parseFrenzyXML(std::string_view text);

/// A trace of the word through touching squares, none of them twice; empty when there is none.
Squares findThisAnswer(std::string_view word, const LetterGrid& letters);

}  // namespace glyphspin
