#include "board/soloScreen.h"

#include <utility>

#include "controls/scorePaneliPhone.h"
#include "state/app.h"
#include "state/constants/finder.h"
#include "state/constants/game.h"

namespace glyphspin {
namespace {

pref::Text lastPuzzleKey(GameMode mode) {
    switch (mode) {
        case GameMode::Challenge: return pref::lastChallengePuzzle;
        case GameMode::Finder: return pref::lastFinderPuzzle;
        case GameMode::Wsf: return pref::lastWSFPuzzle;
        default: return pref::lastFrenzyPuzzle;
    }
}

template <class Save>
std::optional<PuzzleFile> puzzleOf(const std::optional<Save>& save) {
    return save ? std::optional(save->puzzle) : std::nullopt;
}

}  // namespace

SoloScreen::SoloScreen(App& app, Box wordStrip) : GameScreen(app, wordStrip) {
    app.GBL.currPlayer = app.prefObject.getPref(pref::defaultSolPlayer);
}

PlayerId SoloScreen::playerID() const {
    return app().GBL.currPlayer;
}

PlayerRecord& SoloScreen::currPlayerObj() const {
    return app().player(playerID());
}

std::string SoloScreen::playerName() const {
    return currPlayerObj().name();
}

void SoloScreen::useScorePanel(ScorePanel& panel) {
    scorePanel_ = &panel;
    currPlayerObj().registerScorePanel(panel);
}

void SoloScreen::addMenuButtons(Action onPause, Action onClose) {
    using namespace constants::finder;
    addMainButton("helpBtn", helpbtngfx, forScreen(helpbtnpoint, helpbtnpoint_ip5),
                  [this] { showHelpScreen(); });
    addMainButton("dictionaryBtn", dictionarybtngfx, forScreen(dictionarybtnpoint, dictionarybtnpoint_ip5),
                  [this] { showDictionaryDialogue(); });
    addMainButton("pauseBtn", pausebtngfx, forScreen(pausebtnpoint, pausebtnpoint_ip5), std::move(onPause));
    const auto close = forScreen(constants::game::layout, constants::game::layout_ip5).closexbtn;
    addMainButton("closeBtn", close.gfx, close.box, std::move(onClose));
}

bool SoloScreen::loadGame() {
    chooseNextPuzzle();
    if (readPuzzleFile()) return true;
    // Only a new game needs the next puzzle: a saved game whose own puzzle reads is still offered.
    const PuzzleFile next = puzzleFile_;
    if (hasResumableGame()) {
        puzzleFile_ = savedPuzzleFile().value_or(PuzzleFile{});
        builtOnSavedPuzzle_ = readPuzzleFile();
        if (builtOnSavedPuzzle_) return true;
    }
    puzzleFile_ = next;
    showLoadFailureAlert(puzzleFailureText());
    return false;
}

void SoloScreen::beginNewGame() {
    recordPuzzlePlayed();
    if (std::exchange(builtOnSavedPuzzle_, false)) return dealNextPuzzle();
    dealPresentCards();
}

void SoloScreen::openingOverlayShown() {
    // The saved game's puzzle was counted when that game began.
    if (!builtOnSavedPuzzle_) recordPuzzlePlayed();
}

void SoloScreen::clickedRestoreSavedFromDialogue() {
    if (!builtOnSavedPuzzle_) {
        puzzleFile_ = savedPuzzleFile().value_or(PuzzleFile{});
        if (!loadPuzzleFile()) return;
    }
    // The puzzle reads, so a save that does not fit it was made on another version of it.
    if (!restoreSavedGame()) showChangedPuzzleAlert();
}

void SoloScreen::clickedBeginNewFromResumeSaveDialogue() {
    // The saved game is kept unless the new one can begin.
    if (builtOnSavedPuzzle_) {
        chooseNextPuzzle();
        if (!loadPuzzleFile()) return;
    }
    GameScreen::clickedBeginNewFromResumeSaveDialogue();
}

void SoloScreen::clickedNewGameFromGameEnd() {
    app().sounds.play(Sound::togametrans);
    startNextPuzzle();
}

void SoloScreen::newPuzzleClickedFromPause() {
    clickedNewGameFromGameEnd();
}

void SoloScreen::startNextPuzzle() {
    const PuzzleFile inPlay = puzzleFile_;
    chooseNextPuzzle();
    // Also when it turns out to be unreadable, so that the next visit gets past it.
    recordPuzzlePlayed();
    if (!loadPuzzleFile()) {
        // Until the visit ends, the game in play is still saved under its own puzzle.
        puzzleFile_ = inPlay;
        return;
    }
    // The game in play, or one whose end could not be recorded, is given up only now that the next can begin.
    wipeSavedGame();
    prepareNextGame();
    currPlayerObj().resetSameGame();
    dealNextPuzzle();
}

void SoloScreen::refreshPlayerNamesAndIcons() {
    if (wordsMade()) wordsMade()->refreshPlayerNames();
    const PlayerId chosen = app().prefObject.getPref(pref::defaultSolPlayer);
    if (chosen == playerID()) return scorePanel_->refreshPlayerNamesAndIcons();
    app().player(chosen).transferGameFrom(currPlayerObj());
    app().GBL.currPlayer = chosen;
    scorePanel_->changedDefaultPlayerMidGame(chosen);
    playerChanged();
}

void SoloScreen::playerChanged() {
    board().changeAllChipsToThisOwner(playerID());
}

void SoloScreen::chooseNextPuzzle() {
    const NextPuzzleInfo next = app().contentMgr.returnNextPuzzleData(playMode(), subtype());
    puzzleFile_ = next.file;
    puzzleDate_ = next.shortdate;
}

bool SoloScreen::readPuzzleFile() {
    const std::optional<std::string> text = app().contentMgr.returnXFileContents(puzzleFile_);
    return text && adoptPuzzle(*text);
}

bool SoloScreen::loadPuzzleFile() {
    if (readPuzzleFile()) return true;
    showLoadFailureAlert(puzzleFailureText());
    return false;
}

void SoloScreen::recordPuzzlePlayed() {
    app().contentMgr.recordPuzzlePlayed(playMode(), subtype(), puzzleDate_);
    app().prefObject.setPref(lastPuzzleKey(playMode()), puzzleFile_.filename);
}

std::optional<PuzzleFile> SoloScreen::savedPuzzleFile() const {
    const SaveGameMgr& saves = app().saveObject;
    const std::optional<PuzzleFile> saved = [&] {
        switch (playMode()) {
            case GameMode::Challenge: return puzzleOf(saves.returnSavedChallengeData(subtype()));
            case GameMode::Finder: return puzzleOf(saves.returnSavedFinderData(subtype()));
            default: return puzzleOf(saves.returnSavedFrenzyData(playMode(), subtype()));
        }
    }();
    return saved ? std::optional(app().contentMgr.findAgain(*saved)) : std::nullopt;
}

}  // namespace glyphspin
