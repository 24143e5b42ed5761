#pragma once

#include "dialogs/largeDialog.h"

namespace glyphspin {

/// Invites the player to rate the game in its store. No control opens it.
class RateGameDialog : public LargeDialog {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        /// The panel is closing, and the player has asked not to see it again.
        virtual void swapQVMBarForRateGame() = 0;
        /// The panel has left the screen.
        virtual void setBarsActive() = 0;
    };

    RateGameDialog(App& app, Listener& landing);

private:
    void offerStore();
    void exited() override { landing_.setBarsActive(); }

    Listener& landing_;
};

}  // namespace glyphspin
