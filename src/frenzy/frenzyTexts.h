#pragma once

#include <array>
#include <string>
#include <string_view>

#include "frenzy/finalTime.h"
#include "frenzy/frenzyRules.h"

namespace glyphspin {

/// What the text above the board is about.
enum class Info { Opening, Again, Pct, Hint, Double, LongBonus, Final };

std::string infoText(Info info, const FrenzyPuzzle& puzzle, const FrenzyRecord& game);

/// What is said of an accepted word.
struct Praise {
    /// The strip shows one of these, above the body.
    std::array<std::string, 3> titles;
    std::string body;
    Info info;
};

Praise praiseFor(const WordCheck& made, GameMode mode, std::string_view playerName);

/// The title and the body of the end panel.
EndTexts endTexts(const FinalTime& time, const FrenzyPuzzle& puzzle, const FrenzyRecord& game);

/// What the strip says under "YOU COMPLETED THE PUZZLE!".
std::string closingLine(const FinalTime& time);

}  // namespace glyphspin
