#pragma once

#include <optional>

#include "board/cleanDeal.h"
#include "board/letterBoardiPhone.h"
#include "board/soloScreen.h"
#include "dialogs/yesNoPrompt.h"
#include "state/offGridWords.h"

namespace glyphspin {

/// How the board game and Challenge differ in what they share.
struct BigBoardStyle {
    LetterBoardiPhone::Options board;
    bool hasRotateButton;
    /// How long three of the banners are held.
    Millis tooShortHold;
    Millis unusedHold;
    Millis notWordHold;
    /// A longer trace that is no word is named in one reading only.
    std::size_t longestShownBothWays;
};

/// A screen around the big board: its table, window, buttons and refusals. `Base` is `GameScreen` for the
/// board game and `SoloScreen` for Challenge.
template <class Base>
class BigBoardScreen : public Base,
                       public ConnectionBoardHost,
                       public RestartPrompt::Listener,
                       public ReturnPrompt::Listener {
public:
    void tooShortDialogue() final;
    void noUnusedDialogue() final;
    void notAWordDialogue(const Readings& readings) final;

    void beginAnimateChipsTheseSquares(WordsMadePanel::Whose whose, const Squares& squares) final;
    void stopAnimateChipsTheseSquares() final { board_->destroyBlinkingWordSet(); }

    /// Asks whether to start the same game again. No control calls this.
    void resetDialogue();
    void okToResetGame() final;
    void cancelResetGame() final { this->clickedPauseResumeButton(); }
    void okToReturnToLanding() final { this->clickedHomeFromGameScreen(); }
    void cancelReturnToLanding() final { this->clickedPauseResumeButton(); }

protected:
    BigBoardScreen(App& app, const BigBoardStyle& style);

    /// Reads the board-card file and lays the cards out in the order given, or else in a new random deal on
    /// which no straight line spells an off-grid word. A failure ends the visit.
    [[nodiscard]] bool loadBoardXML(std::optional<CardOrder> order = std::nullopt);
    const BoardData& boardData() const { return boardData_; }
    /// Builds the board, with the cards last read, and everything around it but the score panels.
    void buildTable();

    LetterBoardiPhone& board() const final { return *board_; }
    Point returnTimedDialogueXY() const final;
    Point wordsMadePlace() const final;
    FirstTimeOverlay overlayOf(pref::Flag seen, std::string_view picture) const;
    void showWordMade(const std::string& name, const std::string& word);
    std::optional<PostedPicture> postWithCaption(std::string_view caption) const;
    /// Nothing can be touched while the screen is being left.
    void putBoardAway();

    virtual void clickedRotate() {}
    /// Empties the board and the records, and deals the same cards.
    virtual void dealSameGameAgain() = 0;

private:
    void addButtons();
    void playerClickedEnter();
    std::optional<CardOrder> dealCleanBoard(const CardFaces& faces);

    BigBoardStyle style_;
    BoardData boardData_;
    /// Read at the first deal.
    std::optional<OffGridWords> offGrid_;
    LetterBoardiPhone* board_ = nullptr;
};

extern template class BigBoardScreen<GameScreen>;
extern template class BigBoardScreen<SoloScreen>;

}  // namespace glyphspin
