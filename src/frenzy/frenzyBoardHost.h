#pragma once

#include "board/letterBoardBase.h"
#include "frenzy/frenzyRules.h"

namespace glyphspin {

/// What the two Frenzy boards ask of their screen, besides what every board does.
class FrenzyBoardHost {
public:
    /// Turn to the slots for a word of this many letters, sliding or at once.
    virtual void jumpToPage(int letters) = 0;
    virtual void instantJumpToPage(int letters) = 0;
    /// Checks the letters, and records them or tells the player why not.
    virtual WordCheck submitWord(const PlacedWord& traced) = 0;

protected:
    ~FrenzyBoardHost() = default;
};

constexpr BoardLayout frenzyBoardLayout(float spacing) {
    return {frenzyGrid, frenzyCardGrid, spacing, constants::letterboard::frenzycarddealinfo};
}

}  // namespace glyphspin
