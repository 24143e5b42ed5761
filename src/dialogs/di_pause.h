#pragma once

#include "dialogs/di_chooseID.h"
#include "dialogs/di_resign.h"
#include "dialogs/largeDialog.h"
#include "dialogs/openers.h"
#include "state/gameTypes.h"

namespace glyphspin {

/// The menu that every game screen opens with its pause button.
class PauseDialog : public LargeDialog, public SubPanelOpener, public PlayersDialog::Listener {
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

    /// No control of the menu calls this.
    void showResignDialogue(ResignDialog::Listener& screen);
    void clickedCloseDialogueOnTop() override { toggleButtons(true); }

private:
    template <class SubPanel, class... Args>
    void openSubPanel(Args&&... args) {
        host_.open<SubPanel>(app(), *this, std::forward<Args>(args)...);
        toggleButtons(false);
    }

    void refreshPlayerNamesAndIcons() override { screen_.refreshPlayerNamesAndIcons(); }
    void returnFromIDScreen() override { clickedCloseDialogueOnTop(); }

    void addOnePlayerButtons();
    void addBoardGameButtons();
    void switchSound(ToggleButton& toggle);

    DialogHost& host_;
    Listener& screen_;
};

}  // namespace glyphspin
