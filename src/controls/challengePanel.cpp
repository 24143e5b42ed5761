/*
 * Adds a table of two rows to the score panel, one for the player and one for the author's
 * solution. The constructor picks the phone or tablet layout; after that both are handled alike
 * through `Row`, whose labels are refilled and not replaced. The player's row shows placeholders
 * until the results come in.
 */
#include "controls/challengePanel.h"

#include "platform/label.h"
#include "platform/picture.h"
#include "state/app.h"
#include "state/constants/scorepanelTablet.h"
#include "state/textUtils.h"

namespace glyphspin {

using namespace constants::scorepanel;

ChallengePanel::ChallengePanel(App& app, PlayerId id, Point position)
    : ScorePanel(app, id, GameMode::Challenge, position),
      player_(addRow(app.Constants.isIPhone ? playerrow : tablet::playerrow)),
      quarle_(addRow(app.Constants.isIPhone ? quarlerow : tablet::quarlerow)) {
    if (app.Constants.isIPhone) {
        // The rows were already added in the initializer list, so the background has to be sent
        // behind them.
        add<Picture>(challengebottomgfx, challengebottompt).toBack();
    } else {
        add<Picture>(tablet::challengebottomgfx, tablet::challengebottompt).toBack();
    }
    clearPlayersRow();
    quarle_.showBonus("15,000");
}

void ChallengePanel::setQuarleScores(int numWords, int total) {
    quarle_.words.setText(addCommas(numWords));
    // The bonus is worked out from the number of words, while the total is shown just as it is
    // passed in.
    quarle_.showBonus(addCommas(returnChallengeBonus(numWords)));
    quarle_.score.setText(addCommas(total));
}

void ChallengePanel::changeChallengeWords(int numWords) {
    // Zero leaves the label as it stands, which is "0" after a reset.
    if (numWords != 0) player_.words.setText(addCommas(numWords));
}

void ChallengePanel::showFinalScore(int score) {
    player_.score.setText(addCommas(score));
}

void ChallengePanel::resetSameGame() {
    // Only the player's row is cleared; the author's scores stay for another go at the same game.
    ScorePanel::resetSameGame();
    clearPlayersRow();
}

void ChallengePanel::Row::showBonus(std::string_view text) const {
    // A layout without a bonus cell has no label here, so callers need not ask which layout is in
    // use.
    if (bonus) bonus->setText(text);
}

ChallengePanel::Row ChallengePanel::addRow(const TableRow& cells) {
    return {addLabel("", cells.words), cells.bonus ? &addLabel("", *cells.bonus) : nullptr,
            addLabel("", cells.score)};
}

void ChallengePanel::clearPlayersRow() {
    player_.words.setText("0");
    player_.showBonus("up to 1,000,000");
    player_.score.setText("??????");
}

void ChallengePanel::showResult(std::string_view title, int score) {
    setTitle(title);
    changeTotalPoints(score);
}

}  // namespace glyphspin
