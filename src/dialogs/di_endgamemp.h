/*
 * Ends a board game and invites posting the winning word.
 */
#pragma once

#include "dialogs/endPanel.h"

namespace glyphspin {

class BoardGameEndPanel : public EndPanel {
public:
    BoardGameEndPanel(App& app, Listener& screen, const EndTexts& texts);
};

}  // namespace glyphspin
