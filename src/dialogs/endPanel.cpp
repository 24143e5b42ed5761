/*
 * Gives the panels that end a game or a round their background, texts and buttons, which derived
 * panels add through the protected helpers. Home tells the screen and leaves the panel standing,
 * while playing again starts the exit. Posting keeps the panel open and calls aboutToPost before
 * the screen is asked for the posting dialog.
 */
#include "dialogs/endPanel.h"

#include "dialogs/dialogText.h"
#include "platform/picture.h"
#include "state/app.h"
#include "state/constants/dialogueGameOver.h"

namespace glyphspin {

using namespace constants::dialogue;

// The row's corner is kept for inRow to add: with a row at (100, 500), a button at (20, 0) lands
// at (120, 500).
EndPanel::EndPanel(App& app, const EndPanelLayout& layout, const EndTexts& texts)
    : LargeDialog(app, "gameend", {}), rowOrigin_(layout.buttonRow.topLeft()) {
    dialogue().add<Picture>(layout.bkggfx, layout.bkgpt);
    addLine(dialogue(), texts.title, app.Constants.Frutiger87EBC, layout.title);
    addParagraph(dialogue(), texts.body, app.Constants.Frutiger67BC, layout.body);
}

void EndPanel::addHomeButton(Listener& screen, std::string_view gfx, Box place) {
    addButton("homeBtn", gfx, inRow(place), [this, &screen] {
        toggleButtons(false);
        screen.clickedHomeFromGameEndDialogue();
    });
}

void EndPanel::addPlayAgainButton(Listener& screen, std::string_view gfx, Box place) {
    addExitButton("playagainBtnt", gfx, inRow(place), [this, &screen] {
        toggleButtons(false);
        screen.clickedNewGameFromGameEnd();
    });
}

void EndPanel::addPostButton(Listener& screen, std::string_view gfx, Box place) {
    addButton("postfacebookBtnt", gfx, inRow(place), [this, &screen] {
        aboutToPost();
        screen.showFacebookScreen();
    });
}

void EndPanel::addGameEndButtons(Listener& screen) {
    addHomeButton(screen, gameoverHomebtngfx, gameoverHomebtnpt);
    addPlayAgainButton(screen, gameoverAgainbtngfx, gameoverAgainbtnpt);
    addPostButton(screen, postfacebookbtngfx, postfacebookbtnpt);
}

}  // namespace glyphspin
