/*
 * Shows two lines that the caller has already worded, above a single button that leaves. The panel
 * knows nothing of clocks or turns, and the screen hears of the release while the panel is still
 * fading out.
 */
#include "dialogs/di_timeexpired.h"

#include "dialogs/dialogText.h"
#include "platform/picture.h"
#include "state/app.h"
#include "state/constants/dialoguePrompts.h"

namespace glyphspin {

using namespace constants::dialogue;

TimeExpiredDialog::TimeExpiredDialog(App& app, Listener& screen, std::string_view topText,
                                     std::string_view bottomText)
    : LargeDialog(app, "timeexpired", {.overlay = true}) {
    dialogue().add<Picture>(texpiredbkggfx, texpiredbkgpt);
    addLine(dialogue(), topText, app.Constants.Frutiger67BC, texpiredtoptext);
    addLine(dialogue(), bottomText, app.Constants.Frutiger67BC, texpiredbottext);
    addExitButton("continueBtn", texpiredContinuebtngfx, texpiredContinuebtnpt,
                  [&screen] { screen.clickedContinueAfterTimeExpire(); });
}

}  // namespace glyphspin
