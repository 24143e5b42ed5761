#pragma once

#include "controls/scorePaneliPhone.h"

namespace glyphspin {

/// The score panel with a table below it that sets the player's words and final score against the author's.
/// It reaches down to the foot of `constants::scorepanel::challengebottompt`.
class ChallengePanel : public ScorePanel {
public:
    ChallengePanel(App& app, PlayerId id, Point position);

    void setQuarleScores(int numWords, int total);
    void changeChallengeWords(int numWords) override;
    /// Takes the place of the question marks, after the last word.
    void showFinalScore(int score);
    void showChallengePlayerBeatQuarle(int score) { showResult("YOU BEAT QUARLE!", score); }
    void showChallengePlayerLostToQuarle(int score) { showResult("QUARLE WON!", score); }
    void resetSameGame() override;

private:
    void showResult(std::string_view title, int score);

    Label& pwords_;
    Label& qvmwords_;
    Label& pfinal_;
    Label& qvmfinal_;
};

}  // namespace glyphspin
