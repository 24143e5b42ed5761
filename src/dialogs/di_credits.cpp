/*
 * Shows the credits above the pause menu, with two buttons that offer links out of the game. Each
 * link carries a note on how to come back. The dialog does not close itself: its close button asks
 * the pause menu to do it.
 */
#include "dialogs/di_credits.h"

#include "dialogs/outsideLink.h"
#include "platform/picture.h"
#include "state/app.h"
#include "state/constants/dialogueSubPanels.h"

namespace glyphspin {
namespace {

using namespace constants::dialogue;

constexpr std::string_view wayBack =
    "Return to the game from the browser by tapping your device's BACK button.";

/// Says that the game is saved only when its last save was written.
std::string note(const App& app) {
    // After a failed write the note starts straight with the way back, and promises nothing about
    // the game.
    std::string text =
        app.saveObject.lastWriteSucceeded() ? "Note: The state of your game has been saved.\n" : "";
    return text.append(wayBack);
}

}  // namespace

CreditsDialog::CreditsDialog(App& app, SubPanelOpener& pauseMenu)
    : LargeDialog(app, "credits", {.soundIn = Sound::swish1, .soundOut = Sound::swish1}) {
    dialogue().add<Picture>(creditsbkggfx, creditsbkgpt);
    pulse(addExitButton("closeBtn", creditsclosebtngfx, creditsclosebtnpt,
                        [&pauseMenu] { pauseMenu.clickedCloseDialogueOnTop(); }));
    // The note is made at the tap, not with the dialog, so it reflects the latest save.
    addButton("facebookBtn", creditsfacebookbtngfx, creditsfacebookbtnpt,
              [this, &app] { offerLink(facebookLink(app, note(app))); });
    addButton("glywebBtn", creditsglywebbtngfx, creditsglywebbtnpt,
              [this, &app] { offerLink(webSiteLink(app, note(app))); });
}

}  // namespace glyphspin
