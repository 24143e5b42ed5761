#pragma once

#include "dialogs/largeDialog.h"

namespace glyphspin {

class PauseDialog;

/// Lets the players of a board game give it up, which counts it as completed. No control opens it.
class ResignDialog : public LargeDialog {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void clickedNewGameFromGameEnd() = 0;
        virtual void wipeGameInProgress() = 0;
        virtual void clickedHomeFromGameScreen() = 0;
    };

    ResignDialog(App& app, PauseDialog& pauseMenu, Listener& screen);
};

}  // namespace glyphspin
