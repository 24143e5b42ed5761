/*
 * Fills the rating panel with a store link, a box for not being asked again and a close button.
 * The box writes the preference at each tap, the close button reads it, and the landing screen is
 * told to swap its bar if it is set.
 */
#include "frontend/di_rategame.h"

#include "controls/radiobtn.h"
#include "dialogs/outsideLink.h"
#include "platform/picture.h"
#include "state/app.h"
#include "state/constants/dialogueLanding.h"

namespace glyphspin {

using namespace constants::dialogue;

RateGameDialog::RateGameDialog(App& app, Listener& landing)
    : LargeDialog(app, "rategamescreen",
                  {.overlay = true, .soundIn = Sound::swish4, .soundOut = Sound::swish1}),
      landing_(landing) {
    dialogue().add<Picture>(rategamebkggfx, rategamebkgpt);
    pulse(addExitButton("closeBtn", closebtngfx, rategameclosebtnpt, [&app, &landing] {
        // Read at the moment of closing, so ticking and then unticking the box leaves the bar as
        // it is.
        if (app.prefObject.getPref(pref::hideRateGameDialogue)) landing.swapQVMBarForRateGame();
    }));
    addButton("rategameBtn", rategamebtngfx, rategamebtnpt, [this] { offerStore(); });
    dialogue().add<ToggleButton>(app, "radio_hiderate", radiobtngfx, showrateradiopt,
                                 app.prefObject.getPref(pref::hideRateGameDialogue),
                                 [&app](ToggleButton& toggle) {
                                     // Flip first: the preference below is stored from the new
                                     // state.
                                     toggle.setState(!toggle.state());
                                     app.sounds.play(Sound::twinkle);
                                     app.prefObject.setPref(pref::hideRateGameDialogue, toggle.state());
                                 });
}

void RateGameDialog::offerStore() {
    const std::string& store = app().Constants.rategameSiteName;
    offerLink({store,
               "Open " + store +
                   "?\nNote: Return to the game from the browser by tapping the back arrow in the browser.",
               app().Constants.rategameURL});
}

}  // namespace glyphspin
