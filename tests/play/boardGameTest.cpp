/*
 * Plays whole board games for two and three players, plain and timed, and checks turns, chips,
 * dialogs, clocks and saves. Most games start from a save holding the puzzle's cards, so the first
 * player can lay the across words while the others lay down words. Leaving through the close
 * button and entering again leads to the resume prompt, which is how the tests reach saved games.
 * Waits are in milliseconds of game time, clock settings in seconds.
 */
#include <gmock/gmock.h>

#include "play/bigBoardGame.h"
#include "state/offGridWords.h"
#include "state/sceneNames.h"
#include "support/gridReadings.h"
#include "support/obstacles.h"

namespace glyphspin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum GameMode;
using enum PlayerId;

bool hasSave(BigBoardGame& game, GameMode mode) {
    return game.app().saveObject.returnIfSavedGame(mode, GameSubtype::None);
}

/// The lines of the board shown, each read as a player reads it, that spell a word kept off boards.
std::vector<std::string> offGridLines(BigBoardGame& game) {
    const auto offGrid = OffGridWords::read(game.platform.resources);
    // The result starts out non-empty, so that an unreadable word list fails the callers, which
    // expect no lines, instead of passing unnoticed.
    std::vector<std::string> found{"the word list is unreadable"};
    if (!offGrid) return found;
    found.clear();
    std::ranges::copy_if(naturalLinesOf({boardGrid, game.lettersShown()}), std::back_inserter(found),
                         [&](const std::string& line) { return offGrid->offends(line); });
    return found;
}

void waitForDialog(BigBoardGame& game, const std::string& kind) {
    // The whole list is compared, so the wait ends when this dialog is the sole one open. The
    // limit of 90 seconds leaves room for a 40-second clock to run out.
    game.waitUntil([&] { return game.dialogs() == std::vector{kind}; }, kind, 90000);
    game.wait(400);
}

// Ann plays the across words and Bob a down word after each but her last, so her final word
// completes the line from left to right.
TEST(BoardGame, IsWonByALineAndPlayedAgainFromTheNextSeat) {
    BigBoardGame game;
    game.enterWithKnownCards(Mp2);
    const ChallengePuzzle& words = game.puzzle;
    game.play(words.across[0].squares);
    EXPECT_TRUE(game.showsText("Ann just made this 6 letter word: " + words.across[0].word));
    EXPECT_FALSE(game.magnified());
    for (std::size_t i = 1; i < words.across.size(); ++i) {
        // Ann has just played across[i - 1], so Bob answers with down[i - 1] before she goes on to
        // across[i].
        ASSERT_EQ(game.onTurn(), P2);
        game.play(words.down[i - 1].squares);
        // Bob's words must not end the game, nor may it end before Ann's line is complete.
        ASSERT_THAT(game.dialogs(), IsEmpty());
        game.play(words.across[i].squares);
    }

    EXPECT_THAT(game.dialogs(), ElementsAre("gameend"));
    EXPECT_TRUE(game.showsText("ANN WON!"));
    EXPECT_TRUE(game.showsText("Ann won this game with an awesome Left & Right line!"));
    EXPECT_THAT(game.sounds(), Contains("tada_ending"));
    EXPECT_FALSE(game.canPress("enterBtn"));
    EXPECT_FALSE(hasSave(game, Mp2));
    EXPECT_EQ(game.app().contentMgr.returnMPGamesCompleted(), 1);

    // A square is written as its letter, its owner and a space, such as "Areg ", so the 40
    // characters compared below span about the first eight squares.
    const std::string finished = game.lettersAndOwners();
    game.pressAndPlay("playagainBtnt");
    // Ann opened the finished game, so Bob opens this one.
    EXPECT_EQ(game.onTurn(), P2);
    EXPECT_FALSE(game.showsPicture("chip_"));
    EXPECT_NE(game.lettersAndOwners().substr(0, 40), finished.substr(0, 40));
    EXPECT_THAT(game.banners(), ElementsAre("yourturn"));
    EXPECT_THAT(offGridLines(game), IsEmpty());
}

// Dealt at random, the shipped cards spell such a word on nine boards in ten; these seeds did, the last four
// in spellings that texts use.
TEST(BoardGame, DealsOnlyBoardsOnWhichNoLineSpellsAWordKeptOffBoards) {
    for (const std::uint64_t seed : {9, 18, 26, 52, 2, 3, 1, 4, 14, 48}) {
        SCOPED_TRACE(seed);
        // The seed decides the deal, so a failure can be repeated from the seed in the trace. Even
        // seeds are dealt for two players and odd ones for three: 18 for Mp2, 9 for Mp3.
        BigBoardGame game({.seed = seed});
        game.enter(seed % 2 == 0 ? Mp2 : Mp3);
        game.waitForBoard();
        EXPECT_THAT(offGridLines(game), IsEmpty());
    }
}

TEST(BoardGame, TheCreditsSayTheGameIsSavedOnlyWhenItsLastSaveWasWritten) {
    const std::string saved = "Note: The state of your game has been saved.";
    const TempFolder elsewhere;
    ASSERT_TRUE(replaceFile(elsewhere.path() / "file", ""));
    enum class Documents { Writable, ReadOnly, Full, Missing };
    for (const Documents documents :
         {Documents::Writable, Documents::ReadOnly, Documents::Full, Documents::Missing}) {
        SCOPED_TRACE((std::array{"writable", "read-only", "full", "missing"}[static_cast<int>(documents)]));
        // A folder inside a file can never be made.
        BigBoardGame game({.documents = documents == Documents::Missing ? elsewhere.path() / "file/documents"
                                                                        : std::filesystem::path()});
        // The game is entered before the folder is made read-only or the disk full, so it is the
        // save made after the word that fails to be written.
        game.enterWithKnownCards(Mp2);
        // Declared after the game, both obstacles are destroyed before it at the end of the pass,
        // and so are gone before the next kind of folder is tried.
        std::optional<ReadOnly> readOnly;
        std::optional<FullDisk> full;
        if (documents == Documents::ReadOnly) readOnly.emplace(game.documentsFolder());
        if (documents == Documents::Full) full.emplace();
        game.play(game.puzzle.across[0].squares);
        // The save can be found even when it could not be written, so its presence alone does not
        // tell the credits what to say.
        ASSERT_TRUE(hasSave(game, Mp2));

        for (const char* id : {"pauseBtn", "creditsBtn", "glywebBtn"}) {
            game.waitForButton(id);
            game.press(id);
        }
        const std::string message = game.peek().alert.value().message;
        EXPECT_EQ(message.find(saved) != std::string::npos, documents == Documents::Writable) << message;
        EXPECT_THAT(message, testing::EndsWith("by tapping your device's BACK button."));
    }
}

// Ann and Bob have one word each, so it is Ann's turn again and both kinds of chip are on the
// board. Each case is refused with its own banner and must leave turn, letters and owners as they
// were.
TEST(BoardGame, RefusalsKeepTheTurnAndTheChips) {
    BigBoardGame game;
    game.enterWithKnownCards(Mp2);
    const Squares annsWord = game.puzzle.across[0].squares;
    const Squares bobsWord = game.puzzle.down[0].squares;
    game.play(annsWord);
    game.play(bobsWord);
    const std::string before = game.lettersAndOwners();

    // The taps are traced, and enter says whether the word is then entered too. The first three
    // cases are refused while tracing: an opponent's square, a gap from column to column such as 3
    // to 5, and a square already traced. The others are refused on entering.
    const struct {
        Squares taps;
        bool enter;
        std::string banner;
        std::string sound;
    } cases[] = {
        {{bobsWord[0]}, false, "notopponent", "badoboe"},
        {{{13, 3}, {13, 5}}, false, "musttouch", "baddink"},
        {{{13, 3}, {13, 4}, {13, 3}}, false, "notsameword", "baddink"},
        {{{13, 3}}, true, "tooshort", "badoboe"},
        {annsWord, true, "unused", "baddink"},
        {{{13, 1}, {13, 2}, {13, 3}, {13, 4}, {13, 5}, {13, 6}}, true, "notword", "downtone"},
    };
    for (const auto& [taps, enter, banner, sound] : cases) {
        SCOPED_TRACE(banner);
        // Called for its effect: reading the sounds clears them, so the check below hears this
        // case alone.
        game.sounds();
        enter ? game.play(taps) : game.traceAnywhere(taps);
        EXPECT_THAT(game.banners(), ElementsAre(banner));
        EXPECT_THAT(game.sounds(), Contains(sound));
        // Rings stay where a later square was refused, as the squares before it are still traced.
        // An opponent's square refused as the first leaves none, and a refused word takes its
        // rings away.
        EXPECT_EQ(game.showsPicture("ol_p1"), banner == "musttouch" || banner == "notsameword");
        EXPECT_EQ(game.onTurn(), P1);
        EXPECT_EQ(game.lettersAndOwners(), before);
        // Rings left by one case would otherwise become the start of the next trace.
        game.press("clearBtn");
        game.wait(400);
    }
    // The last case enters six squares, {13, 1} to {13, 6}, and their six letters must still be
    // there.
    EXPECT_EQ(game.app().GBL.lastWord.size(), 6U) << "the refused word stays for the dictionary";
}

TEST(BoardGame, TakesASquareBackAndAcceptsAWordTracedBackwards) {
    BigBoardGame game;
    game.enterWithKnownCards(Mp2);
    const PlacedWord& word = game.puzzle.across[0];
    const Squares backwards(word.squares.rbegin(), word.squares.rend());
    // A square beside the last one traced that the word leaves free.
    Square stray = backwards.back();
    // The search starts on a square of the word itself, so it takes at least one step, then tries
    // direction after direction from the word's first letter.
    for (int direction = 1; std::ranges::find(word.squares, stray) != word.squares.end(); ++direction)
        stray = step(backwards.back(), static_cast<Direction>(direction));
    game.traceAnywhere(backwards);
    // The first tap on the stray square adds it to the trace and the second takes it back, so what
    // is entered is the word alone.
    game.play({stray, stray});

    EXPECT_TRUE(game.showsText("letter word: " + word.word));
    EXPECT_EQ(game.square(stray).owner, "reg");
    EXPECT_EQ(game.square(backwards[0]).owner, "p1");
}

// The inner scope destroys the first game, so the second can know of it only through the documents
// folder.
TEST(BoardGame, ComesBackFromItsDocumentsWithTheSameChipsAndTurn) {
    const TempFolder documents;
    std::string left;
    {
        BigBoardGame game({.documents = documents.path()});
        game.enterWithKnownCards(Mp2);
        // Bob's down[0] is held back and Ann's last across word is left out. Play goes across[0],
        // down[1], across[1] and so on, ending with Ann one word short of her line and Bob on
        // turn.
        for (std::size_t i = 0; i + 1 < game.puzzle.across.size(); ++i) {
            if (i > 0) game.play(game.puzzle.down[i].squares);
            game.play(game.puzzle.across[i].squares);
        }
        left = game.lettersAndOwners();
    }
    // Another seed would deal other cards, so equal letters show that the board came from the
    // save.
    BigBoardGame game({.seed = 2, .documents = documents.path()});
    game.enter(Mp2);
    game.pressAndPlay("resumeBtn");
    EXPECT_EQ(game.lettersAndOwners(), left);
    EXPECT_EQ(game.onTurn(), P2);

    game.play(game.puzzle.down[0].squares);
    game.play(game.puzzle.across.back().squares);
    EXPECT_TRUE(game.showsText("ANN WON!")) << "the saved chips count towards the line";
}

TEST(BoardGame, ASaveWhoseWordsAreNoLongerOnItsCardsIsLetGoPlainlyAndCountsNoGame) {
    BigBoardGame game;
    game.enterWithKnownCards(Mp2);
    game.play(game.puzzle.across[0].squares);
    game.press("closeBtn");
    game.waitForScene(scene::landingscreen);
    // As if the card file had changed under the saved word.
    MPGameSave save = game.app().saveObject.returnSavedMPData(Mp2).value();
    std::string& word = save.players[P1].game.words.at(0).word;
    // The length is kept, so the word still matches its squares in number and differs from the
    // cards in its letters.
    word.assign(word.size(), 'Q');
    game.app().saveObject.saveMPGame(Mp2, save);
    const int finished = game.app().contentMgr.returnMPGamesCompleted();

    game.enter(Mp2);
    game.waitForButton("resumeBtn");
    // Plain press, because an alert comes here instead of the board that pressAndPlay would wait
    // for.
    game.press("resumeBtn");
    ASSERT_TRUE(game.peek().alert);
    EXPECT_EQ(game.peek().alert->title, "BOARD CHANGED");
    EXPECT_THAT(game.peek().alert->message, testing::HasSubstr("THE BOARD HAS CHANGED"));
    game.platform.alerts().choose(1);
    game.waitForScene(scene::landingscreen);
    EXPECT_FALSE(hasSave(game, Mp2));
    EXPECT_EQ(game.app().contentMgr.returnMPGamesCompleted(), finished);
}

// Bob runs out first, which leaves Ann and Cy playing; then Cy runs out, which leaves Ann the
// winner. Bob's exclusion must also survive leaving and resuming.
TEST(BoardGame, TimedGameOfThreeGoesThroughBothTimeOuts) {
    BigBoardGame game;
    game.enterWithKnownCards(Mps3, 40);
    game.play(game.puzzle.across[0].squares);
    game.traceAnywhere(game.puzzle.down[0].squares);
    waitForDialog(game, "timeexpired");
    EXPECT_TRUE(game.showsText("Bob just ran out of time! Cy, it is now your turn."));

    // Longer than Cy's 40 seconds: his clock must stand still while the dialog is open, or he
    // would be out before his first word.
    game.wait(60000);
    game.pressAndPlay("continueBtn");
    // Bob's squares were traced but not entered, so an enter now must find nothing to play.
    game.press("enterBtn");
    EXPECT_EQ(game.square(game.puzzle.down[0].squares[0]).owner, "reg") << "Bob's trace is not Cy's to enter";
    game.play(game.puzzle.down[1].squares);

    game.press("closeBtn");
    game.enter(Mps3);
    game.pressAndPlay("resumeBtn");
    game.play(game.puzzle.across[1].squares);
    EXPECT_EQ(game.onTurn(), P3) << "Bob is still out";

    waitForDialog(game, "gameend");
    EXPECT_TRUE(game.showsText("Cy took too long and time expired. Ann is the winner!"));
    EXPECT_FALSE(hasSave(game, Mps3));
    // A game decided by the clock ends and loses its save, but is not added to the completed ones.
    EXPECT_EQ(game.app().contentMgr.returnMPGamesCompleted(), 0);

    game.pressAndPlay("playagainBtnt");
    EXPECT_FALSE(game.showsText("EXPIRED"));
    EXPECT_EQ(game.onTurn(), P1);
}

TEST(BoardGame, FirstTimedGameShowsTheOverlayAndStartsNoClockBeforePlay) {
    BigBoardGame game;
    game.app().prefObject.setPref(pref::seenMPSOverlay, false);
    game.enter(Mps2);
    // This tap comes while the cards are still being dealt and must be ignored; the same tap after
    // the wait closes the overlay.
    game.tap({160, 240});
    game.wait(5000);
    ASSERT_TRUE(game.showsPicture("overlay_mps")) << "a tap counts only once the cards have landed";
    game.tap({160, 240});
    waitForDialog(game, "choosemins");
    game.press("5");
    game.wait(5000);
    game.pressAndPlay("beginNewBtn");
    // The text 4:5 would match 4:50 to 4:59, which a five-minute clock would show had it run
    // during the wait in the dialog.
    EXPECT_FALSE(game.showsText("4:5"));

    game.wait(2000);
    game.press("pauseBtn");
    // The two seconds of play bring one clock to 4:58. Had the pause not stopped it, these 30
    // seconds would take it to about 4:28, while the other player's still reads 5:00.
    game.wait(30000);
    EXPECT_TRUE(game.showsText("4:58"));
    EXPECT_TRUE(game.showsText("5:00"));
}

TEST(BoardGame, ThePanelOnTurnBlinksBeforePlayButNotUnderTheResumePrompt) {
    BigBoardGame game;
    // Looks twice, 1520 ms apart, because a single look could fall in the dark part of a blink.
    const auto blinks = [&] {
        const bool before = game.showsPicture("p1_0002");
        game.wait(1520);
        return before || game.showsPicture("p1_0002");
    };
    game.enter(Mps2);
    EXPECT_TRUE(blinks());
    game.pressAndPlay("beginNewBtn");
    game.press("closeBtn");

    game.enterWithKnownCards(Mps2, 60);
    game.press("closeBtn");
    game.enter(Mps2);
    EXPECT_FALSE(blinks());
}

TEST(BoardGame, BeginNewCountsAsAGameAndItsClockStillStopsForAPause) {
    BigBoardGame game;
    game.enterWithKnownCards(Mps2, 60);
    game.press("closeBtn");
    game.enter(Mps2);
    // Set just before the press, so that entering the game above is not part of what is captured.
    game.app().flurry.emplace("");
    testing::internal::CaptureStderr();
    game.press("beginnewBtn");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Analytics event: BeginMPSGame\n");

    // The two ids differ in one letter's case: beginnewBtn belongs to the resume prompt,
    // beginNewBtn to the dialog that asks for the minutes.
    waitForDialog(game, "choosemins");
    game.pressAndPlay("beginNewBtn");
    game.press("pauseBtn");
    game.wait(5000);
    EXPECT_FALSE(game.showsText("7:5"));
}

TEST(BoardGame, HelpAndTheDictionaryStopTheClock) {
    for (const std::string_view button : {"helpBtn", "dictionaryBtn"}) {
        BigBoardGame game;
        game.enterWithKnownCards(Mps2, 5);
        game.press(button);
        // Longer than the five-second clock, so a clock still running would bring up the gameend
        // dialog as well. The dialog's name is the button's without Btn: helpBtn opens help.
        game.wait(8000);
        EXPECT_THAT(game.dialogs(), ElementsAre(button.substr(0, button.find("Btn"))));
    }
}

TEST(BoardGame, ATimeOutDuringAHalfTurnLeavesPlayOffAndHomeTurnsBack) {
    BigBoardGame game;
    game.enterWithKnownCards(Mps2, 3);
    game.waitUntil([&] { return game.showsText("0:01"); }, "the last second");
    // Leaves so little of the last second that time runs out while the board is still turning. The
    // turn must finish at 180 degrees without switching play back on.
    game.wait(650);
    game.press("rotateScreenBtn");
    game.wait(1000);
    ASSERT_THAT(game.dialogs(), ElementsAre("gameend"));
    EXPECT_EQ(game.platform.stage().rotation(), 180);
    EXPECT_FALSE(game.canPress("enterBtn"));
    EXPECT_FALSE(game.square({1, 1}).inView);

    game.press("homeBtn");
    game.waitForScene(scene::landingscreen);
    EXPECT_EQ(game.platform.stage().rotation(), 0);
    EXPECT_EQ(game.app().GBL.gameOrient, Orientation::RightSideUp);
}

// The card file goes missing at one of three moments: before entering, at the resume prompt, or
// when a new puzzle is asked for. The last starts from a turned screen, so the rotation check
// there shows that the screen is turned back.
TEST(BoardGame, AnUnreadableCardFileEndsTheVisitAndKeepsTheSave) {
    for (const std::string_view moment : {"entry", "resumeBtn", "newpuzzleBtn"}) {
        SCOPED_TRACE(moment);
        BigBoardGame game;
        game.enterWithKnownCards(Mp2);
        if (moment == "newpuzzleBtn") {
            game.press("rotateScreenBtn");
            game.waitForButton("pauseBtn");
            game.press("pauseBtn");
        } else {
            game.press("closeBtn");
        }
        if (moment == "resumeBtn") game.enter(Mp2);
        // Changed only after the steps that still need the cards, so the failure falls on the very
        // next action.
        game.app().GBL.boardXMLPath = "puzzles/missing.xml";
        if (moment == "entry") {
            game.enter(Mp2);
        } else {
            game.waitForButton(moment);
            game.press(moment);
        }

        ASSERT_TRUE(game.peek().alert);
        EXPECT_EQ(game.peek().alert->title, "LOADING PROBLEM");
        game.platform.alerts().choose(1);
        game.waitForScene(scene::landingscreen);
        EXPECT_EQ(game.platform.stage().rotation(), 0);
        EXPECT_TRUE(hasSave(game, Mp2));
    }
}

}  // namespace
}  // namespace glyphspin::test
