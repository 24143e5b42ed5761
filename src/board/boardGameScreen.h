#pragma once

#include "board/bigBoardScreen.h"
#include "board/turnOrder.h"
#include "controls/turnPanel.h"
#include "dialogs/di_chooseminutes.h"
#include "dialogs/di_timeexpired.h"

namespace glyphspin {

/// The game for two or three players, with or without clocks: turns, time-outs, the win, and the half turn
/// of the screen for those who sit opposite.
class BoardGameScreen final : public BigBoardScreen<GameScreen>,
                              public TurnKeeper,
                              public MinutesDialog::Listener,
                              public TimeExpiredDialog::Listener,
                              public ResignDialog::Listener {
public:
    explicit BoardGameScreen(App& app);

    PlayerId whoIsCurrPlayer() const override;
    void squareTakenDialogue() override;
    bool recordWordResults(const PlacedWord& made, const ChipGroups& chips) override;
    void displayAfterWordMessage(const std::string& word, PlayerId player) override;

    std::vector<PlayerId> returnPlayerTurnArray() const override { return turns_.from(whoIsCurrPlayer()); }
    bool thisPlayersTimeExpired(PlayerId player) override;

    void clickedChangeTimeFromTimeChooser(int minutes) override;
    void clickedBeginTimedGameFromChooser() override;
    void clickedContinueAfterTimeExpire() override { clickedPauseResumeButton(); }
    void clickedBeginNewFromResumeSaveDialogue() override;
    void clickedRestoreSavedFromDialogue() override;
    void clickedNewGameFromGameEnd() override;
    void clickedNewGameFromPauseScreen() override { clickedNewGameFromGameEnd(); }
    void wipeGameInProgress() override { wipeSavedGame(); }
    void refreshPlayerNamesAndIcons() override;
    std::optional<PostedPicture> buildGraphicForFacebook() override;

private:
    bool loadGame() override;
    void build() override;
    FirstTimeOverlay firstTimeOverlay() const override;
    void beginNewGame() override;
    void fillWordsMade(WordsMadePanel& panel) const override;
    /// Between these two no clock runs and no panel blinks.
    void playPaused() override;
    void playResumed() override;
    void offeringResume() override { playPaused(); }
    void clickedRotate() override { rotateOneEightyT(); }
    void dealSameGameAgain() override;
    void clickedHomeFromGameScreen() override;

    std::string nameOf(PlayerId player) const;
    /// Reads the board-card file again and lays the cards out in the order given, or in a new deal.
    [[nodiscard]] bool layOut(std::optional<CardOrder> order = std::nullopt);
    /// Empties the board and the records, and brings every player back in.
    void resetPlayersAndBoard();
    void dealAndPlay();
    /// Until the cards are dealt the panel on turn blinks, but its clock stands.
    void holdClocks();
    void blinkPanelOnTurn();
    void giveTurnTo(PlayerId player);
    void changePlayerTurn() { giveTurnTo(turns_.after(whoIsCurrPlayer())); }

    void triggerGameEndSequence(PlayerId winner, Sides sides);
    /// See `endGame`. A game won on time is not counted, and so has nothing to record.
    void showGameOver(PlayerId winner, const EndTexts& texts, bool recorded);
    void saveGameInProgress();
    void setSavedPlayerWords(const MPGameSave& save);

    void rotateOneEightyT();
    void rotateComplete();
    void setOrientation(Orientation orientation);

    TurnOrder turns_;
    /// In seat order.
    std::vector<TurnPanel*> panels_;
    /// Nothing but a half turn keeps the players from playing.
    bool inPlay_ = false;
    bool tryingToExit_ = false;
    Task rotation_;
};

}  // namespace glyphspin
