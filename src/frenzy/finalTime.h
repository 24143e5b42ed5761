#pragma once

#include <vector>

#include "dialogs/di_endgamefrenzy.h"
#include "state/gameRecords.h"

namespace glyphspin {

/// The result of a game of either mode: the clock's time with what is added to it and taken off.
struct FinalTime {
    FinalTime(int elapsedSeconds, const FrenzyRecord& game);

    /// Never below 0.
    int seconds() const;
    /// The sum, row by row. Word Skelby Frenzy has no row for bonus words.
    std::vector<TimeRow> table(GameMode mode) const;

    int elapsed;
    int hints;
    int doubles;
    int bonusWords;
    int gridPct;
};

}  // namespace glyphspin
