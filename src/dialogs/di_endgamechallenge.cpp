/*
 * Builds the end panel of a Challenge in one of two arrangements. The same device flag chooses the
 * layout handed to EndPanel and the set of buttons, so the two have to be changed together.
 */
#include "dialogs/di_endgamechallenge.h"

#include "platform/shapes.h"
#include "state/app.h"
#include "state/constants/dialogueGameOver.h"

namespace glyphspin {

using namespace constants::dialogue;

ChallengeEndPanel::ChallengeEndPanel(App& app, Listener& screen, const EndTexts& texts)
    : EndPanel(app, app.Constants.isIPhone5 ? ch_gameover_ip5 : ch_gameover, texts) {
    if (app.Constants.isIPhone5) {
        // Added before the buttons, so that it lies behind them. This branch then returns, or the
        // other set of buttons would be added as well.
        dialogue().add<Rect>(inRow(ch_gameoverblackrect_ip5), black, 11.0F);
        addHomeButton(screen, gameovermpHomebtngfx, gameovermpHomebtnpt);
        addPlayAgainButton(screen, gameovermpAgainbtngfx, gameovermpAgainbtnpt);
        addPostButton(screen, postfacebookmpbtngfx, ch_postfacebookmpbtnpt_ip5);
        return;
    }
    addHomeButton(screen, ch_gameoverHomebtngfx, ch_gameoverHomebtnpt);
    addPlayAgainButton(screen, ch_gameoverAgainbtngfx, ch_gameoverAgainbtnpt);
    addPostButton(screen, ch_postfacebookmpbtngfx, ch_postfacebookmpbtnpt);
}

}  // namespace glyphspin
