#pragma once

#include <optional>

#include "finder/xml_finder.h"
#include "puzzlegen/workshop.h"

namespace glyphspin::puzzlegen {

/// A round's grid with the words on it, as its answers in the same order and still without clues.
/// Round 1 takes four words. None when the search gives up.
std::optional<FinderRoundData> layOutFinderRound(const Workshop& workshop, FinderRound round,
                                                 const Words& words, Random& random);

}  // namespace glyphspin::puzzlegen
