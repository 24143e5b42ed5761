/*
 * Draws a scroll bar as two pictures, a background and an indicator that slides along the longer
 * side of the box.
 */
#include "board/boardscroll.h"

namespace glyphspin {

BoardScroll::BoardScroll(Platform& platform, const constants::letterboard::ScrollBar& bar)
    : Group(platform), box_(bar.box) {
    add<Picture>(bar.bkg, box_);
    indicator_ = &add<Picture>(bar.indicator, box_);
}

void BoardScroll::displayPercent(float fraction) {
    const float travel = std::max(box_.width, box_.height) - constants::letterboard::buttondim;
    // Between the ends the offset is 2 short: with a travel of 100, 0.5 gives 48, while 1 gives
    // the full 100.
    const float offset = fraction <= 0 ? 0 : fraction >= 1 ? travel : std::floor(travel * fraction) - 2;
    indicator_->setPosition(box_.centre() + (box_.width > box_.height ? Point{offset, 0} : Point{0, offset}));
}

}  // namespace glyphspin
