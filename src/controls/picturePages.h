#pragma once

#include <string>
#include <vector>

#include "controls/swipePager.h"
#include "state/constants/dialoguePages.h"

namespace glyphspin {

/// Adds a pager of one picture to a page, in a holder that is masked to its window.
SwipePager& addPicturePages(App& app, Group& parent, const constants::dialogue::PagePositions& positions,
                            const std::vector<std::string>& pictures);

}  // namespace glyphspin
