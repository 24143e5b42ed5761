#pragma once

#include "frenzy/frenzyScreenBase.h"

namespace glyphspin {

class LetterBoardFrenzy;

/// Frenzy, whose words weave. It adds Enter and Clear, the Magic Words, the high score and the posted
/// picture.
class FrenzyScreen : public FrenzyScreenBase {
public:
    explicit FrenzyScreen(App& app);

    std::optional<PostedPicture> buildGraphicForFacebook() override;

private:
    LetterBoardBase& addBoard(Group& holder) override;
    void addPlayButtons() override;
    void possiblyFreezeForMagicWord(const std::string& word) override;
    bool gameFinished(int finalSeconds) override;
    /// Ends a freeze too, without its closing banner.
    void playPaused() override;

    void freezeClock(const std::string& magicWord);
    void freezeTimerListener();

    LetterBoardFrenzy* tracingBoard_ = nullptr;
    Task freezeTimer_;
    int finalSecsForFacebook_ = 120;
};

}  // namespace glyphspin
