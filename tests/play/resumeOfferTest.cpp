/*
 * Plays one word in each solo mode, leaves so that the game is saved, then spoils a puzzle file
 * and checks what the resume prompt and its answers do. The first test breaks the puzzle that is
 * due next, which must harm only a new game. The second breaks or removes the file of the saved
 * game itself between two launches that share a documents folder. In both, a save may go only when
 * a new game has really begun or when its puzzle no longer fits it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <functional>

#include "finder/samplePuzzle.h"
#include "frenzy/xml_frenzy.h"
#include "frenzy/xml_wsf.h"
#include "play/bigBoardGame.h"
#include "state/highScoreMgr.h"
#include "state/sceneNames.h"
#include "support/folders.h"
#include "support/frenzySample.h"

namespace glyphspin::test {
namespace {

/// A one-player mode, the puzzle that it is given to play first, and how one word is made there.
struct SoloMode {
    GameMode mode;
    /// None for the shipped one.
    std::optional<std::string> puzzle;
    std::function<void(BigBoardGame&)> playOneWord;
};

// The search is passed in because Frenzy and Wsf look for words differently. It runs over the same
// frenzySample text that the game is given, so the squares found are those on the board.
Squares frenzySquares(const std::string& word, decltype(findThisAnswer) find) {
    return find(word, parseFrenzyXML(frenzySample).value().letters);
}

// Frenzy and Wsf play the same text but take a word differently: Frenzy traces each square and
// then presses enter, while Wsf drags in one line from the first square to the last. Challenge has
// no text of its own here, so its word comes from the puzzle that the game knows.
const std::vector<SoloMode> soloModes{
    {GameMode::Finder, std::string(sample::finderXml),
     [](BigBoardGame& game) { game.trace(sample::planet); }},
    {GameMode::Frenzy, frenzySample,
     [](BigBoardGame& game) {
         game.trace(frenzySquares("PEG", findThisAnswer));
         game.press("enterBtn");
     }},
    {GameMode::Wsf, frenzySample,
     [](BigBoardGame& game) {
         const Squares squares = frenzySquares("KERNEL", findStraightAnswer);
         game.drag(game.square(squares.front()).centre, game.square(squares.back()).centre);
     }},
    {GameMode::Challenge, std::nullopt, [](BigBoardGame& game) { game.play(game.puzzle.across[0].squares); }},
};

// The answer moves on once a puzzle is counted as played, so a caller that needs the same file
// later must keep the name.
std::string nextPuzzleName(const BigBoardGame& game, GameMode mode) {
    const PuzzleFile next = game.app().contentMgr.returnNextPuzzleData(mode, GameSubtype::Essential).file;
    return std::filesystem::path(next.filename).filename();
}

/// What the player does at the resume prompt, after the next puzzle's file was broken.
enum class Choice { Resume, ResumeThenNewPuzzle, BeginNew, BeginNewOnceTheFileIsGone };
// Indexed by the value of Choice, so both lists must keep the same order.
constexpr std::array choiceNames{"resumed", "resumed and then given up for a new puzzle", "begun anew",
                                 "begun anew once the file is gone"};

TEST(ResumeOffer, ComesBeforeTheNextPuzzleIsReadSoThatABrokenOneSpoilsOnlyANewGame) {
    for (const auto& [mode, puzzle, playOneWord] : soloModes) {
        for (const Choice choice : {Choice::Resume, Choice::ResumeThenNewPuzzle, Choice::BeginNew,
                                    Choice::BeginNewOnceTheFileIsGone}) {
            SCOPED_TRACE(
                fmt::format("{}, {}", textOf(mode), choiceNames.at(static_cast<std::size_t>(choice))));
            BigBoardGame game;
            if (puzzle) game.platform.documents.replace(nextPuzzleName(game, mode), *puzzle);
            game.enter(mode);
            game.waitForBoard();
            playOneWord(game);
            const std::string played = game.lettersAndOwners();
            // Kept without the owners, so that the comparison after a new game shows a different
            // puzzle and not merely a board without the played word.
            const std::string savedLetters = game.lettersShown();
            game.press("closeBtn");

            // The puzzle in play has been counted by now, so this names another one. The saved
            // game's own file stays whole, which is why resuming still works below.
            const std::string broken = nextPuzzleName(game, mode);
            // A tag that is never closed is not well-formed XML, so reading this file fails.
            game.platform.documents.replace(broken, "<puzzle>");
            game.enter(mode);
            game.waitForButton("resumeBtn");
            // An alert here would mean that the next puzzle was read before the player had chosen.
            EXPECT_FALSE(game.peek().alert);
            if (choice == Choice::Resume || choice == Choice::ResumeThenNewPuzzle) {
                game.pressAndPlay("resumeBtn");
                EXPECT_FALSE(game.peek().alert);
                EXPECT_EQ(game.lettersAndOwners(), played);
                if (choice == Choice::Resume) continue;
                game.press("pauseBtn");
                game.waitForButton("newpuzzleBtn");
                // Only now is the broken file needed, and reading it has to fail before the
                // resumed game is given up.
                game.press("newpuzzleBtn");
                ASSERT_TRUE(game.peek().alert);
                EXPECT_EQ(game.peek().alert->title, "LOADING PROBLEM");
                game.platform.alerts().choose(1);
                game.waitForScene(scene::landingscreen);
                game.enter(mode);
                game.pressAndPlay("resumeBtn");
                EXPECT_EQ(game.lettersAndOwners(), played)
                    << "a new puzzle that cannot be read gives up no game";
                continue;
            }
            // The shipped puzzle is played in its place.
            if (choice == Choice::BeginNewOnceTheFileIsGone) game.platform.documents.remove(broken);
            game.waitForButton("beginnewBtn");
            game.press("beginnewBtn");
            if (choice == Choice::BeginNewOnceTheFileIsGone) {
                game.waitForBoard();
                EXPECT_FALSE(game.peek().alert);
                EXPECT_EQ(game.lettersAndOwners().find('p'), std::string::npos) << "no chips";
                EXPECT_NE(game.lettersShown(), savedLetters);
                // Once the new game has begun, the old save is gone and the puzzle counter has
                // moved on. The branch below checks the opposite: a failed start keeps the save.
                EXPECT_FALSE(game.app().saveObject.returnIfSavedGame(mode, GameSubtype::Essential));
                EXPECT_NE(nextPuzzleName(game, mode), broken) << "the new puzzle is counted";
                continue;
            }
            ASSERT_TRUE(game.peek().alert);
            EXPECT_EQ(game.peek().alert->title, "LOADING PROBLEM");
            game.platform.alerts().choose(1);
            game.waitForScene(scene::landingscreen);
            EXPECT_TRUE(game.app().saveObject.returnIfSavedGame(mode, GameSubtype::Essential))
                << "a new game that cannot begin gives up no saved game";
        }
    }
}

/// A puzzle in the data folder, played in place of the shipped one, and how a word is made on it.
struct Override {
    std::string text;
    std::function<void(BigBoardGame&)> playOneWord;
};

// Gives a text that differs from the shipped puzzle of the name it will be stored under, so that a
// game saved on it no longer fits once the override is removed.
Override overrideFor(const SoloMode& solo, const BigBoardGame& game) {
    if (solo.puzzle) return {*solo.puzzle, solo.playOneWord};
    // Another Challenge, in place of the first.
    std::string other = game.platform.resources.read("puzzles/glychallenge120102.xml").text.value();
    // The squares are read before the text is moved away, and the lambda copies them because it
    // outlives this function. They come from this text since the board will show it, not the first
    // challenge.
    const Squares squares = parseChallengeXML(other).value().across[0].squares;
    return {std::move(other), [squares](BigBoardGame& played) { played.play(squares); }};
}

/// The files of the records, which nothing here may touch.
std::vector<std::optional<std::string>> recordsIn(const std::filesystem::path& documents) {
    // The whole texts are compared later, so any change to either file shows.
    return {readFile(documents / "HS_Glyphspin_A.txt").text, readFile(documents / "gly_mp_content.txt").text};
}

/// A game is saved on a puzzle in the data folder, and the next launch finds that file gone, so that the
/// shipped puzzle of the name, which the save does not fit, is read; or finds it broken, and then mended.
TEST(ResumeOffer, ASaveThatNoLongerFitsItsPuzzleIsLetGoPlainlyAndOneOnAnUnreadableFileWaits) {
    for (const SoloMode& solo : soloModes) {
        for (const bool broken : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, the puzzle {}", textOf(solo.mode), broken ? "broken" : "gone"));
            // Declared outside the inner block so that the folder, with the save in it, outlasts
            // the first game.
            const TempFolder documents;
            std::string name;
            std::string text;
            std::string played;
            {
                // The first launch ends with this block. The game must be gone before the folder
                // is read and opened again below.
                BigBoardGame game({.documents = documents.path()});
                // A high score and a completed game are written first, so that the record files
                // hold something that could be lost.
                HighScoreMgr(game.platform.documents).newHighScoreFinderGame(1200, {2025, 3, 1}, "Ann");
                ASSERT_TRUE(game.app().contentMgr.incrementMPGameCompleted());
                const Override puzzle = overrideFor(solo, game);
                // Asked for before the mode is entered, because playing the puzzle moves the name
                // on to the next one.
                name = nextPuzzleName(game, solo.mode);
                text = puzzle.text;
                game.platform.documents.replace(name, text);
                game.enter(solo.mode);
                game.waitForBoard();
                puzzle.playOneWord(game);
                played = game.lettersAndOwners();
                game.press("closeBtn");
                game.waitForScene(scene::landingscreen);
                // The file is changed only after the save is made, so the save itself is whole in
                // both cases.
                if (broken) {
                    game.platform.documents.replace(name, "<puzzle>");
                } else {
                    game.platform.documents.remove(name);
                }
            }
            // Taken between the launches, so the comparison at the end covers just what the second
            // one does.
            const auto records = recordsIn(documents.path());
            BigBoardGame game({.documents = documents.path()});
            const auto saved = [&] {
                return game.app().saveObject.returnIfSavedGame(solo.mode, GameSubtype::Essential);
            };
            game.enter(solo.mode);
            game.waitForButton("resumeBtn");
            game.press("resumeBtn");
            if (broken) {
                ASSERT_TRUE(game.peek().alert);
                EXPECT_EQ(game.peek().alert->title, "LOADING PROBLEM");
                game.platform.alerts().choose(1);
                game.waitForScene(scene::landingscreen);
                // An unreadable file says nothing about whether the save still fits, so the save
                // is kept. Putting the same text back then makes it playable again.
                EXPECT_TRUE(saved());
                game.platform.documents.replace(name, text);
                game.enter(solo.mode);
                game.pressAndPlay("resumeBtn");
                EXPECT_FALSE(game.peek().alert);
                EXPECT_EQ(game.lettersAndOwners(), played) << "the mended puzzle resumes the game";
            } else {
                // The shipped puzzle of the same name is read without trouble here, but the saved
                // board does not match it. That calls for a different alert from a failed load.
                ASSERT_TRUE(game.peek().alert);
                EXPECT_EQ(game.peek().alert->title, "PUZZLE CHANGED");
                EXPECT_EQ(
                    game.peek().alert->message,
                    "WE'RE SORRY!\n\nTHIS PUZZLE HAS CHANGED\nSINCE YOUR GAME WAS SAVED.\nTHAT GAME CANNOT "
                    "CONTINUE.");
                EXPECT_TRUE(saved()) << "until the player has read why";
                game.platform.alerts().choose(1);
                game.waitForScene(scene::landingscreen);
                // The save goes when the alert is answered, not when it is raised. The next visit
                // therefore starts a board at once, with no prompt.
                EXPECT_FALSE(saved());
                game.enter(solo.mode);
                game.waitForBoard();
                EXPECT_FALSE(game.peek().alert);
                EXPECT_THAT(game.dialogs(), testing::IsEmpty()) << "no offer to resume";
                EXPECT_EQ(game.lettersAndOwners().find('p'), std::string::npos) << "no chips";
            }
            EXPECT_EQ(recordsIn(documents.path()), records);
        }
    }
}

}  // namespace
}  // namespace glyphspin::test
