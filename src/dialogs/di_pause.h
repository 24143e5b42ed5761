#pragma once

#include "dialogs/largeDialog.h"
#include "state/gameTypes.h"

namespace glyphspin {

class ToggleButton;

/// The menu that every game screen opens with its pause button.
class PauseDialog : public LargeDialog {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void clickedPauseResumeButton() = 0;
        /// The menu starts no exit: the screen removes every dialog as it leaves.
        virtual void clickedHomeFromGameEndDialogue() = 0;
        /// The players dialog has stored its names, avatars and choice of player.
        virtual void refreshPlayerNamesAndIcons() = 0;
        /// A one-player screen hears the first of these, the board game's the second.
        virtual void newPuzzleClickedFromPause() {}
        virtual void clickedNewGameFromPauseScreen() {}
    };

    /// The menu opens its sub-panels through `host`, which is the screen's.
    PauseDialog(App& app, DialogHost& host, Listener& screen, GameMode playMode);

private:
    void addOnePlayerButtons();
    void addBoardGameButtons();
    void switchSound(ToggleButton& toggle);

    DialogHost& host_;
    Listener& screen_;
};

}  // namespace glyphspin
