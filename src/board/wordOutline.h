#pragma once

#include "platform/displayObject.h"
#include "state/gameTypes.h"

namespace glyphspin {

class LetterBoardBase;

/// A ring on every square of a trace and a link between each and the next, in a player's colour.
class WordOutline : public Group {
public:
    WordOutline(Platform& platform, const LetterBoardBase& board, const Squares& trace, PlayerId player);
};

}  // namespace glyphspin
