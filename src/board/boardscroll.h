#pragma once

#include "platform/picture.h"
#include "state/constants/letterboard.h"

namespace glyphspin {

/// A bar beside the magnified board that shows how far the view has moved along it.
class BoardScroll : public Group {
public:
    BoardScroll(Platform& platform, const constants::letterboard::ScrollBar& bar);

    /// From 0, at the left or the top, to 1.
    void displayPercent(float fraction);

private:
    Box box_;
    Picture* indicator_;
};

}  // namespace glyphspin
