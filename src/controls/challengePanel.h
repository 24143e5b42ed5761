#pragma once

#include "controls/scorePaneliPhone.h"

namespace glyphspin {

/// The score panel with a table below it that sets the player's words and final score against the author's.
/// It reaches down to the foot of `constants::scorepanel::challengebottompt`. A tablet's table has the
/// ending bonus too.
class ChallengePanel : public ScorePanel {
public:
    ChallengePanel(App& app, PlayerId id, Point position);

    void setQuarleScores(int numWords, int total);
    void changeChallengeWords(int numWords) override;
    /// The bonus that can still be won, or at the end the one that was.
    void showBonus(std::string_view text) { player_.showBonus(text); }
    /// Takes the place of the question marks, after the last word.
    void showFinalScore(int score);
    void showChallengePlayerBeatQuarle(int score) { showResult("YOU BEAT QUARLE!", score); }
    void showChallengePlayerLostToQuarle(int score) { showResult("QUARLE WON!", score); }
    void resetSameGame() override;

private:
    struct Row {
        void showBonus(std::string_view text) const;

        Label& words;
        Label* bonus;
        Label& score;
    };

    Row addRow(const constants::scorepanel::TableRow& cells);
    void clearPlayersRow();
    void showResult(std::string_view title, int score);

    Row player_;
    Row quarle_;
};

}  // namespace glyphspin
