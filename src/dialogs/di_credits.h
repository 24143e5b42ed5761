/*
 * A credits dialog with two outside links, closed through its opener.
 */
#pragma once

#include "dialogs/largeDialog.h"
#include "dialogs/openers.h"

namespace glyphspin {

class CreditsDialog : public LargeDialog {
public:
    CreditsDialog(App& app, SubPanelOpener& pauseMenu);
};

}  // namespace glyphspin
