/*
 * Runs a solo game on one puzzle, from parsing its XML to the closing score. The author's words
 * and totals are kept from the parse, for comparison with the player's. The board calls
 * `recordWordResults` after each accepted word, which moves the stage on, records the word, and
 * then saves the game or ends it. The stage in `stages_` decides whose colour is played, while the
 * words and points live in the current player's record. Each deal lays the puzzle out first and
 * shows the stage banner once the cards have landed.
 */
#include "board/gamescreenchallenge.h"

#include <fmt/core.h>

#include "board/challengeScore.h"
#include "board/xml_challenge.h"
#include "controls/challengePanel.h"
#include "controls/wordDisplay.h"
#include "dialogs/di_endgamechallenge.h"
#include "platform/platform.h"
#include "state/app.h"
#include "state/constants/game.h"
#include "state/highScoreMgr.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

// The caption of the posted picture speaks of the longest word, so the board has to keep that one
// and not the last.
constexpr BigBoardStyle challengeStyle{.board = {.postsLongestWord = true},
                                       .hasRotateButton = false,
                                       .tooShortHold = 4000,
                                       .unusedHold = 6000,
                                       .notWordHold = 7000,
                                       .longestShownBothWays = 8};
// Two and a half minutes, against 12 seconds for the notice about a taken square.
constexpr Millis stageHold = 150000;
constexpr Millis notLeftRightHold = 12000;

// Lists the across answers first and then the down ones, each priced on its own.
std::vector<ListedWord> authorsWords(const ChallengePuzzle& puzzle) {
    std::vector<ListedWord> words;
    for (const auto* answers : {&puzzle.across, &puzzle.down}) {
        for (const auto& [word, squares] : *answers)
            words.push_back({word, squares, returnChallengeWordPointe(word)});
    }
    return words;
}

// The whole list goes to `challengeTotal` at once. The points stored in the entries are not added
// up, so don't assume that the two agree.
int totalOf(const std::vector<ListedWord>& answers) {
    std::vector<std::string> words;
    words.reserve(answers.size());
    for (const ListedWord& answer : answers) words.push_back(answer.word);
    return challengeTotal(words);
}

}  // namespace

ChallengeScreen::ChallengeScreen(App& app) : BigBoardScreen(app, challengeStyle), stages_(playerID()) {}

// Gives write access to the player's own record although the method is const; the end of the game
// adds its bonus through it.
ChallengeRecord& ChallengeScreen::record() const {
    return currPlayerObj().challenge;
}

// The author's figures change only after both the parse and the loading of the letters have
// succeeded, so a failure leaves the earlier ones in place.
bool ChallengeScreen::adoptPuzzle(std::string_view text) {
    const std::optional<ChallengePuzzle> puzzle = parseChallengeXML(text);
    if (!puzzle || !loadBoardXML(puzzle->cardOrder)) return false;
    quarleNumWords_ = puzzle->totalAnswers();
    quarleWords_ = authorsWords(*puzzle);
    quarleTotalPoints_ = totalOf(quarleWords_);
    return true;
}

std::string ChallengeScreen::puzzleFailureText() const {
    return "WE'RE SORRY!\n\nTHERE WAS AN ERROR LOADING\nTHE PUZZLE XML FILE.\nTHE GAME CANNOT "
           "CONTINUE.\nFILE:" +
           puzzleFile().filename;
}

void ChallengeScreen::build() {
    buildTable();
    panel_ = &add<ChallengePanel>(app(), playerID(), constants::scorepanel::scorepanels3player.front());
    panel_->setQuarleScores(quarleNumWords_, quarleTotalPoints_);
    useScorePanel(*panel_);
}

FirstTimeOverlay ChallengeScreen::firstTimeOverlay() const {
    return overlayOf(pref::seenChallengeOverlay, constants::game::ftoverlaypt.chall);
}

// Puts the board and the stage back to the start but leaves the player's record alone.
// `dealSameGameAgain` clears that beforehand, and `restoreSavedGame` fills it afterwards.
void ChallengeScreen::layOutPuzzle() {
    board().resetSameGame();
    board().setBoardData(boardData());
    stages_.challengeStage = ChallengeStage::LeftRight;
    panel_->setQuarleScores(quarleNumWords_, quarleTotalPoints_);
}

void ChallengeScreen::dealPresentCards() {
    deal([this] { showStageBanner(); });
}

void ChallengeScreen::dealNextPuzzle() {
    layOutPuzzle();
    dealPresentCards();
}

void ChallengeScreen::dealSameGameAgain() {
    currPlayerObj().resetSameGame();
    layOutPuzzle();
    dealPresentCards();
}

bool ChallengeScreen::restoreSavedGame() {
    const std::optional<ChallengeGameSave> save = app().saveObject.returnSavedChallengeData(subtype());
    const auto fits = [this](const ChallengeWord& word) {
        return boardData().letters.spells(word.squares, word.word);
    };
    // Each saved word must still be spelled by the letters on its squares, or the save is refused
    // before anything is changed. A save without words passes.
    if (!save || !std::ranges::all_of(save->playerarray.game.words, fits)) return false;
    layOutPuzzle();
    currPlayerObj().restoreSavedChallengeGame(save->playerarray);
    // A record without words has no last one to take the stage from.
    if (!record().words.empty())
        panel_->showBonus(returnBonusMessage(record().words.back().stage, record().numWords()));
    // The chips wait until the cards have landed.
    deal([this] { showChallengeSavedWords(); });
    return true;
}

void ChallengeScreen::showChallengeSavedWords() {
    // Each word gets the colour of the stage in which it was made. `placeWord` also rebuilds the
    // chip groups, which later words have to join.
    for (const ChallengeWord& saved : record().words)
        board().placeWord(saved.squares, stages_.identityOf(saved.stage));
    stages_.challengeStage = record().stage();
    showStageBanner();
}

// The player's words bring their recorded points along. The flag given with the author's words is
// true while the game is still going on.
void ChallengeScreen::fillWordsMade(WordsMadePanel& panel) const {
    std::vector<ListedWord> words;
    for (const ChallengeWord& made : record().words) words.push_back({made.word, made.squares, made.points});
    panel.restoreSavedPlayerWordList(playerID(), std::move(words));
    panel.fillQuarleTextField(quarleWords_, !isGameEnd());
}

// Any stage but the first gets the second banner, so `recordWordResults` must deal with the end of
// the game before it calls this.
void ChallengeScreen::showStageBanner() {
    const bool first = stages_.challengeStage == ChallengeStage::LeftRight;
    showBanner({first ? BannerKind::ChallengeLeftRight : BannerKind::ChallengeTopBottom, stageHold});
}

void ChallengeScreen::squareTakenDialogue() {
    showBanner({BannerKind::ChallengeNotLeftRight, notLeftRightHold});
}

bool ChallengeScreen::recordWordResults(const PlacedWord& made, const ChipGroups& chips) {
    // The stage is read before and after the advance because the word belongs to the stage in
    // which it was traced. The word that completes left to right is recorded under the first
    // stage, though the second has begun by then.
    const ChallengeStage before = stages_.challengeStage;
    stages_.advance(chips);
    const ChallengeStage after = stages_.challengeStage;
    const ChallengeWordResult result = currPlayerObj().recordChallengeWordAndPositions(
        made.word, made.squares, before, after != ChallengeStage::LeftRight);
    panel_->changeChallengeWords(result.numWords);
    panel_->showBonus(result.bonusMessage);
    if (wordsMade()) wordsMade()->addWordToMadeList(playerID(), {made.word, made.squares, result.points});
    // Returning true tells the board to play its ending sound and show no word message. It also
    // skips the save below.
    if (after == ChallengeStage::Over) {
        triggerGameEndSequence();
        return true;
    }
    // True just for the word that completes the first stage, so the banner and sound come once.
    if (after != before) {
        showStageBanner();
        app().sounds.play(Sound::highgood);
    }
    app().saveObject.saveChallengeGame(subtype(), {puzzleFile(), currPlayerObj().returnChallengeSaveData()});
    return false;
}

void ChallengeScreen::displayAfterWordMessage(const std::string& word, PlayerId /*player*/) {
    showWordMade(playerName(), word);
}

void ChallengeScreen::triggerGameEndSequence() {
    // The bonus has to be in the record before the results are read, since the high score, the
    // panel and the dialogue all use those results.
    record().addChallengeBonusAfterFinalWord();
    const ChallengeResults results = record().returnChallengeResults();
    endGame(HighScoreMgr(platform().documents)
                .newHighScoreChallengeGame(results.total, app().todayShortDate(), playerName(),
                                           quarleTotalPoints_, savedGameMark()));
    const std::string total = addCommas(results.total);
    panel_->showBonus(addCommas(results.bonus));
    panel_->showFinalScore(results.total);
    wipeLettersInWordDisplay();
    wordDisplay().displayInfoMessage(upperCase(playerName()) + " COMPLETES THE PUZZLE!",
                                     "Your Final Score is " + total + " Points.");

    // Building this text also updates the score panel, through `compareWithQuarle`.
    const std::string body =
        fmt::format("You completed this in {} words for a bonus of {} points. {}", results.numWords,
                    addCommas(results.bonus), compareWithQuarle(results.total));
    dialogs().open<ChallengeEndPanel>(app(), *this, EndTexts{"YOUR SCORE IS " + total + "!", body});
    offerWordsMadeAtGameEnd();
    app().sounds.play(Sound::cheer_end);
}

// If the author has 900 points, a total of 950 shows a win and 880 a loss. Exactly 900 returns
// early and leaves the panel as it is.
std::string ChallengeScreen::compareWithQuarle(int total) {
    if (total == quarleTotalPoints_) return "You and Quarle Venmark had perfectly tied scores. WOW!! ";
    const std::string quarles =
        fmt::format("Quarle Venmark's {} points ({} words)", addCommas(quarleTotalPoints_), quarleNumWords_);
    if (total > quarleTotalPoints_) {
        panel_->showChallengePlayerBeatQuarle(total);
        return "Congratulations! You beat " + quarles + ". ";
    }
    panel_->showChallengePlayerLostToQuarle(total);
    return "Too bad! " + quarles + " beat your total. ";
}

// The score comes from the record, so the final bonus is in it only after the end sequence has
// run.
std::optional<PostedPicture> ChallengeScreen::buildGraphicForFacebook() {
    return postWithCaption("This was my longest word in Glyphspin Challenge.\nI scored " +
                           addCommas(record().returnChallengeResults().total) + " points.");
}

void ChallengeScreen::clickedHomeFromGameEndDialogue() {
    putBoardAway();
    SoloScreen::clickedHomeFromGameEndDialogue();
}

}  // namespace glyphspin
