#pragma once

#include <optional>

#include "finder/xml_finder.h"
#include "puzzlegen/workshop.h"

namespace glyphspin::puzzlegen {

/// A round's grid with the words on it, as its answers in the same order and still without clues.
/// Round 1 takes four words. None when the search gives up.
std::optional<FinderRoundData> layOutFinderRound(const Workshop& workshop, FinderRound round,
                                                 const Words& words, Random& random);

/// Whether a round that a file holds might still come from `layOutFinderRound` with its answers: they run the
/// ways that a round's answers run, each along its squares from its first edge or corner to its last, every
/// trace of one meets its rule, and no line spells a word that must not stand on a grid.
bool isSoundFinderRound(const Workshop& workshop, FinderRound round, const FinderRoundData& data);

}  // namespace glyphspin::puzzlegen
