#pragma once

#include "controls/radiobtn.h"
#include "dialogs/largeDialog.h"

namespace glyphspin {

/// Asks, before a timed board game is dealt, how many minutes every clock holds.
class MinutesDialog : public LargeDialog {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        /// The choice is already stored.
        virtual void clickedChangeTimeFromTimeChooser(int minutes) = 0;
        virtual void clickedBeginTimedGameFromChooser() = 0;
    };

    MinutesDialog(App& app, Listener& screen);

private:
    RadioGroup choices_;
};

}  // namespace glyphspin
