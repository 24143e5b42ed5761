/*
 * Runs a game's frame around a board that the derived screen supplies. `enter` loads, builds and
 * switches all input off, then passes through the overlay and the resume offer to `beginNewGame`;
 * a finished deal switches input on again. Dialogs pause play and their listener calls resume it,
 * while `endGame` and `prepareNextGame` bracket the time between games.
 */
#include "board/gameScreen.h"

#include "board/hourglass.h"
#include "controls/blackBoxes.h"
#include "controls/wordDisplay.h"
#include "platform/console.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "state/app.h"
#include "state/constants/wordsmade.h"
#include "state/sceneNames.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

constexpr Millis traceRuleHold = 7000;
constexpr Millis waitAfterLoadFailure = 1500;

// The four modes named here have events of their own; the rest share two, told apart by whether
// they are timed.
std::string_view beginEvent(GameMode mode) {
    switch (mode) {
        case GameMode::Challenge: return "BeginChallengeGame";
        case GameMode::Finder: return "BeginFinderGame";
        case GameMode::Frenzy: return "BeginFrenzyGame";
        case GameMode::Wsf: return "BeginWSFGame";
        default: return isTimed(mode) ? "BeginMPSGame" : "BeginMPGame";
    }
}

}  // namespace

// Mode and subtype are copied here, so a later change in `GBL` does not alter which save this
// screen reads or wipes. The layers are added in drawing order, with the board behind the
// background.
GameScreen::GameScreen(App& app, Box wordStrip)
    : Scene(app.platform),
      app_(app),
      playMode_(app.GBL.gamemode),
      subtype_(app.GBL.gamesubtype),
      boardLayer_(add<Group>()),
      backgroundLayer_(add<Group>()),
      wordDisplay_(add<WordDisplay>(app, wordStrip)) {
    app.GBL.lastWord.clear();
    add<Hourglass>();
}

void GameScreen::enter() {
    if (!loadGame()) return;
    app_.sounds.play(Sound::togametrans);
    logBeginning();
    build();
    toggleGameAndButtons(false);
    addTopBottomBlackBoxes(*this, isTall());

    const FirstTimeOverlay overlay = firstTimeOverlay();
    // Must be asked before the next call, which marks the overlay as seen.
    if (!app_.prefObject.getPref(overlay.seen)) openingOverlayShown();
    showFirstTimeOverlayIfNeeded(overlay, [this] {
        // The resume prompt stands in for the start: once it is open, a new game begins only
        // through `clickedBeginNewFromResumeSaveDialogue`.
        if (!checkForResumableGame()) beginNewGame();
    });
}

void GameScreen::clean() {
    for (const PlayerId player : allPlayers) app_.player(player).resetNewGame();
}

bool GameScreen::isTall() const {
    return app_.Constants.isIPhone5;
}

void GameScreen::setBackground(std::string_view picture, std::string_view tallPicture) {
    backgroundLayer_.removeChildren();
    backgroundLayer_.add<Picture>(forScreen(picture, tallPicture),
                                  forScreen(constants::bgpoint, constants::bgpoint_ip5));
}

Button& GameScreen::addMainButton(std::string_view id, std::string_view baseName, Box box, Action onRelease) {
    return add<Button>(app_, id, baseName, box, std::move(onRelease));
}

void GameScreen::toggleMainGameButtons(bool on) {
    setButtonsActive(*this, on);
}

void GameScreen::toggleGameAndButtons(bool on) {
    board().setActive(on);
    toggleMainGameButtons(on);
    toggleWordsMade(on);
}

void GameScreen::toggleGameOverDialogueButtons(bool on) {
    possiblyToggleGameEndDialogueButtons(on);
    toggleWordsMade(on);
}

// After the end the board must stay off, so a caller that has finished with its own interruption
// cannot switch it on again.
void GameScreen::toggleGameAndButtonsIfNotGameEnd(bool on) {
    if (isGameEnd_) return;
    board().setActive(on);
    toggleMainGameButtons(on);
}

void GameScreen::possiblyToggleGameEndDialogueButtons(bool on) {
    for (EndPanel* panel : childrenOf<EndPanel>()) panel->toggleButtons(on);
}

// A second call returns the panel that is already there. One created in mid-game is filled at once
// and takes up the present state: on if the board is active or the game has ended, otherwise off
// until the next toggle.
WordsMadePanel& GameScreen::createWordsMadePanel() {
    if (wordsMade_) return *wordsMade_;
    wordsMade_ = &add<WordsMadePanel>(app_, *this, playMode_, wordsMadePlace());
    refillWordsMade();
    toggleWordsMade(board().active() || isGameEnd_);
    return *wordsMade_;
}

Point GameScreen::wordsMadePlace() const {
    return constants::wordsmade::outOfSight;
}

void GameScreen::refillWordsMade() {
    if (!wordsMade_) return;
    wordsMade_->resetWordsMadeForNewGame();
    fillWordsMade(*wordsMade_);
}

void GameScreen::toggleWordsMade(bool on) {
    if (!wordsMade_) return;
    wordsMade_->setActive(on);
    if (on) wordsMade_->toFront();
}

void GameScreen::offerWordsMadeAtGameEnd() {
    refillWordsMade();
    toggleWordsMade(true);
}

void GameScreen::showFirstTimeOverlayIfNeeded(const FirstTimeOverlay& overlay, Action next) {
    if (app_.prefObject.getPref(overlay.seen)) return next();
    // Set when the overlay appears and not at the tap, so leaving the screen before tapping does
    // not bring it back.
    app_.prefObject.setPref(overlay.seen, true);
    auto& picture = add<Picture>(overlay.picture, overlay.box);
    const auto tapped = [this, &picture, next = std::move(next)](const Tap&) {
        picture.remove();
        app_.sounds.play(Sound::harpup);
        next();
        return true;
    };
    // The tap handler is attached only when the cards have landed, so `next` cannot run in the
    // middle of this deal.
    board().deal([&picture, tapped] { picture.onTap(tapped); });
}

bool GameScreen::hasResumableGame() const {
    return app_.saveObject.returnIfSamePlayers(playMode_, subtype_, app_.prefObject);
}

bool GameScreen::checkForResumableGame() {
    if (!hasResumableGame()) return false;
    offeringResume();
    dialogs_.open<ResumeDialog>(app_, *this, app_.saveObject.returnSavedGameDescription(playMode_, subtype_),
                                playMode_);
    return true;
}

void GameScreen::clickedBeginNewFromResumeSaveDialogue() {
    wipeSavedGame();
    beginNewGame();
}

// Input goes off first and comes back just before `onDealt`, which therefore finds the board
// active and may switch it off again.
void GameScreen::deal(Action onDealt) {
    toggleGameAndButtons(false);
    refillWordsMade();
    board().deal([this, onDealt = std::move(onDealt)] {
        toggleGameAndButtons(true);
        onDealt();
    });
}

void GameScreen::newLettersForWordDisplay(std::string_view letters) {
    wordDisplay_.displayWord(letters);
}

void GameScreen::wipeLettersInWordDisplay() {
    wordDisplay_.removeAllPreviousLetters();
}

void GameScreen::playerClickedClear() {
    killTimedDialoguesShowing();
    app_.sounds.play(Sound::clearword);
    board().playerClickedClear();
    wipeLettersInWordDisplay();
}

void GameScreen::showBanner(const BannerMessage& message) {
    showTimedDialogue(app_, *this, message, app_.GBL.currPlayer, returnTimedDialogueXY());
    // Banners rest where the panel's button is.
    if (wordsMade_) wordsMade_->toFront();
}

// The qualified name reaches the free function; unqualified, it would find this method.
void GameScreen::killTimedDialoguesShowing() {
    glyphspin::killTimedDialoguesShowing(*this);
}

void GameScreen::mustTouchLastDialogue() {
    showBanner({BannerKind::MustTouch, traceRuleHold});
}

void GameScreen::notSameWordDialogue() {
    showBanner({BannerKind::NotSameWord, traceRuleHold});
}

void GameScreen::showNotAWord(const std::string& word, std::size_t longestShownBothWays, Millis holdTime) {
    // With a limit of 5, "CAT" is shown as "CAT or TAC", and so is a word of exactly 5 letters in
    // its two readings, but one of 6 appears alone.
    showBanner({BannerKind::NotWord, holdTime,
                word.size() > longestShownBothWays ? word : word + " or " + reverseString(word)});
}

void GameScreen::showPauseDialogue() {
    dialogs_.open<PauseDialog>(app_, dialogs_, *this, playMode_);
    pauseUnderDialog();
}

void GameScreen::showHelpScreen() {
    dialogs_.open<HelpDialog>(app_, *this);
    pauseUnderDialog();
}

void GameScreen::showDictionaryDialogue() {
    dialogs_.open<DictionaryDialog>(app_, *this, app_.GBL.lastWord);
    pauseUnderDialog();
}

bool GameScreen::checkInDictionary(std::string_view word) const {
    return app_.dictionary.inDictionary(word);
}

// Opens over the end of a game, so it switches off the end panel's buttons and does not call
// `playPaused`.
void GameScreen::showFacebookScreen() {
    dialogs_.open<FacebookDialog>(app_, *this);
    toggleGameOverDialogueButtons(false);
}

// The counterpart is `clickedPauseResumeButton`, which switches everything on again before it
// calls `playResumed`.
void GameScreen::pauseUnderDialog() {
    toggleGameAndButtons(false);
    killTimedDialoguesShowing();
    playPaused();
}

void GameScreen::clickedPauseResumeButton() {
    toggleGameAndButtons(true);
    playResumed();
}

// Switching off here includes the words-made panel; `offerWordsMadeAtGameEnd` turns that back on
// alone. The flag stays set until `prepareNextGame`.
void GameScreen::endGame(bool recorded) {
    isGameEnd_ = true;
    // A game whose end could not be recorded stays saved, to be finished again.
    if (recorded) wipeSavedGame();
    toggleGameAndButtons(false);
    killTimedDialoguesShowing();
}

void GameScreen::prepareNextGame() {
    isGameEnd_ = false;
    logBeginning();
    wordDisplay_.wipeInfoMessage();
    wipeLettersInWordDisplay();
}

void GameScreen::logBeginning() {
    app_.logEvent(beginEvent(playMode_));
}

void GameScreen::wipeSavedGame() {
    app_.saveObject.wipeOneGameSaveData(playMode_, subtype_);
}

std::string GameScreen::savedGameMark() const {
    return app_.saveObject.recordMark(playMode_, subtype_);
}

void GameScreen::showLoadFailureAlert(std::string_view text) {
    leaveWithAlert("LOADING PROBLEM", text, false);
}

void GameScreen::showChangedPuzzleAlert(std::string_view title, std::string_view text) {
    leaveWithAlert(title, text, true);
}

void GameScreen::leaveWithAlert(std::string_view title, std::string_view text, bool letGoOfSave) {
    // Visibility serves as the latch: the first call hides the screen, so a second failure shows
    // no further alert and schedules no second departure.
    if (!visible()) return;
    setVisible(false);
    console(text);
    showAlert(std::string(title), std::string(text), {"OK"}, [this, letGoOfSave](int) {
        // Only once the player has read why: a stop before then offers the game once more.
        if (letGoOfSave) wipeSavedGame();
        // Naming the class bypasses an override of this virtual method, so leaving after a failure
        // goes straight to the scene change. `clickedHomeFromGameEndDialogue` does reach the
        // override.
        after(waitAfterLoadFailure, [this] { GameScreen::clickedHomeFromGameScreen(); });
    });
}

// Banners hang on the screen itself and dialogs on their host, so each needs its own removal.
void GameScreen::instantRemoveAllDialogues() {
    instantRemoveTimedDialogues(*this);
    dialogs_.instantRemoveAllDialogues();
}

void GameScreen::clickedHomeFromGameEndDialogue() {
    instantRemoveAllDialogues();
    clickedHomeFromGameScreen();
}

void GameScreen::clickedHomeFromGameScreen() {
    platform().scenes().changeScene(scene::transToLanding);
}

}  // namespace glyphspin
