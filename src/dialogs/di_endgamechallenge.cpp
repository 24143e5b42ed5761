#include "dialogs/di_endgamechallenge.h"

#include "state/app.h"
#include "state/constants/dialogueGameOver.h"

namespace glyphspin {

using namespace constants::dialogue;

ChallengeEndPanel::ChallengeEndPanel(App& app, Listener& screen, const EndTexts& texts)
    : EndPanel(app, app.Constants.isIPhone5 ? ch_gameover_ip5 : ch_gameover, texts) {
    addGameEndButtons(screen);
}

}  // namespace glyphspin
