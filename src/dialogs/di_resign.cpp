/*
 * Gives a board game up, for a new game or for home, or closes and hands control back to the pause
 * menu beneath. Giving up removes that menu outright, without its exit, before the screen is told.
 */
#include "dialogs/di_resign.h"

#include "dialogs/di_pause.h"
#include "platform/picture.h"
#include "state/app.h"
#include "state/constants/dialogueSubPanels.h"

namespace glyphspin {

using namespace constants::dialogue;

ResignDialog::ResignDialog(App& app, PauseDialog& pauseMenu, Listener& screen)
    : LargeDialog(app, "resign", {}) {
    // Copied into both actions, because this local is gone once the constructor returns.
    const auto giveUp = [&app, &pauseMenu] {
        app.contentMgr.incrementMPGameCompleted();
        pauseMenu.remove();
    };
    dialogue().add<Picture>(resignbkggfx, resignbkgpt);
    addExitButton("newgameBtn", resignnewgamebtngfx, resignnewgamebtnpt, [giveUp, &screen] {
        giveUp();
        screen.clickedNewGameFromGameEnd();
    });
    addButton("homeBtn", resignhomebtngfx, resignhomebtnpt, [this, giveUp, &screen] {
        giveUp();
        screen.wipeGameInProgress();
        screen.clickedHomeFromGameScreen();
        remove();
    });
    addExitButton("closeBtn", closebtngfx, resignclosebtnpt,
                  [&pauseMenu] { pauseMenu.clickedCloseDialogueOnTop(); });
}

}  // namespace glyphspin
