#pragma once

#include <string_view>

#include "state/constants/scorepanel.h"
#include "state/gameTypes.h"

namespace glyphspin {

/// What sets one full score panel apart from another.
struct ScorePanelLook {
    std::string_view title;
    constants::scorepanel::PanelText text;
    /// The player's id and "_0001.png" are appended, or "_0002.png" for the highlight.
    std::string_view bkggfx = constants::scorepanel::bkggfx;
    Box bkgpoint = constants::scorepanel::bkgpoint;
    Box iconpoint = constants::scorepanel::iconpoint;
    Color nameColor = white;
    /// In characters. A longer name is cut.
    std::size_t longestName = 12;
    std::string_view winnerTitle = "WINNER!";
};

ScorePanelLook scorePanelLook(GameMode mode, bool isIPhone);

}  // namespace glyphspin
