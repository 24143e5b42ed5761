#pragma once

#include "platform/shapes.h"
#include "state/constants/screen.h"

namespace glyphspin {

/// Lays the black bars over all that the screen holds so far.
inline void addTopBottomBlackBoxes(Group& screen, bool tall) {
    screen.add<Rect>(tall ? constants::topblackbox_ip5 : constants::topblackbox, black);
    screen.add<Rect>(tall ? constants::bottomblackbox_ip5 : constants::bottomblackbox, black);
}

}  // namespace glyphspin
