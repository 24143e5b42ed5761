#pragma once

#include <optional>

#include "board/xml.h"

namespace glyphspin::puzzlegen {

struct Workshop;

/// The faces of the card file in the puzzles folder, if it holds a readable one.
std::optional<CardFaces> readCardFaces(const Workshop& workshop);

}  // namespace glyphspin::puzzlegen
