/*
 * Builds the help panel in its constructor: a background, the swipeable pictures chosen by the
 * current game mode, and a pulsing close button that tells the screen to resume as the panel
 * starts to leave.
 */
#include "dialogs/di_help.h"

#include "controls/picturePages.h"
#include "platform/picture.h"
#include "state/app.h"
#include "state/constants/dialogue.h"
#include "state/teachingPictures.h"

namespace glyphspin {

using namespace constants::dialogue;

HelpDialog::HelpDialog(App& app, Listener& screen)
    : LargeDialog(app, "help", {.overlay = true, .soundIn = Sound::swish1, .soundOut = Sound::swish1}) {
    dialogue().add<Picture>(helpbkggfx, helpbkgpt);
    addPicturePages(app, dialogue(), helppositions, helpPictures(app.GBL.gamemode));
    pulse(addExitButton("closeBtn", creditsclosebtngfx, creditsclosebtnpt,
                        [&screen] { screen.clickedPauseResumeButton(); }));
}

}  // namespace glyphspin
