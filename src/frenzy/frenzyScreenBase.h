#pragma once

#include "board/soloScreen.h"
#include "frenzy/frenzyBoardHost.h"
#include "frenzy/frenzyTexts.h"
#include "state/constants/frenzy.h"
#include "state/soundNames.h"

namespace glyphspin {

class WordGroups;

/// The plain values in which the two modes differ.
struct FrenzyVariant {
    std::optional<FrenzyPuzzle> (*parse)(std::string_view text);
    Sound (*wordSound)(int letters);
    pref::Flag seenOverlay;
    std::string_view overlaygfx;
    /// How long banners rest: for a word that is not wanted, for one that is too short, and for a hint.
    Millis unwantedHold;
    Millis tooShortHold;
    Millis hintHold;
};

/// The screen of both Frenzy modes: fourteen slots to fill from one grid, against a clock that counts up.
class FrenzyScreenBase : public SoloScreen, public FrenzyBoardHost {
public:
    void toggleMainGameButtons(bool on) override;

    void jumpToPage(int letters) override;
    void instantJumpToPage(int letters) override;
    WordCheck submitWord(const PlacedWord& traced) override;
    void notSameWordDialogue() override;

protected:
    FrenzyScreenBase(App& app, const FrenzyVariant& variant);

    /// Adds the mode's board to the holder.
    virtual LetterBoardBase& addBoard(Group& holder) = 0;
    virtual void addPlayButtons() = 0;
    /// The word is recorded and has its chips; nothing has been said of it yet.
    virtual void possiblyFreezeForMagicWord(const std::string& /*word*/) {}
    /// Records the finished game's time, and says whether it was written. The saved game is still there.
    virtual bool gameFinished(int /*finalSeconds*/) { return true; }
    /// Stops the clock under a dialog, at the end of the game and on the way out.
    void playPaused() override;
    void playResumed() override;

    LetterBoardBase& board() const override { return *board_; }
    Point returnTimedDialogueXY() const override { return layout_.timeddialoguexy; }
    const constants::frenzy::Layout& layout() const { return layout_; }
    const FrenzyPuzzle& puzzle() const { return puzzle_; }
    FrenzyRecord& game() const;
    void clickedHintButton();

private:
    bool adoptPuzzle(std::string_view text) override;
    void build() override;
    FirstTimeOverlay firstTimeOverlay() const override;
    void dealPresentCards() override;
    void dealNextPuzzle() override;
    bool restoreSavedGame() override;
    void clickedHomeFromGameScreen() override;

    /// Shows the puzzle and the player's record of it, ready for the deal.
    void layOutGame(Info info);
    void refuse(const WordCheck& check);
    void accept(const WordCheck& made, const Squares& squares);
    void displayAfterWordMessage(const WordCheck& made);
    void showGameOverDialogue();
    void updateInfoText(Info info);
    void saveGameInProgress();

    const FrenzyVariant& variant_;
    const constants::frenzy::Layout& layout_;
    FrenzyPuzzle puzzle_;
    LetterBoardBase* board_ = nullptr;
    WordGroups* wordGroups_ = nullptr;
    Group* infoHolder_ = nullptr;
};

}  // namespace glyphspin
