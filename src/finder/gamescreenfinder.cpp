/*
 * Plays a Finder game from deal to high score. Each round gets a fresh set of slots, from which a
 * new board and answer pages are made, while the timer, buttons and score panel last for the whole
 * game. The board reports a found answer, which is scored, shown and saved; the last one of a
 * round stops the clock and opens a panel that leads to the next round or ends the game. The timer
 * feeds its multiplier into the slots, so that and the player's record are the state that saving
 * and restoring must keep together.
 */
#include "finder/gamescreenfinder.h"

#include <fmt/core.h>

#include "board/postedPicture.h"
#include "controls/scorePaneliPhone.h"
#include "controls/sfx_spin_fade.h"
#include "controls/ui.h"
#include "controls/wordDisplay.h"
#include "dialogs/dialogText.h"
#include "finder/answerPages.h"
#include "finder/finderLayout.h"
#include "finder/finderTexts.h"
#include "platform/console.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "state/app.h"
#include "state/highScoreMgr.h"
#include "state/textUtils.h"

namespace glyphspin {

using namespace constants::finder;

// The base class needs its stage point before `slots_` exists, so `layout()` cannot be used here
// and the layout of round 1 is asked directly.
FinderScreen::FinderScreen(App& app)
    : SoloScreen(app, FinderLayout(FinderRound::R1, app.Constants.isIPhone5).screen().stagepoint) {}

bool FinderScreen::adoptPuzzle(std::string_view text) {
    std::optional<FinderPuzzle> puzzle = parseFinderXML(text);
    // A text that cannot be read leaves the puzzle already held untouched.
    if (puzzle) puzzle_ = std::move(*puzzle);
    return puzzle.has_value();
}

FinderLayout FinderScreen::layout() const {
    return {round(), isTall()};
}

void FinderScreen::build() {
    // Has to come first, since `layout()` asks the slots for the round. The round layer and the
    // buttons must also exist before `layOutRound`, which fills the one and positions the others.
    slots_.emplace(puzzle_, FinderRound::R1);
    roundLayer_ = &add<Group>();
    timer_ = &add<FinderTimer>(app(), *this, layout().screen().timerobjpt);
    addFinderButtons();
    useScorePanel(add<ScorePanel>(app(), playerID(), playMode(), forScreen(scorepanelpt, scorepanelpt_ip5)));
    layOutRound(*slots_);
}

void FinderScreen::addFinderButtons() {
    const FinderLayout places = layout();
    addMenuButtons([this] { showPauseDialogue(); }, [this] { clickedCloseButton(); });
    clearBtn_ = &addMainButton("clearBtn", places.sized(clearbtngfx), places.buttonBox(),
                               [this] { playerClickedClear(); });
    hintBtn_ = &addMainButton("hintBtn", places.sized(hintbtngfx), places.buttonBox(),
                              [this] { clickedHintButton(); });
}

// The slots come by value because `build` passes `*slots_` itself, and the copy keeps the
// assignment from moving an object onto itself. The old board and pages are taken down before the
// slots that they were built on are replaced.
void FinderScreen::layOutRound(AnswerSlots slots) {
    boardLayer().removeChildren();
    roundLayer_->removeChildren();
    slots_ = std::move(slots);

    const FinderLayout layout = this->layout();
    const RoundLayout& places = layout.places();
    setBackground(layout.background(), layout.background());
    boardLayer().add<Picture>(layout.boardLogo(), layout.boardLogoBox());
    // The board keeps a reference to `*slots_`. Later changes must therefore alter that object in
    // place, as `accept` and `takeHint` do, until the next board is made.
    board_ = &boardLayer().add<LetterBoardFinder>(app(), *this, *this, *slots_, layout);

    roundLayer_->add<Picture>(finderLogoPicture(subtype()), Box::around(places.littlelogopt, littlelogosize));
    addLine(*roundLayer_, roundTitle(round()), app().Constants.Frutiger87EBC, places.roundtitlepoint);
    addParagraph(*roundLayer_, roundInfo(puzzle_, round()), app().Constants.Frutiger67BC,
                 places.cluetextpoint);
    pages_ = &roundLayer_->add<AnswerPages>(app(), *slots_, layout, [this](int number) { giveHint(number); });
    clearBtn_->setPosition(places.clearbtnpoint);
    hintBtn_->setPosition(places.hintbtnpoint);
}

void FinderScreen::toggleMainGameButtons(bool on) {
    SoloScreen::toggleMainGameButtons(on);
    // The answer pages can ask for hints too, so they are switched together with the main buttons.
    pages_->setActive(on);
}

FirstTimeOverlay FinderScreen::firstTimeOverlay() const {
    return {pref::seenFinderOverlay(round()), finderOverlayPicture(round()), ftoverlaypt};
}

void FinderScreen::wipeOldRoundBeginNew(AnswerSlots slots) {
    // Comes first because it installs the new slots: the message, the overlay and the choice below
    // all read the round from them.
    layOutRound(std::move(slots));
    wipeLettersInWordDisplay();
    wordDisplay().displayInfoMessage(fmt::format("It's Round #{}", numberOf(round())), "Good Luck!");
    timer_->resetTimerForNewRound();
    toggleGameAndButtons(false);
    // Round 1 is dealt at once. Rounds 2 and 3 may first show their overlay, and the deal then
    // waits in the callback.
    if (round() == FinderRound::R1) {
        dealPresentCards();
    } else {
        showFirstTimeOverlayIfNeeded(firstTimeOverlay(), [this] { dealPresentCards(); });
    }
    app().sounds.play(Sound::togametrans);
}

void FinderScreen::clickedContinueFromRoundEnd() {
    // Reached only from the panel of round 1 or 2, since round 3 goes to `endFinderGame`, so there
    // is always a next round.
    wipeOldRoundBeginNew({puzzle_, nextRound(round())});
}

void FinderScreen::newPuzzleClickedFromPause() {
    startNextPuzzle();
}

void FinderScreen::dealNextPuzzle() {
    wipeOldRoundBeginNew({puzzle_, FinderRound::R1});
}

void FinderScreen::dealPresentCards() {
    deal([this] { beginGameAfterDeal(); });
}

void FinderScreen::beginGameAfterDeal() {
    // Answers restored from a save get their chips back once the cards are dealt. A round with no
    // recorded answers passes straight through.
    for (const FinderAnswerRecord& restored : currPlayerObj().finder.answersOf(round()))
        board_->placeChips(restored.squares, playerID());
    // A game that was saved by its very last answer, and got no further, has only its end left.
    if (slots_->checkAllCluesAnswered()) return triggerRoundEndSequence();
    timer_->resumeClockAfterPause();
}

void FinderScreen::thisClueAnswered(const PlacedWord& made) {
    // `accept` fills the slot and returns the record that the steps below depend on. The player's
    // record takes it next and gives the panel its new total, and only then are the pages redrawn.
    const FinderAnswerRecord answer = slots_->accept(made, app().GBL.finderPointsPerLetter);
    scorePanel().changeTotalPoints(currPlayerObj().finder.recordFinderAnswer(answer));
    pages_->refresh();
    pages_->showAnswered(answer.answerNumber);
    add<SpinFade>(constants::effects::greenstarsgfx, pages_->middle() + Point{0, 10});
    const bool allFound = slots_->checkAllCluesAnswered();
    wordDisplay().displayInfoMessage(
        allFound ? "Great! You found the final answer:" : "Very nice! You found this answer:", made.word);
    // Saved before the end sequence starts, so that a game left at the end panel still holds its
    // last answer and is marked as having finished the round.
    saveGameInProgress();
    if (allFound) return triggerRoundEndSequence();
    app().sounds.play(Sound::dubletones);
}

void FinderScreen::clickedHintButton() {
    const std::optional<int> number = pages_->chooseHintAnswerNumber();
    // With no answer left to choose, nothing is spent or saved, and the console shows 0 as the
    // number.
    if (number) giveHint(*number);
    console(fmt::format("Hint for #{}", number.value_or(0)));
}

// Serves both the hint button and the answer pages. The hint is taken before anything is shown, so
// the blinking letters, the banner and the pages all reflect it, and the early save keeps it
// counted if the game is left.
void FinderScreen::giveHint(int number) {
    slots_->takeHint(number);
    ++currPlayerObj().finder.hints;
    saveGameInProgress();

    const AnswerSlot& slot = (*slots_)[number];
    // A trace under way is cleared before its squares can mix with the blinking ones. Without a
    // trace, the word display keeps its message.
    if (!board_->trace().empty()) wipeLettersInWordDisplay();
    board_->createHintBlinkSet(slot.shown(), slot.answer.squares);
    showBanner(hintBanner(slot));
    pages_->refresh();
    pages_->slideTo(number);
    app().sounds.play(Sound::tripletones);
}

void FinderScreen::redTimeExpireSFX(Point middle) {
    add<SpinFade>(constants::effects::redsparklesgfx, middle);
}

// Called when the multiplier falls, and also when a game is restored below the highest one. The
// slots must have the new value before the pages are refreshed and the game is saved.
void FinderScreen::broadCastBonusChange(int multiplier) {
    slots_->changeMultiplier(multiplier);
    pages_->refresh();
    app().sounds.play(Sound::chinagong2);
    saveGameInProgress();
}

Point FinderScreen::returnTimedDialogueXY() const {
    return layout().screen().timedialoguept;
}

void FinderScreen::notSameWordDialogue() {
    showBanner({BannerKind::NotSameWord, 6000});
}

void FinderScreen::answerTooLongDialogue(int longest) {
    showBanner({BannerKind::Generic, 5000,
                fmt::format("The longest answer contains only {} letters.", longest), "TOO LONG!"});
}

void FinderScreen::alreadyAnsweredDialogue(const std::string& traced) {
    showBanner({BannerKind::Already, 5000, traced + " or " + reverseString(traced)});
}

void FinderScreen::notTouchEndsDialogue(std::string_view message, std::string_view title) {
    showBanner({BannerKind::Generic, 8000, std::string(message), std::string(title)});
}

void FinderScreen::triggerRoundEndSequence() {
    toggleGameAndButtons(false);
    // The clock is stopped before its seconds are read for the end text, so time spent at the
    // panel is not counted.
    timer_->pauseClockForGamePause();
    const FinderRecord& game = currPlayerObj().finder;
    wipeLettersInWordDisplay();
    wordDisplay().displayInfoMessage(
        fmt::format("Round #{} Completed", numberOf(round())),
        fmt::format("You added {} Points in this round!", addCommas(game.returnRoundPoints(round()))));

    const EndTexts texts = roundEndTexts(game, round(), timer_->returnSeconds());
    // The final round has its own ending and does not offer the panel that continues to another
    // round.
    if (round() == FinderRound::R3) return endFinderGame(texts);
    app().sounds.play(Sound::lastword);
    dialogs().open<FinderRoundPanel>(app(), *this, texts);
}

void FinderScreen::endFinderGame(const EndTexts& texts) {
    endGame(HighScoreMgr(platform().documents)
                .newHighScoreFinderGame(currPlayerObj().finder.ttlPoints, app().todayShortDate(),
                                        playerName(), savedGameMark()));
    // A mini game plays its own closing sound first, with the cheer 1.6 seconds later; other games
    // cheer at once.
    if (subtype() == GameSubtype::Mini) {
        app().sounds.play(Sound::minigameend);
        after(1600, [this] { app().sounds.play(Sound::cheer_end); });
    } else {
        app().sounds.play(Sound::cheer_end);
    }
    dialogs().open<FinderEndPanel>(app(), *this, texts, subtype());
}

std::optional<PostedPicture> FinderScreen::buildGraphicForFacebook() {
    return buildPostedPicture(
        app(), *board_,
        fmt::format("This was my final answer in Glyphspin Finder.\nI scored {} points!",
                    addCommas(currPlayerObj().finder.ttlPoints)));
}

void FinderScreen::saveGameInProgress() {
    app().saveObject.saveFinderGame(subtype(),
                                    {puzzleFile(), currPlayerObj().returnFinderSaveData(), round(),
                                     slots_->checkAllCluesAnswered(), timer_->returnClockSaveInfo()});
}

// Returns false without touching the game in play if there is no save or if an answer in it does
// not fit the puzzle. All checks run on a local set of slots, and only after the last one is the
// player's record replaced.
bool FinderScreen::restoreSavedGame() {
    const std::optional<FinderGameSave> save = app().saveObject.returnSavedFinderData(subtype());
    if (!save) return false;
    // A round that had just ended resumes with a default timer in place of the saved one.
    const FinderTimerInfo timer = save->roundjustended ? FinderTimerInfo{} : save->timer;

    // The earlier rounds are tried too, as they may be all that tells this puzzle from another.
    std::optional<AnswerSlots> slots;
    for (const FinderRound round : allFinderRounds) {
        if (round > save->roundToResume()) break;
        // Each pass replaces the slots of the pass before, so the loop leaves those of the round
        // to resume. For a save in round 2, round 1 is checked and dropped, round 2 is kept and
        // round 3 is never built.
        slots.emplace(puzzle_, round);
        slots->changeMultiplier(timer.currmultiple);
        for (const FinderAnswerRecord& answer : save->playerarray.game.answersOf(round)) {
            if (!slots->restore(answer)) return false;
        }
    }

    // The record goes in before the deal, as `beginGameAfterDeal` takes the restored chips from
    // it. The timer goes in after the new round begins, because that resets it.
    currPlayerObj().restoreSavedFinderGame(save->playerarray);
    wipeOldRoundBeginNew(std::move(*slots));
    timer_->setSavedTimerInfo(timer);
    return true;
}

void FinderScreen::playPaused() {
    // The clock stops first, so the save holds the time at which play will resume.
    timer_->pauseClockForGamePause();
    saveGameInProgress();
}

void FinderScreen::playResumed() {
    timer_->resumeClockAfterPause();
}

void FinderScreen::clickedCloseButton() {
    if (subtype() == GameSubtype::Mini) return showNoSaveAlert();
    clickedHomeFromGameEndDialogue();
}

// Holds play and hides the board while the question is open. Button 1 quits; the other choice
// shows the board again and resumes through the same path as the pause dialogue.
void FinderScreen::showNoSaveAlert() {
    toggleGameAndButtons(false);
    timer_->pauseClockForGamePause();
    board_->setVisible(false);
    const auto confirmCancelQuit = [this](int button) {
        if (button == 1) {
            app().sounds.play(Sound::thump);
            return clickedHomeFromGameEndDialogue();
        }
        board_->setVisible(true);
        clickedPauseResumeButton();
        app().sounds.play(Sound::twinkle);
    };
    showAlert(
        app().Constants.miniName,
        "Just so you know . . .\nyour progress in any of these special FREE puzzles is not \"saved\" when "
        "you quit.",
        {"QUIT", "DON'T QUIT"}, confirmCancelQuit);
}

void FinderScreen::clickedHomeFromGameScreen() {
    timer_->pauseClockForGamePause();
    // Open banners are removed before the base class leaves the screen.
    killTimedDialoguesShowing();
    SoloScreen::clickedHomeFromGameScreen();
}

}  // namespace glyphspin
