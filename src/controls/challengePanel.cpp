#include "controls/challengePanel.h"

#include "platform/label.h"
#include "platform/picture.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

using namespace constants::scorepanel;

constexpr std::string_view unknownScore = "??????";

}  // namespace

ChallengePanel::ChallengePanel(App& app, PlayerId id, Point position)
    : ScorePanel(app, id, GameMode::Challenge, position),
      pwords_(addLabel("0", pwords)),
      qvmwords_(addLabel("", qvmwords)),
      pfinal_(addLabel(unknownScore, pfinal)),
      qvmfinal_(addLabel("", qvmfinal)) {
    add<Picture>(challengebottomgfx, challengebottompt).toBack();
}

void ChallengePanel::setQuarleScores(int numWords, int total) {
    qvmwords_.setText(addCommas(numWords));
    qvmfinal_.setText(addCommas(total));
}

void ChallengePanel::changeChallengeWords(int numWords) {
    if (numWords != 0) pwords_.setText(addCommas(numWords));
}

void ChallengePanel::showFinalScore(int score) {
    pfinal_.setText(addCommas(score));
}

void ChallengePanel::resetSameGame() {
    ScorePanel::resetSameGame();
    pwords_.setText("0");
    pfinal_.setText(unknownScore);
}

void ChallengePanel::showResult(std::string_view title, int score) {
    setTitle(title);
    changeTotalPoints(score);
}

}  // namespace glyphspin
