#pragma once

#include "board/gameScreen.h"
#include "state/collections.h"
#include "state/dates.h"

namespace glyphspin {

class PlayerRecord;
class ScorePanel;

/// What the one-player screens add: a puzzle from a collection, and one player who may hand the game over
/// to another. Whenever a puzzle that is needed cannot be read the visit ends, and the puzzle in play is
/// never mixed with another's words. The next puzzle is needed only for a new game.
class SoloScreen : public GameScreen {
public:
    PlayerId playerID() const;

    void clickedRestoreSavedFromDialogue() final;
    void clickedBeginNewFromResumeSaveDialogue() final;
    void clickedNewGameFromGameEnd() override;
    void newPuzzleClickedFromPause() override;
    void refreshPlayerNamesAndIcons() final;

protected:
    SoloScreen(App& app, Box wordStrip);

    /// Makes the text of a puzzle file the screen's puzzle, without showing it yet. False, with nothing
    /// changed, when it is unreadable.
    [[nodiscard]] virtual bool adoptPuzzle(std::string_view text) = 0;
    /// Deals the puzzle that `build` laid out.
    virtual void dealPresentCards() = 0;
    /// Lays out the puzzle just adopted in place of the last, and deals it. The record is reset already.
    virtual void dealNextPuzzle() = 0;
    /// Lays out the puzzle just adopted with the saved game on it, and deals it. False, with nothing saved
    /// or wiped, when the saved words do not lie on this puzzle.
    [[nodiscard]] virtual bool restoreSavedGame() = 0;
    /// The game has gone over to another player, whose chips the board's should become.
    virtual void playerChanged();
    virtual std::string puzzleFailureText() const { return std::string(boardFileFailure); }

    PlayerRecord& currPlayerObj() const;
    std::string playerName() const;
    /// For the saved game.
    const PuzzleFile& puzzleFile() const { return puzzleFile_; }
    /// `build` hands over the panel that it has made.
    void useScorePanel(ScorePanel& panel);
    ScorePanel& scorePanel() const { return *scorePanel_; }
    /// The close button, and the row of help, dictionary and pause that Finder and the Frenzy modes have.
    void addMenuButtons(Action onPause, Action onClose);

    /// Takes the collection's next puzzle. Play again and New puzzle both end here. When it cannot be read
    /// the visit ends with the saved game kept.
    void startNextPuzzle();

private:
    bool loadGame() final;
    void beginNewGame() final;
    void openingOverlayShown() final;

    void chooseNextPuzzle();
    /// False, with nothing shown, when the file is unreadable.
    [[nodiscard]] bool readPuzzleFile();
    [[nodiscard]] bool loadPuzzleFile();
    void recordPuzzlePlayed();
    std::optional<PuzzleFile> savedPuzzleFile() const;

    /// The next puzzle was unreadable on entry, so the screen was built on the saved game's puzzle. Only a
    /// new game needs the next one.
    bool builtOnSavedPuzzle_ = false;
    PuzzleFile puzzleFile_;
    /// That of the last puzzle taken from the collection.
    ShortDate puzzleDate_;
    ScorePanel* scorePanel_ = nullptr;
};

}  // namespace glyphspin
