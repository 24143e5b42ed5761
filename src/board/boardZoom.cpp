/*
 * Switches the board between half scale, where all of it shows, and full scale, where the view
 * picks the part in the window. Dragging and edge nudging only work out a new view and hand it to
 * `magnify`, which clamps it, sets the indicators and passes the position to `move`.
 */
#include "board/boardZoom.h"

#include "board/boardscroll.h"

namespace glyphspin {
namespace {

namespace letterboard = constants::letterboard;

constexpr float wholeScale = 0.5F;
constexpr float squaresInView = 8;
/// How far the magnified board can move.
constexpr float travel = letterboard::stagepospt.width;

/// `line` is a row or a column, and `fraction` the view along it.
float nudged(float fraction, int line) {
    constexpr float margin = 0.7F;
    constexpr float nudge = 0.13F;
    const float first = 1 + squaresInView * fraction;
    const float last = first + squaresInView - 1;
    if (line - first < margin) return fraction - nudge;
    if (last - line < margin) return fraction + nudge;
    return fraction;
}

}  // namespace

BoardZoom::BoardZoom(DisplayObject& board, Group& scrollBars)
    : board_(board),
      scrollBars_(scrollBars),
      horizScrollBar_(scrollBars.add<BoardScroll>(letterboard::horizontalbar)),
      vertScrollBar_(scrollBars.add<BoardScroll>(letterboard::verticalbar)) {
    showWhole(0);
}

Point BoardZoom::viewAround(Point onScreen) const {
    // At half scale a window point p shows board point 2p. Moving the full-size board by -p puts
    // 2p back at p, so the view is p / travel.
    return board_.parent()->toLocal(onScreen) * (1 / travel);
}

void BoardZoom::showWhole(Millis time) {
    view_ = {};
    scrollBars_.setVisible(false);
    move(wholeScale, {}, time, {});
}

void BoardZoom::magnify(Point view, Millis time, Action onEnd) {
    scrollBars_.setVisible(true);
    view_ = {std::clamp(view.x, 0.0F, 1.0F), std::clamp(view.y, 0.0F, 1.0F)};
    horizScrollBar_.displayPercent(view_.x);
    vertScrollBar_.displayPercent(view_.y);
    // Whole units keep the letters sharp.
    move(1, {-std::round(view_.x * travel), -std::round(view_.y * travel)}, time, std::move(onEnd));
}

void BoardZoom::drag(Point grabbed, const Touch& touch) {
    magnify(grabbed - (viewAround(touch.point) - viewAround(touch.start)));
}

void BoardZoom::adjustMagnifiedBoardIfNearEdge(Square square) {
    const Point view{nudged(view_.x, square.col), nudged(view_.y, square.row)};
    if (magnified() && view != view_) magnify(view);
}

void BoardZoom::move(float scale, Point position, Millis time, Action onEnd) {
    // Comes first in both cases, or a tween still running would go on moving the board after an
    // immediate placement.
    move_.cancel();
    if (time > 0) {
        move_ =
            board_.tween({.time = time, .x = position.x, .y = position.y, .scale = scale}, std::move(onEnd));
        return;
    }
    board_.setScale(scale);
    board_.setPosition(position);
    if (onEnd) onEnd();
}

}  // namespace glyphspin
