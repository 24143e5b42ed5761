/*
 * Plays the solo Challenge, in which the across words come first and the down words second, and
 * compares the player's total with that of the puzzle's author. The tests play the author's own
 * answers, with a word more or with one the author has and the player lacks, to reach a tie, a
 * loss and a win. Others cover saves, a change of player and unreadable files. A puzzle file in
 * the documents folder is used in place of the shipped one of the same name.
 */
#include <gmock/gmock.h>

#include "play/bigBoardGame.h"
#include "state/highScoreMgr.h"
#include "state/sceneNames.h"
#include "state/textUtils.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr GameMode mode = GameMode::Challenge;

void begin(BigBoardGame& game) {
    game.enter(mode);
    game.waitForBoard();
}

void playAll(BigBoardGame& game, const std::vector<PlacedWord>& words) {
    for (const PlacedWord& word : words) game.play(word.squares);
}

// The two halves of the board carry different chips, p1 for the across words and p2 for the down
// words when Ann plays. The restart comes after the first down word, so the phase has to be
// restored along with the chips.
TEST(Challenge, TheAuthorsWordsTieWithTheAuthorAcrossARestart) {
    const TempFolder documents;
    std::string left;
    {
        BigBoardGame game({.documents = documents.path()});
        begin(game);
        EXPECT_THAT(game.banners(), ElementsAre("chall_LtoR"));
        playAll(game, game.puzzle.across);
        EXPECT_THAT(game.banners(), ElementsAre("chall_TtoB"));
        game.play(game.puzzle.down[0].squares);
        EXPECT_EQ(game.square(game.puzzle.across[0].squares[0]).owner, "p1");
        EXPECT_EQ(game.square(game.puzzle.down[0].squares[0]).owner, "p2");
        left = game.lettersAndOwners();
    }
    // A different screen size, so the save must not depend on where the squares were drawn.
    BigBoardGame game({.size = tallScreen, .documents = documents.path()});
    game.enter(mode);
    game.pressAndPlay("resumeBtn");
    EXPECT_EQ(game.lettersAndOwners(), left);
    EXPECT_THAT(game.banners(), ElementsAre("chall_TtoB"));
    // A square of the first half cannot start a word in the second, so the tap brings up a banner
    // and leaves nothing to clear.
    game.traceAnywhere({game.puzzle.across[0].squares[0]});
    EXPECT_THAT(game.banners(), ElementsAre("chall_notLR"));

    // The first down word was played before the restart, so it is skipped.
    playAll(game, {game.puzzle.down.begin() + 1, game.puzzle.down.end()});
    const int score = game.authorsScore();
    EXPECT_TRUE(game.showsText("YOUR SCORE IS " + addCommas(score) + "!"));
    EXPECT_TRUE(
        game.showsText("You completed this in 12 words for a bonus of 5,000 points. "
                       "You and Quarle Venmark had perfectly tied scores. WOW!!"));
    // A new manager reads the documents afresh, so the score is shown to have been written and not
    // just kept in memory.
    EXPECT_THAT(HighScoreMgr(game.platform.documents).best(mode, 5),
                ElementsAre(HighScoreEntry{mode, score, game.app().todayShortDate(), "Ann", score}));
    EXPECT_FALSE(game.app().saveObject.returnIfSavedGame(mode, GameSubtype::Essential));

    game.pressAndPlay("playagainBtnt");
    EXPECT_THAT(game.banners(), ElementsAre("chall_LtoR"));
    EXPECT_FALSE(game.showsPicture("chip_"));
    EXPECT_EQ(game.app().prefObject.getPref(pref::lastChallengePuzzle), "puzzles/glychallenge120102.xml");
}

TEST(Challenge, AWordTooManyLosesTheBonusAndTheGame) {
    BigBoardGame game;
    // With the second player as the default, the chips change places: p2 for the across words, p1
    // for the down words.
    game.app().prefObject.setPref(pref::defaultSolPlayer, PlayerId::P2);
    begin(game);
    // The word too many is the start of one of the author's words, as PLACE is of PLACES.
    Squares extra;
    for (const PlacedWord& answer : game.puzzle.across) {
        // Tries the longest beginning first and stops at three letters. For PLACES that is PLACE
        // at length 5, then PLAC, then PLA. Once a word is found, the test for an empty result
        // ends the search in later answers too.
        for (std::size_t length = answer.word.size() - 1; extra.empty() && length >= 3; --length) {
            if (game.app().dictionary.inDictionary(answer.word.substr(0, length)))
                extra.assign(answer.squares.begin(), answer.squares.begin() + static_cast<int>(length));
        }
    }
    ASSERT_FALSE(extra.empty()) << "no author's word begins with a shorter one";
    // Played first, while its squares carry no chips; the full word that contains it then counts
    // as a further word, which makes 13 against the author's 12.
    game.play(extra);
    playAll(game, game.puzzle.across);
    playAll(game, game.puzzle.down);

    EXPECT_EQ(game.square(extra[0]).owner, "p2");
    EXPECT_EQ(game.square(game.puzzle.down[0].squares[0]).owner, "p1");
    EXPECT_TRUE(game.showsText("13 words for a bonus of 0 points. Too bad! Quarle Venmark's " +
                               addCommas(game.authorsScore()) + " points (12 words)"));
    EXPECT_TRUE(game.showsText("QUARLE WON!"));
    EXPECT_EQ(game.app().GBL.lastWordMade, game.puzzle.down.back().word);
}

TEST(Challenge, FewerWordsThanTheAuthorsWin) {
    BigBoardGame game;
    std::string file = game.platform.resources.read("puzzles/glychallenge120101.xml").text.value();
    // Gives the author a thirteenth word. The fixture read its puzzle from the resources
    // beforehand, so playAll knows nothing of AT and plays 12.
    file.insert(file.find("</Answers>"), R"(<Answer w="AT" p="1,2" d="down" />)");
    // Has to be in place before the Challenge is entered, which is when the puzzle is read.
    ASSERT_TRUE(game.platform.documents.replace("glychallenge120101.xml", file));
    begin(game);
    playAll(game, game.puzzle.across);
    playAll(game, game.puzzle.down);

    // The author's total must include the added word, hence the AT passed along.
    EXPECT_TRUE(game.showsText("Congratulations! You beat Quarle Venmark's " +
                               addCommas(game.authorsScore({"AT"})) + " points (13 words)."));
    EXPECT_TRUE(game.showsText("YOU BEAT QUARLE!"));

    game.press("postfacebookBtnt");
    game.waitUntil([&] { return game.platform.documents.exists("facebookgraphic.jpg"); },
                   "the picture to post");
}

TEST(Challenge, ASaveWhoseWordsAreNotOnItsPuzzleIsRefusedAndLetGo) {
    const TempFolder documents;
    std::optional<ChallengeGameSave> save;
    {
        BigBoardGame game({.documents = documents.path()});
        const PlacedWord& fits = game.puzzle.across[0];
        // The first word is on the board and the second claims the same squares with other
        // letters, so a single misfit is enough to refuse the whole save.
        const ChallengeRecord words{.words = {{fits.word, fits.squares}, {"ZZZZZZ", fits.squares}}};
        save = ChallengeGameSave{{"puzzles/glychallenge120101.xml", Directory::Resource},
                                 {PlayerId::P1, "Ann", words}};
        game.app().saveObject.saveChallengeGame(GameSubtype::Essential, *save);
        game.enter(mode);
        game.waitForButton("resumeBtn");
        game.press("resumeBtn");

        ASSERT_TRUE(game.peek().alert);
        EXPECT_EQ(game.peek().alert->title, "PUZZLE CHANGED");
        EXPECT_THAT(game.peek().alert->message, HasSubstr("THIS PUZZLE HAS CHANGED"));
        game.platform.alerts().choose(1);
        game.waitForScene(scene::landingscreen);
    }
    // A second launch on the same folder shows that the save is gone from the documents and not
    // merely from memory.
    BigBoardGame relaunched({.documents = documents.path()});
    EXPECT_FALSE(relaunched.app().saveObject.returnSavedChallengeData(GameSubtype::Essential));
}

// Ann plays the across words, then hands over to Bob, who begins the down words. The chips follow
// the player now in charge: the across words Ann made are p2 once Bob has the game, and the score
// is entered under his name alone.
TEST(Challenge, IsResumedAndFinishedByThePlayerItWasHandedTo) {
    BigBoardGame game;
    begin(game);
    playAll(game, game.puzzle.across);
    game.handOverTo(PlayerId::P2);
    game.play(game.puzzle.down[0].squares);
    game.press("closeBtn");

    game.enter(mode);
    game.pressAndPlay("resumeBtn");
    EXPECT_TRUE(game.showsText("Bob"));
    EXPECT_THAT(game.banners(), ElementsAre("chall_TtoB"));
    EXPECT_EQ(game.square(game.puzzle.across[0].squares[0]).owner, "p2");
    EXPECT_EQ(game.square(game.puzzle.down[0].squares[0]).owner, "p1");
    playAll(game, {game.puzzle.down.begin() + 1, game.puzzle.down.end()});
    const int score = game.authorsScore();
    EXPECT_THAT(HighScoreMgr(game.platform.documents).best(mode, 5),
                ElementsAre(HighScoreEntry{mode, score, game.app().todayShortDate(), "Bob", score}));
}

TEST(Challenge, NamesTheFileThatCannotBeRead) {
    // In one pass the next puzzle's file is broken off after its opening tag; in the other the
    // puzzle is sound and the card file is missing. The message has to name the one at fault.
    for (const bool cardFile : {false, true}) {
        BigBoardGame game;
        begin(game);
        if (cardFile) {
            game.app().GBL.boardXMLPath = "puzzles/missing.xml";
        } else {
            ASSERT_TRUE(game.platform.documents.replace("glychallenge120102.xml", "<glychallenge>"));
        }
        // A puzzle is already in play, so the failure comes from loading the next one,
        // glychallenge120102.xml, through the pause menu.
        game.press("pauseBtn");
        game.waitForButton("newpuzzleBtn");
        game.press("newpuzzleBtn");

        ASSERT_TRUE(game.peek().alert);
        EXPECT_THAT(game.peek().alert->message,
                    HasSubstr(cardFile ? "THE BOARD XML FILE." : "FILE:glychallenge120102.xml"));
    }
}

}  // namespace
}  // namespace glyphspin::test
