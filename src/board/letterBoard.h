#pragma once

#include "board/letterBoardiPhone.h"

namespace glyphspin {

/// The big board on a tablet, where the squares of the whole board are large enough to hit. The first touch
/// selects as well as zooms, and no zoom is animated.
class LetterBoard final : public LetterBoardiPhone {
public:
    LetterBoard(App& app, BoardHost& host, ConnectionBoardHost& game, Group& scrollBars,
                const Options& options);

private:
    Gesture touchedWholeBoard(Point onScreen, Square square) override;
    std::optional<Square> releasedOn(const Touch& touch) const override;
    std::optional<Sound> magnifyButtonSound() const override { return std::nullopt; }
};

}  // namespace glyphspin
