/*
 * Offers a radio button for each entry in the table of minutes and starts with the stored number
 * picked. A pick is written to the preferences and then passed to the screen. The begin button
 * carries no number, so the screen relies on what was stored or passed before.
 */
#include "dialogs/di_chooseminutes.h"

#include "platform/picture.h"
#include "state/app.h"
#include "state/constants/dialoguePrompts.h"

namespace glyphspin {

using namespace constants::dialogue;

MinutesDialog::MinutesDialog(App& app, Listener& screen)
    : LargeDialog(app, "choosemins", {.overlay = true}), choices_(app, dialogue()) {
    dialogue().add<Picture>(chooseminsbkggfx, chooseminsbkgpt);
    addExitButton("beginNewBtn", chooseminsBeginNewbtngfx, chooseminsBeginNewbtnpt, [this, &screen] {
        // Switched off first, so that a second tap cannot begin the game twice.
        toggleButtons(false);
        screen.clickedBeginTimedGameFromChooser();
    });

    const int stored = app.prefObject.getPref(pref::speedGameMinutes);
    for (const MinutesChoice& choice : minsradiopoints) {
        const int minutes = choice.minutes;
        choices_.add(std::to_string(minutes), radiobtngfx, Box::around(choice.centre, radiobtnsize),
                     minutes == stored, [&app, &screen, minutes] {
                         app.prefObject.setPref(pref::speedGameMinutes, minutes);
                         screen.clickedChangeTimeFromTimeChooser(minutes);
                     });
    }
}

}  // namespace glyphspin
