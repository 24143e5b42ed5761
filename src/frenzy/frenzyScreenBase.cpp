/*
 * Runs a game of either Frenzy mode: it adopts a puzzle, lays out the board, slots and info text,
 * takes words and hints, and ends the game. Traced letters enter through submitWord, get their
 * verdict from checkWord and go on to refuse or accept. accept writes to the player's
 * FrenzyRecord, from which the slots, the texts and the saved game are then made. adoptPuzzle has
 * to come before build, which lays out puzzle_, and build before whatever uses board_, wordGroups_
 * or infoHolder_.
 */
#include "frenzy/frenzyScreenBase.h"

#include <fmt/core.h>

#include "controls/scorePaneliPhone.h"
#include "controls/wordDisplay.h"
#include "dialogs/dialogText.h"
#include "frenzy/frenzyPictures.h"
#include "frenzy/wordGroups.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "state/app.h"
#include "state/constants/finder.h"
#include "state/constants/palette.h"
#include "state/wrappedText.h"

namespace glyphspin {
namespace {

using namespace constants::frenzy;

constexpr Millis notAWordHold = 6000;
constexpr Millis notSameWordHold = 5000;
constexpr std::size_t longestShownBothWays = 8;

const Layout& layoutFor(const App& app) {
    if (!app.Constants.isIPhone) return layout_tablet;
    return app.Constants.isIPhone5 ? layout_ip5 : layout;
}

}  // namespace

// The base class is built before layout_, so it has to ask layoutFor itself. The variant is kept
// by reference and must outlive the screen.
FrenzyScreenBase::FrenzyScreenBase(App& app, const FrenzyVariant& variant)
    : SoloScreen(app, layoutFor(app).worddisplaypt), variant_(variant), layout_(layoutFor(app)) {}

// A text that can't be parsed leaves the present puzzle in place.
bool FrenzyScreenBase::adoptPuzzle(std::string_view text) {
    std::optional<FrenzyPuzzle> puzzle = variant_.parse(text);
    if (!puzzle) return false;
    puzzle_ = std::move(*puzzle);
    // The texts and the count of Magic Words go by this list alone, so emptying it turns them off
    // for the other subtypes.
    if (subtype() != GameSubtype::Magic1) puzzle_.magicWords.clear();
    if (puzzle_.isParseError)
        showAlert(std::string(parseErrorTitle), std::string(parseErrorString), {"Cancel", "OK"});
    return true;
}

void FrenzyScreenBase::notSameWordDialogue() {
    showBanner({BannerKind::NotSameWord, notSameWordHold});
}

void FrenzyScreenBase::build() {
    setBackground(backgroundPicture(layout_, false), backgroundPicture(layout_, true));
    boardLayer().add<Picture>(boardlogogfx, layout_.board());
    board_ = &addBoard(boardLayer());
    board_->setPosition(layout_.stagepospt);
    add<Picture>(littleLogoPicture(playMode(), subtype()), Box::around(layout_.littlelogopt, littlelogosize));
    infoHolder_ = &add<Group>();
    wordGroups_ = &add<WordGroups>(app(), playMode(), layout_);
    useScorePanel(
        add<ScorePanel>(app(), playerID(), playMode(),
                        forScreen(constants::finder::scorepanelpt, constants::finder::scorepanelpt_ip5)));
    addMenuButtons(
        [this] {
            saveGameInProgress();
            showPauseDialogue();
        },
        [this] {
            saveGameInProgress();
            clickedHomeFromGameScreen();
        });
    addPlayButtons();
    // Comes last, as it uses the board, the word groups and the info holder made above.
    layOutGame(Info::Opening);
}

FirstTimeOverlay FrenzyScreenBase::firstTimeOverlay() const {
    return {variant_.seenOverlay, std::string(variant_.overlaygfx), constants::bgpoint_ip5};
}

// Draws from puzzle_ and game(), so both must be up to date first; restoreSavedGame therefore
// restores the record before it calls this.
void FrenzyScreenBase::layOutGame(Info info) {
    board_->resetSameGame();
    board_->makeNewCardSet(puzzle_.letters);
    wordGroups_->showGame(game());
    updateInfoText(info);
}

void FrenzyScreenBase::dealPresentCards() {
    // The chips and the clock are left to the callback given to deal. A restored game gets chips
    // on the squares it has used; a new one has none to place.
    deal([this] {
        board_->placeChips(game().squaresUsed(), playerID());
        playResumed();
    });
}

void FrenzyScreenBase::dealNextPuzzle() {
    layOutGame(Info::Again);
    dealPresentCards();
}

bool FrenzyScreenBase::restoreSavedGame() {
    const auto save = app().saveObject.returnSavedFrenzyData(playMode(), subtype());
    // A save whose words don't fit this grid is turned down before the player's record is touched.
    if (!save || !wasPlayedOn(save->playerarray.game, puzzle_)) return false;
    currPlayerObj().restoreSavedFrenzyGame(save->playerarray);
    layOutGame(Info::Pct);
    dealPresentCards();
    return true;
}

void FrenzyScreenBase::saveGameInProgress() {
    // Without a word made there is nothing to resume, so a save is not written.
    if (game().returnFrenzyNumAnswers() == 0) return;
    app().saveObject.saveFrenzyGame(playMode(), subtype(),
                                    {puzzleFile(), currPlayerObj().returnFrenzySaveData()});
}

// Hands out the live record, even from a const method, so a word counts everywhere as soon as
// accept has recorded it.
FrenzyRecord& FrenzyScreenBase::game() const {
    return currPlayerObj().frenzy;
}

void FrenzyScreenBase::toggleMainGameButtons(bool on) {
    SoloScreen::toggleMainGameButtons(on);
    wordGroups_->setSwipeable(on);
}

void FrenzyScreenBase::playPaused() {
    scorePanel().pauseClockForGamePause();
}

void FrenzyScreenBase::playResumed() {
    scorePanel().resumeClockAfterPause();
}

void FrenzyScreenBase::clickedHomeFromGameScreen() {
    // The clock is stopped and the timed dialogs are gone before the base class starts to leave.
    playPaused();
    killTimedDialoguesShowing();
    SoloScreen::clickedHomeFromGameScreen();
}

void FrenzyScreenBase::jumpToPage(int letters) {
    wordGroups_->jumpToPage(letters);
}

void FrenzyScreenBase::instantJumpToPage(int letters) {
    wordGroups_->instantJumpToPage(letters);
}

WordCheck FrenzyScreenBase::submitWord(const PlacedWord& traced) {
    // The verdict rests on the letters and the record; the squares matter only once the word is
    // accepted.
    WordCheck check = checkWord(traced.word, puzzle_, game(), [this](const std::string& word) {
        return app().dictionary.inDictionary(word);
    });
    if (check.accepted()) {
        accept(check, traced.squares);
    } else {
        refuse(check);
    }
    return check;
}

void FrenzyScreenBase::refuse(const WordCheck& check) {
    wipeLettersInWordDisplay();
    if (check.verdict == Verdict::TooShort) {
        app().sounds.play(Sound::badoboe);
        showBanner({BannerKind::FrenzyLength, variant_.tooShortHold});
    } else if (check.verdict == Verdict::NotAWord) {
        app().sounds.play(Sound::downtone);
        showNotAWord(check.word, longestShownBothWays, notAWordHold);
    } else {
        // Only NoSlot and AlreadyMade get here. Both mean a real word, so the banner names it.
        app().sounds.play(Sound::baddink);
        showBanner({check.verdict == Verdict::NoSlot ? BannerKind::NoSlot : BannerKind::Already,
                    variant_.unwantedHold, fmt::format("{} ({} letters)", check.word, check.length())});
    }
}

void FrenzyScreenBase::accept(const WordCheck& made, const Squares& squares) {
    newLettersForWordDisplay(made.word);
    // Recording comes first: the slots, the test for the end of the game, the praise and the save
    // below all read the record.
    if (game().recordFrenzyWordAndPositions(made.word, squares, made.isDouble()).filledGrid)
        app().sounds.play(Sound::togametrans);
    wordGroups_->addWord(made, game());
    board_->placeChips(squares, playerID());
    app().GBL.lastWord = made.word;
    // Runs before the test for the end, so a Magic Word that completes the game is not passed
    // over.
    possiblyFreezeForMagicWord(made.word);
    // The last word skips the usual sounds, praise and save, as the end of the game has its own.
    if (game().isFrenzyGameOver()) return showGameOverDialogue();

    if (made.isDouble()) {
        app().sounds.play(Sound::harpup);
        app().sounds.play(Sound::drumroll);
    } else {
        app().sounds.play(variant_.wordSound(made.length()));
    }
    displayAfterWordMessage(made);
    saveGameInProgress();
}

void FrenzyScreenBase::displayAfterWordMessage(const WordCheck& made) {
    const Praise praise = praiseFor(made, playMode(), playerName());
    // The praise names the info text that suits it, so the two always match.
    updateInfoText(praise.info);
    wordDisplay().displayInfoMessage(platform().random.pick(praise.titles), praise.body);
}

void FrenzyScreenBase::clickedHintButton() {
    killTimedDialoguesShowing();
    board_->playerClickedClear();
    wipeLettersInWordDisplay();
    const std::optional<HintInfo> hint = chooseHint(puzzle_, game(), platform().random);
    // Without a hint nothing is charged, though the traced letters have been cleared.
    if (!hint) return;

    ++game().hints;
    // The banner shows the spaced form, while the board and the slots take the short one.
    showBanner({BannerKind::Hint, variant_.hintHold, hint->text, hint->spacedHint});
    board_->createHintBlinkSet(hint->shortHint, hint->squares);
    updateInfoText(Info::Hint);
    wordGroups_->addHintWord(hint->shortHint);
    // The short form has one character per letter, so its size is the word's length: "S_A_" gives
    // 4, where the spaced form would give 8.
    jumpToPage(static_cast<int>(hint->shortHint.size()));
    app().sounds.play(Sound::tripletones);
}

void FrenzyScreenBase::showGameOverDialogue() {
    app().sounds.play(Sound::tada_ending);
    // The clock has to stop before its seconds are read. The one FinalTime then serves the record,
    // the panel and the closing line, so they can't disagree.
    playPaused();
    const FinalTime time(scorePanel().returnPlayerSeconds(), game());
    endGame(gameFinished(time.seconds()));
    dialogs().open<FrenzyEndPanel>(app(), *this, endTexts(time, puzzle_, game()), time.table(playMode()),
                                   playMode());
    app().sounds.play(Sound::cheer_end);
    wipeLettersInWordDisplay();
    wordDisplay().displayInfoMessage("YOU COMPLETED THE PUZZLE!", closingLine(time));
    updateInfoText(Info::Final);
}

// A text with its own line breaks has the full width; one without, or the Again text, wraps at 70%
// of it, so a box 200 wide would wrap at 140.
void FrenzyScreenBase::updateInfoText(Info info) {
    const std::string text = infoText(info, puzzle_, game());
    const Box place = layout_.infotextpt;
    // A text that has to be wrapped is kept narrow, so that its lines come out alike.
    const float share = info == Info::Again || text.find('\n') == std::string::npos ? 0.7F : 1;
    infoHolder_->removeChildren();
    const TextStyle style{app().Constants.Frutiger67BC, layout_.infofontsize, constants::palette::cream};
    auto& lines =
        infoHolder_->add<WrappedText>(text, style, place.width * share, place.centre(), place.height / 3);
    // The clue to the Magic Words can be of any length.
    if (lines.children().size() > 3 || lines.bounds().width > place.width) {
        // More than three lines, or a line wider than the box, and the text is set again as a
        // paragraph given the whole box.
        lines.remove();
        addParagraph(*infoHolder_, text, style.font, {place, style.size, style.color});
    }
    // Also covers a restored game that was already at 100%, for which accept does not run.
    if (info == Info::Pct && game().gridPct() == 100) app().sounds.play(Sound::togametrans);
}

}  // namespace glyphspin
