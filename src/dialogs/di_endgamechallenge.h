/*
 * Ends a Challenge with Home, Play Again and Post buttons.
 */
#pragma once

#include "dialogs/endPanel.h"

namespace glyphspin {

class ChallengeEndPanel : public EndPanel {
public:
    ChallengeEndPanel(App& app, Listener& screen, const EndTexts& texts);
};

}  // namespace glyphspin
