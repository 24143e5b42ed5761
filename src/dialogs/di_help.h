#pragma once

#include "dialogs/largeDialog.h"

namespace glyphspin {

/// The rules of the mode being played, on pages to swipe through.
class HelpDialog : public LargeDialog {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void clickedPauseResumeButton() = 0;
    };

    HelpDialog(App& app, Listener& screen);
};

}  // namespace glyphspin
