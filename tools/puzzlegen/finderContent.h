#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/gameTypes.h"
#include "wordlists/wordLists.h"

namespace glyphspin::puzzlegen {

struct Workshop;

/// One line of a file in content/finder: a clue and the answers it stands for.
struct FinderClue {
    wordlists::Words answers;
    std::string text;

    friend bool operator==(const FinderClue&, const FinderClue&) = default;
};

/// A Finder puzzle as its setter wrote it, before it has grids.
struct FinderDraft {
    std::array<FinderClue, 4> round1;
    FinderClue round2;
    FinderClue round3;

    wordlists::Words round1Answers() const;
    /// One for each answer in round 1, and one for all of them in the others.
    std::vector<FinderClue> cluesOf(FinderRound round) const;
};

/// The puzzles of a content file. Throws std::runtime_error, quoting the line, when one breaks a rule of
/// content/finder/README.md.
std::vector<FinderDraft> readFinderDrafts(const Workshop& workshop, std::string_view name);

}  // namespace glyphspin::puzzlegen
