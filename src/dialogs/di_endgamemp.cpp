/*
 * Builds the end panel of a board game, with a captioned Post button set on a black plate. The
 * device flag changes only the layout given to EndPanel; inRow places the plate and the caption.
 */
#include "dialogs/di_endgamemp.h"

#include "dialogs/dialogText.h"
#include "platform/shapes.h"
#include "state/app.h"
#include "state/constants/dialogueGameOver.h"

namespace glyphspin {

using namespace constants::dialogue;

BoardGameEndPanel::BoardGameEndPanel(App& app, Listener& screen, const EndTexts& texts)
    : EndPanel(app, app.Constants.isIPhone5 ? gameovermp_ip5 : gameovermp, texts) {
    addHomeButton(screen, gameovermpHomebtngfx, gameovermpHomebtnpt);
    addPlayAgainButton(screen, gameovermpAgainbtngfx, gameovermpAgainbtnpt);
    // Comes before the Post button and its caption, which have to lie on top of it.
    dialogue().add<Rect>(inRow(gameovermpblackrect), black, 11.0F);
    addPostButton(screen, postfacebookmpbtngfx, postfacebookmpbtnpt);

    // A copy, because the shared constant cannot be altered and only the box needs moving.
    TextPlace caption = gameovermppostcaption;
    caption.box = inRow(caption.box);
    addLine(dialogue(), "Post the Winning Word!", app.Constants.Frutiger67BC, caption);
}

}  // namespace glyphspin
