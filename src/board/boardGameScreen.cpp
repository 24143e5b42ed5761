/*
 * Runs the game for two or three players from the deal to the win. A word accepted by the board
 * reaches `recordWordResults`, which stores it and then either ends the game or passes the turn
 * and saves. The player on turn is kept in the shared `GBL.currPlayer`, while `turns_` knows who
 * comes next and who is out on time. Play starts when a deal has finished, and `inPlay_` tells
 * whether it is going on. The stage has to be upright before the screen is left, so leaving may
 * first go through a half turn.
 */
#include "board/boardGameScreen.h"

#include <fmt/core.h>

#include <algorithm>

#include "controls/wordDisplay.h"
#include "dialogs/di_endgamemp.h"
#include "platform/platform.h"
#include "state/app.h"
#include "state/constants/game.h"
#include "state/constants/scorepanelTablet.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

// With a limit of 4, a refused trace of four letters can be named in both readings, and one of
// five in a single reading.
constexpr BigBoardStyle boardGameStyle{.board = {.zoomTime = 150},
                                       .hasRotateButton = true,
                                       .tooShortHold = 5000,
                                       .unusedHold = 7000,
                                       .notWordHold = 6000,
                                       .longestShownBothWays = 4};
constexpr Millis yourTurnHold = 8000;
constexpr Millis notOpponentHold = 7000;
constexpr Millis halfTurnTime = 500;

}  // namespace

BoardGameScreen::BoardGameScreen(App& app) : BigBoardScreen(app, boardGameStyle), turns_(playMode()) {
    // Whoever was on turn in the last game begins, if there is a seat for that player.
    app.GBL.currPlayer = std::min(app.GBL.currPlayer, seatsOf(playMode()).back());
}

bool BoardGameScreen::loadGame() {
    return loadBoardXML();
}

void BoardGameScreen::build() {
    buildTable();
    auto& panels = add<Group>();
    for (const PlayerId seat : seatsOf(playMode())) {
        // Filled in seat order, which `showGameOver` relies on when it finds a panel by its
        // player's number.
        panels_.push_back(&panels.add<TurnPanel>(app(), seat, playMode(), *this));
        app().player(seat).registerScorePanel(*panels_.back());
        // Just the tablet layout places the panels from this table, where seat 1 has index 0.
        if (!app().Constants.isIPhone)
            panels_.back()->setPosition(constants::scorepanel::tablet::seatpoints.at(numberOf(seat) - 1));
    }
    holdClocks();
}

FirstTimeOverlay BoardGameScreen::firstTimeOverlay() const {
    using constants::game::ftoverlaypt;
    return isTimed(playMode()) ? overlayOf(pref::seenMPSOverlay, ftoverlaypt.mps)
                               : overlayOf(pref::seenMPOverlay, ftoverlaypt.mp);
}

// A timed game stops at the dialog here. The deal follows when its begin button calls
// `clickedBeginTimedGameFromChooser`.
void BoardGameScreen::beginNewGame() {
    if (isTimed(playMode())) {
        dialogs().open<MinutesDialog>(app(), *this);
    } else {
        dealAndPlay();
    }
}

void BoardGameScreen::clickedBeginNewFromResumeSaveDialogue() {
    app().sounds.play(Sound::highgood);
    // In a timed game the minutes are still to be chosen, so the blinking waits for `playResumed`.
    if (!isTimed(playMode())) blinkPanelOnTurn();
    GameScreen::clickedBeginNewFromResumeSaveDialogue();
    logBeginning();
}

void BoardGameScreen::clickedChangeTimeFromTimeChooser(int minutes) {
    for (TurnPanel* panel : panels_) panel->setNewClockMinutes(minutes);
}

void BoardGameScreen::clickedBeginTimedGameFromChooser() {
    app().sounds.play(Sound::highgood);
    dealAndPlay();
}

// Leaves the player on turn and the cards alone; the callers see to those.
void BoardGameScreen::resetPlayersAndBoard() {
    board().resetSameGame();
    for (const PlayerId seat : seatsOf(playMode())) app().player(seat).resetSameGame();
    turns_.setAllTimedPlayersActive();
}

void BoardGameScreen::clickedNewGameFromGameEnd() {
    prepareNextGame();
    resetPlayersAndBoard();
    // Comes after the reset, so that players who ran out of time are counted again. A winning word
    // does not pass the turn, so the player after the winner begins.
    changePlayerTurn();
    holdClocks();
    // On failure the alert is already showing, and nothing is dealt.
    if (layOut()) dealAndPlay();
}

// Unlike a new game, this keeps the player on turn and uses the cards in memory without reading
// the file again.
void BoardGameScreen::dealSameGameAgain() {
    resetPlayersAndBoard();
    blinkPanelOnTurn();
    holdClocks();
    board().setBoardData(boardData());
    dealAndPlay();
}

bool BoardGameScreen::layOut(std::optional<CardOrder> order) {
    if (!loadBoardXML(order)) {
        // The screen is hidden by now, and the next one has to stand upright.
        setOrientation(Orientation::RightSideUp);
        return false;
    }
    // Loading changes just the screen's own copy, so the board has to be given the new cards here.
    board().setBoardData(boardData());
    return true;
}

void BoardGameScreen::dealAndPlay() {
    // Clocks and blinking start when the deal reports that it is done, not when it sets off.
    deal([this] { playResumed(); });
}

void BoardGameScreen::holdClocks() {
    inPlay_ = false;
    for (TurnPanel* panel : panels_) panel->pauseClockForGamePause();
}

void BoardGameScreen::blinkPanelOnTurn() {
    for (TurnPanel* panel : panels_) panel->blinkForPlayerTurn();
}

void BoardGameScreen::playPaused() {
    // Cleared so that a half turn that ends during the pause leaves the buttons off; see
    // `rotateComplete`.
    inPlay_ = false;
    for (TurnPanel* panel : panels_) panel->killBlinkingListenerIfActive();
}

// Runs after a deal as well as after a pause, so the banner names the turn again each time.
void BoardGameScreen::playResumed() {
    inPlay_ = true;
    blinkPanelOnTurn();
    showBanner({BannerKind::YourTurn, yourTurnHold});
}

PlayerId BoardGameScreen::whoIsCurrPlayer() const {
    return app().GBL.currPlayer;
}

std::string BoardGameScreen::nameOf(PlayerId player) const {
    return app().player(player).name();
}

void BoardGameScreen::refreshPlayerNamesAndIcons() {
    for (TurnPanel* panel : panels_) panel->refreshPlayerNamesAndIcons();
    // The panel may not have been made yet.
    if (wordsMade()) wordsMade()->refreshPlayerNames();
}

// The lists are rebuilt from the players' records, so a panel made late in the game still shows
// the earlier words.
void BoardGameScreen::fillWordsMade(WordsMadePanel& panel) const {
    for (const PlayerId seat : seatsOf(playMode())) {
        std::vector<ListedWord> words;
        for (const PlacedWord& made : app().player(seat).boardGame.words)
            words.push_back({made.word, made.squares});
        panel.restoreSavedPlayerWordList(seat, std::move(words));
    }
}

void BoardGameScreen::giveTurnTo(PlayerId player) {
    // Set before the panels are told, so one that asks whose turn it is gets the new player.
    app().GBL.currPlayer = player;
    for (TurnPanel* panel : panels_) panel->playerTurnJustChanged();
}

void BoardGameScreen::squareTakenDialogue() {
    showBanner({BannerKind::NotOpponent, notOpponentHold});
}

// Returns true when the word has ended the game. The word is recorded before the win is looked
// for, so the winning word is in the records and the list too.
bool BoardGameScreen::recordWordResults(const PlacedWord& made, const ChipGroups& chips) {
    const PlayerId player = whoIsCurrPlayer();
    app().player(player).recordMPWordAndPositions(made.word, made.squares, chips.squaresOwned());
    if (wordsMade()) wordsMade()->addWordToMadeList(player, {made.word, made.squares});
    if (const std::optional<Sides> sides = chips.touchingSides()) {
        triggerGameEndSequence(player, *sides);
        return true;
    }
    // The turn passes before the save, so a resumed game goes on with the player who is to move
    // next.
    changePlayerTurn();
    saveGameInProgress();
    return false;
}

void BoardGameScreen::displayAfterWordMessage(const std::string& word, PlayerId player) {
    // The name comes from the player passed in, because the turn may have moved on by now.
    showWordMade(nameOf(player), word);
}

// Returns true when the game is over, and false when the others play on.
bool BoardGameScreen::thisPlayersTimeExpired(PlayerId player) {
    toggleGameAndButtons(false);
    killTimedDialoguesShowing();
    // The next player must not be able to enter a trace that runs over this one's chips.
    if (!board().trace().empty()) wipeLettersInWordDisplay();
    board().playerClickedClear();

    // Taken out first, so that the next player and the count leave this one out. If player 1 of
    // three runs out, player 2 is next and two remain, so play goes on. With two players one
    // remains, and that one wins.
    turns_.takeOut(player);
    const PlayerId next = turns_.after(player);
    if (turns_.numStillPlaying() == 1) {
        showGameOver(next,
                     {upperCase(nameOf(next)) + " WINS THE GAME!",
                      fmt::format("{} took too long and time expired. {} is the winner!", nameOf(player),
                                  nameOf(next))},
                     /*recorded=*/true);
        return true;
    }
    giveTurnTo(next);
    // Follows the change of turn, so the next player's panel stays still until the dialog is
    // answered and play resumes.
    playPaused();
    dialogs().open<TimeExpiredDialog>(app(), *this, nameOf(player) + " just ran out of time!",
                                      nameOf(next) + ", it is now your turn.");
    return false;
}

void BoardGameScreen::triggerGameEndSequence(PlayerId winner, Sides sides) {
    const bool counted = app().contentMgr.incrementMPGameCompleted(savedGameMark());
    const std::string name = nameOf(winner);
    // The message uses the same display as the trace, so the letters are cleared before it is
    // shown.
    wipeLettersInWordDisplay();
    wordDisplay().displayInfoMessage(upperCase(name) + " WINS THE GAME!", "CONGRATULATIONS!");
    showGameOver(
        winner,
        {upperCase(name) + " WON!",
         fmt::format("{} won this game with an awesome {} line! Congratulations! ", name, textOf(sides))},
        counted);
}

void BoardGameScreen::showGameOver(PlayerId winner, const EndTexts& texts, bool recorded) {
    endGame(recorded);
    playPaused();
    // Seats are numbered from 1, so player 3 has the panel at index 2.
    panels_.at(numberOf(winner) - 1)->showThisPlayerIsWinner();
    dialogs().open<BoardGameEndPanel>(app(), *this, texts);
    offerWordsMadeAtGameEnd();
    app().sounds.play(Sound::cheer_end);
}

std::optional<PostedPicture> BoardGameScreen::buildGraphicForFacebook() {
    constexpr PerPlayer<std::string_view> colours{"Blue", "Red", "Yellow"};
    return postWithCaption(
        fmt::format("This was the winning word in my game of Glyphspin. (Playing the {} Chips)",
                    colours[app().GBL.lastWordPlayer]));
}

void BoardGameScreen::saveGameInProgress() {
    // Just the order of the cards is saved. Their letters are read from the file again on
    // resuming, which is why the words are checked there.
    MPGameSave save{.cardarray = boardData().cardOrder, .currplayer = whoIsCurrPlayer()};
    for (const PlayerId seat : seatsOf(playMode())) {
        save.players[seat] = app().player(seat).returnGameSaveData(playMode());
        save.ownerarray[seat] = board().chipsOf(seat).groups();
    }
    app().saveObject.saveMPGame(playMode(), save);
}

void BoardGameScreen::clickedRestoreSavedFromDialogue() {
    const std::optional<MPGameSave> save = app().saveObject.returnSavedMPData(playMode());
    // With nothing saved, the request turns into a new game.
    if (!save) return beginNewGame();
    if (!layOut(save->cardarray)) return;
    // A saved word fits if its squares still spell it on the cards just laid out.
    const auto fits = [this](const PlacedWord& made) {
        return boardData().letters.spells(made.squares, made.word);
    };
    for (const PlayerId seat : seatsOf(playMode())) {
        // The cards as they read now are not those that the game was played on.
        if (!std::ranges::all_of(save->players[seat].game.words, fits))
            return showChangedPuzzleAlert("BOARD CHANGED", boardChanged);
    }
    // A second loop, so that no player is restored until the words of all seats have passed.
    for (const PlayerId seat : seatsOf(playMode()))
        app().player(seat).restoreSavedGame(save->players[seat], playMode());
    // The lambda keeps its own copy of the save, because it runs when the deal is done. Chips are
    // put down after the cards they lie on.
    deal([this, save] { setSavedPlayerWords(*save); });
}

void BoardGameScreen::setSavedPlayerWords(const MPGameSave& save) {
    for (const PlayerId seat : seatsOf(playMode())) {
        board().setSavedOwnerPosArray(save.ownerarray[seat], seat);
        // A clock saved at zero means that the player was already out. This has to be settled for
        // all seats before the turn is given below.
        if (isTimed(playMode()) && save.players[seat].clocksecs == 0) turns_.takeOut(seat);
    }
    // If player 2 of three was saved as on turn but is out, the turn goes to player 3.
    giveTurnTo(turns_.timedPlayerStillPlaying(save.currplayer) ? save.currplayer
                                                               : turns_.after(save.currplayer));
    playResumed();
}

void BoardGameScreen::rotateOneEightyT() {
    // A press during a half turn is ignored.
    if (app().GBL.isRotating) return;
    app().GBL.isRotating = true;
    const bool upright = app().GBL.gameOrient == Orientation::RightSideUp;
    toggleGameAndButtons(false);
    app().sounds.play(upright ? Sound::rotateboard : Sound::rotateboard2);
    const auto turn = [this, upright](float share) {
        // `share` runs from 0 to 1. From upright the angle grows from 0 to 180, and otherwise it
        // goes back the same way: a quarter through, it stands at 135.
        platform().stage().setRotation(180 * (upright ? share : 1 - share));
    };
    rotation_ = animate(halfTurnTime, turn, [this] { rotateComplete(); });
}

void BoardGameScreen::rotateComplete() {
    // `gameOrient` keeps the old value during the turn, so the new one is its opposite.
    const bool wasUpright = app().GBL.gameOrient == Orientation::RightSideUp;
    setOrientation(wasUpright ? Orientation::UpsideDown : Orientation::RightSideUp);
    // Someone asked to leave during the turn or caused it by leaving. The call either leaves now
    // or, if the stage has ended upside down, turns it once more.
    if (tryingToExit_) return clickedHomeFromGameScreen();
    // A clock may have run out meanwhile.
    toggleGameAndButtons(inPlay_);
}

void BoardGameScreen::setOrientation(Orientation orientation) {
    // The turn may still be running when a failed load calls this, and its next step would undo
    // the angle set below.
    rotation_.cancel();
    platform().stage().setRotation(orientation == Orientation::UpsideDown ? 180 : 0);
    app().GBL.gameOrient = orientation;
    app().GBL.isRotating = false;
}

void BoardGameScreen::clickedHomeFromGameScreen() {
    // Set before any turn, so that `rotateComplete` comes back here when the turn ends.
    tryingToExit_ = true;
    playPaused();
    putBoardAway();
    // If a turn is already running, the call does nothing and the end of that turn returns here.
    // Leaving midway to upside down therefore finishes that turn, turns back, and then leaves.
    if (app().GBL.isRotating || app().GBL.gameOrient == Orientation::UpsideDown) return rotateOneEightyT();
    GameScreen::clickedHomeFromGameScreen();
}

}  // namespace glyphspin
