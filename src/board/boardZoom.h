#pragma once

#include "platform/displayObject.h"
#include "state/grid.h"

namespace glyphspin {

class BoardScroll;

/// Scales and moves the big board behind its window, and shows the scroll indicators while it is magnified.
/// A view is a pair of fractions: 0 shows the left or top edge, 1 the right or bottom one.
class BoardZoom {
public:
    /// The board's parent is its window. The indicators become children of `scrollBars`.
    BoardZoom(DisplayObject& board, Group& scrollBars);

    bool magnified() const { return scrollBars_.visible(); }
    Point view() const { return view_; }
    /// The view in which the point of the screen stays where it is on the whole board.
    Point viewAround(Point onScreen) const;

    /// Each of these takes over from a move that is under way, whose `onEnd` is then never called.
    void showWhole(Millis time);
    void magnify(Point view, Millis time = 0, Action onEnd = {});
    /// Moves the board with a finger that came down while the view was `grabbed`.
    void drag(Point grabbed, const Touch& touch);
    /// Brings about one more row or column into view when the square lies at the edge of the window.
    void adjustMagnifiedBoardIfNearEdge(Square square);

private:
    void move(float scale, Point position, Millis time, Action onEnd);

    DisplayObject& board_;
    Group& scrollBars_;
    Point view_;
    Task move_;
    BoardScroll& horizScrollBar_;
    BoardScroll& vertScrollBar_;
};

}  // namespace glyphspin
