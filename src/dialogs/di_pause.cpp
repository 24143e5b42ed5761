/*
 * Builds the pause menu, with one set of buttons for the board game and another for the one-player
 * modes. Resume and new game start the menu's exit and tell the screen at once. Sub-panels open
 * through the host on top of the menu, whose buttons then stay off until clickedCloseDialogueOnTop
 * switches them on again.
 */
#include "dialogs/di_pause.h"

#include "controls/radiobtn.h"
#include "dialogs/di_credits.h"
#include "dialogs/di_highscores.h"
#include "platform/picture.h"
#include "state/app.h"
#include "state/constants/dialoguePause.h"

namespace glyphspin {

using namespace constants::dialogue;

PauseDialog::PauseDialog(App& app, DialogHost& host, Listener& screen, GameMode playMode)
    : LargeDialog(app, "pause", {.overlay = true, .soundIn = Sound::swish1, .soundOut = Sound::swish1}),
      host_(host),
      screen_(screen) {
    dialogue().add<Picture>(pausebkggfx, pausebkgpt);
    addButton("homeBtn", pauseHomebtngfx, pauseHomebtnpt,
              [this] { screen_.clickedHomeFromGameEndDialogue(); });
    if (isBoardGame(playMode)) {
        addBoardGameButtons();
    } else {
        addOnePlayerButtons();
    }
    // The menu passes itself as the listener: changed names go on to the screen, and the return
    // from the players dialog switches the menu's buttons on again.
    addButton("identityBtn", pauseIdentitybtngfx, pauseIdentitybtnpt,
              [this] { openSubPanel<PlayersDialog>(PlayersDialog::Context::Game); });
    addExitButton("resumeBtn", pauseResumebtngfx, pauseResumebtnpt,
                  [this] { screen_.clickedPauseResumeButton(); });
    dialogue().add<ToggleButton>(app, "soundBtn", pauseSoundbtngfx, pauseSoundbtnpt,
                                 app.prefObject.getPref(pref::soundEnabled),
                                 [this](ToggleButton& toggle) { switchSound(toggle); });
}

void PauseDialog::addOnePlayerButtons() {
    addExitButton("newpuzzleBtn", pauseNewPuzzlebtngfx, pauseNewPuzzlebtnpt,
                  [this] { screen_.newPuzzleClickedFromPause(); });
    addButton("hiscoresBtn", pauseHiscoresbtngfx, pauseHiscoresbtnpt,
              [this] { openSubPanel<HighScoresDialog>(); });
}

void PauseDialog::addBoardGameButtons() {
    addButton("creditsBtn", pauseCreditsbtngfx, pauseCreditsbtnpt, [this] { openSubPanel<CreditsDialog>(); });
    // Shares its id and its place with the one-player button, but has its own picture and calls
    // another method of the screen.
    addExitButton("newpuzzleBtn", pauseNewGamebtngfx, pauseNewPuzzlebtnpt,
                  [this] { screen_.clickedNewGameFromPauseScreen(); });
}

void PauseDialog::showResignDialogue(ResignDialog::Listener& screen) {
    openSubPanel<ResignDialog>(screen);
}

void PauseDialog::switchSound(ToggleButton& toggle) {
    // The new state is stored before any sound is asked for, and switching the sound off asks for
    // none.
    toggle.setState(!toggle.state());
    app().prefObject.setPref(pref::soundEnabled, toggle.state());
    if (toggle.state()) app().sounds.play(Sound::twinkle);
}

}  // namespace glyphspin
