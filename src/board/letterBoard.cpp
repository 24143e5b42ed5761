/*
 * Adapts the zooming board through hooks that its base class calls while handling a touch: one
 * settles what a first touch on the whole board becomes, another which square a lifted finger
 * means. Tracing, checking and scoring stay in the base class.
 */
#include "board/letterBoard.h"

namespace glyphspin {
namespace {

/// A finger that has moved less than this still means the square it came down on.
constexpr float forgivenSlip = 20;

LetterBoard::Options withoutAnimation(LetterBoard::Options options) {
    options.zoomTime = 0;
    return options;
}

}  // namespace

LetterBoard::LetterBoard(App& app, BoardHost& host, ConnectionBoardHost& game, Group& scrollBars,
                         const Options& options)
    : LetterBoardiPhone(app, host, game, scrollBars, withoutAnimation(options)) {}

LetterBoard::Gesture LetterBoard::touchedWholeBoard(Point onScreen, Square square) {
    // Without zooming, the touch waits and the base class presses the letter when the finger
    // lifts.
    if (!magnifyOK()) return Gesture::Waiting;
    // The zoom comes first, because a square added to the trace adjusts the magnified view.
    zoom().magnify(zoom().viewAround(onScreen));
    thisLetterTouched(square);
    return Gesture::Pressed;
}

// A slip of 19 keeps the pressed square; from 20 on, the square under the finger counts.
std::optional<Square> LetterBoard::releasedOn(const Touch& touch) const {
    return returnPointDistance(touch.start, touch.point) < forgivenSlip ? pressed()
                                                                        : squareUnder(touch.point);
}

}  // namespace glyphspin
