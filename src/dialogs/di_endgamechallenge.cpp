#include "dialogs/di_endgamechallenge.h"

#include "state/constants/dialogueGameOver.h"

namespace glyphspin {

ChallengeEndPanel::ChallengeEndPanel(App& app, Listener& screen, const EndTexts& texts)
    : EndPanel(app, constants::dialogue::ch_gameover, texts) {
    addGameEndButtons(screen);
}

}  // namespace glyphspin
