/*
 * Checks that finishing a game writes its record and wipes its save in such a way that a failure
 * or a stop between the two neither loses the game nor records it twice. Each `Ending` supplies a
 * mode with the moves that finish it, and the parameterised tests play those moves up to or
 * through the last one. They then block a file, restore an old save or kill the process, and start
 * again from what lies in the documents folder. A correct result has either a save and no record,
 * or one record and no save.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <random>

#include "finder/samplePuzzle.h"
#include "frenzy/xml_frenzy.h"
#include "play/bigBoardGame.h"
#include "state/highScoreMgr.h"
#include "state/saveSlot.h"
#include "state/sceneNames.h"
#include "support/child.h"
#include "support/folders.h"
#include "support/frenzySample.h"

namespace glyphspin::test {
namespace {

using Move = std::function<void(BigBoardGame&)>;

/// A mode, the store that its end writes, and a whole game of it move by move.
struct Ending {
    GameMode mode;
    std::string_view store;
    /// None for the shipped one.
    std::optional<std::string> puzzle;
    // Takes the game because the board modes have no puzzle of their own here: their words are
    // read from the puzzle that the game holds.
    std::function<std::vector<Move>(const BigBoardGame&)> moves;
    /// Its last move was saved before the end, so a resume goes straight to the end.
    bool endsOnResume = false;
};

// GoogleTest finds this by argument-dependent lookup and names the mode in its messages; without
// it a parameter would be printed as raw bytes.
void PrintTo(const Ending& ending, std::ostream* out) {
    *out << textOf(ending.mode);
}

// The word is copied into the move, which runs long after the caller's string may have gone. Its
// squares come from the sample, so the move fits a game in which `placePuzzle` has laid that
// sample.
Move frenzyWord(const std::string& word) {
    return [word](BigBoardGame& game) {
        game.trace(findThisAnswer(word, parseFrenzyXML(frenzySample).value().letters));
        game.press("enterBtn");
        game.wait(400);
    };
}

// Traces the answers of one round. Rounds one and two pass true and go on to the next board; the
// final round passes false, since its last answer ends the game.
Move finderAnswers(std::vector<Squares> answers, bool thenContinue) {
    return [answers = std::move(answers), thenContinue](BigBoardGame& game) {
        for (const Squares& answer : answers) game.trace(answer);
        if (!thenContinue) return;
        game.waitForButton("continueBtn");
        game.press("continueBtn");
        game.waitForBoard();
    };
}

Move boardWord(const Squares& squares) {
    return [squares](BigBoardGame& game) { game.play(squares); };
}

std::vector<Move> boardWords(const std::vector<PlacedWord>& words) {
    std::vector<Move> moves;
    for (const PlacedWord& word : words) moves.push_back(boardWord(word.squares));
    return moves;
}

const std::vector<Ending> endings{
    {GameMode::Frenzy, "HS_Glyphspin_A.txt", frenzySample,
     [](const BigBoardGame&) {
         std::vector<Move> moves{frenzyWord("NET")};
         for (const char* word : shortSampleWords) moves.push_back(frenzyWord(word));
         for (const char* word : {"KERNEL", "SQUASH"}) moves.push_back(frenzyWord(word));
         return moves;
     }},
    {GameMode::Finder, "HS_Glyphspin_A.txt", std::string(sample::finderXml),
     [](const BigBoardGame&) {
         using namespace sample;
         return std::vector<Move>{finderAnswers({planet, ladder, turnip, ketchup}, true),
                                  finderAnswers({colander, teaspoon, saucepan}, true),
                                  finderAnswers({paintbrush}, false)};
     },
     true},
    {GameMode::Challenge, "HS_Glyphspin_A.txt", std::nullopt,
     [](const BigBoardGame& game) {
         std::vector<Move> moves = boardWords(game.puzzle.across);
         for (Move& move : boardWords(game.puzzle.down)) moves.push_back(std::move(move));
         return moves;
     }},
    {GameMode::Mp2, "gly_mp_content.txt", std::nullopt,
     [](const BigBoardGame& game) {
         const ChallengePuzzle& words = game.puzzle;
         std::vector<Move> moves{boardWord(words.across[0].squares)};
         // Alternates the directions: across 0, down 0, across 1, down 1, across 2 and so on. The
         // last move is an across word, so there must be at least one down word fewer than across
         // words, and any further ones stay unplayed.
         for (std::size_t i = 1; i < words.across.size(); ++i) {
             moves.push_back(boardWord(words.down[i - 1].squares));
             moves.push_back(boardWord(words.across[i].squares));
         }
         return moves;
     }},
};

GameSubtype subtypeOf(GameMode mode) {
    return isBoardGame(mode) ? GameSubtype::None : GameSubtype::Essential;
}

/// High scores of the mode, or finished board games.
int recordedEnds(const BigBoardGame& game, GameMode mode) {
    if (isBoardGame(mode)) return game.app().contentMgr.returnMPGamesCompleted();
    // A new manager reads the scores from the documents folder, so the count covers what was
    // written and not what the running game remembers.
    return static_cast<int>(HighScoreMgr(game.platform.documents).best(mode, 100).size());
}

void enter(BigBoardGame& game, GameMode mode) {
    if (isBoardGame(mode)) return game.enterWithKnownCards(mode);
    game.enter(mode);
    game.waitForBoard();
}

/// Where the ending has a puzzle of its own, lays it where the game takes the next one from.
void placePuzzle(BigBoardGame& game, const Ending& ending) {
    if (!ending.puzzle) return;
    const NextPuzzleInfo next =
        game.app().contentMgr.returnNextPuzzleData(ending.mode, subtypeOf(ending.mode));
    game.platform.documents.replace(std::filesystem::path(next.file.filename).filename().string(),
                                    *ending.puzzle);
}

/// Enters the game and makes every move but its last, which it leaves to the caller among the moves it gives.
std::vector<Move> playAllButTheLastMove(BigBoardGame& game, const Ending& ending) {
    placePuzzle(game, ending);
    const std::vector<Move> moves = ending.moves(game);
    enter(game, ending.mode);
    // Writing `move + 1 < size` keeps the bound from wrapping round when there are no moves. The
    // callers take `back()` of the result, so an ending needs at least one.
    for (std::size_t move = 0; move + 1 < moves.size(); ++move) moves[move](game);
    return moves;
}

class GameEnd : public testing::TestWithParam<Ending> {};

TEST_P(GameEnd, KeepsTheSavedGameUntilItsRecordIsWritten) {
    // The names are bound by position and must follow the order of the fields in `Ending`.
    const auto& [mode, store, puzzle, movesOf, endsOnResume] = GetParam();
    BigBoardGame game;
    placePuzzle(game, GetParam());
    // A folder where the store's file should be lets every other file be written.
    const std::filesystem::path blocked = game.platform.documents.pathOf(store);
    // An existing file has to go first, because a folder cannot be created over it.
    std::filesystem::remove(blocked);
    std::filesystem::create_directory(blocked);
    const std::vector<Move> moves = movesOf(game);
    enter(game, mode);
    for (const Move& move : moves) move(game);
    game.waitForButton("playagainBtnt");
    // Clears the way both for the count below and for the second ending, which has to be able to
    // write its record.
    std::filesystem::remove(blocked);
    EXPECT_EQ(recordedEnds(game, mode), 0) << "what was not written is never shown";
    ASSERT_TRUE(game.app().saveObject.returnIfSavedGame(mode, subtypeOf(mode)))
        << "a game whose end could not be recorded is kept";
    game.press("homeBtn");

    game.enter(mode);
    game.waitForButton("resumeBtn");
    game.press("resumeBtn");
    // The finder's save already holds the last answer, so resuming it leads straight to the end.
    // The other modes were saved before their last move, which is made again here.
    if (!endsOnResume) {
        game.waitForBoard();
        moves.back()(game);
    }
    game.waitForButton("playagainBtnt");
    EXPECT_EQ(recordedEnds(game, mode), 1);
    EXPECT_FALSE(game.app().saveObject.returnIfSavedGame(mode, subtypeOf(mode)));
}

TEST_P(GameEnd, AStopBetweenTheRecordAndTheWipeOfTheSaveRecordsTheGameOnce) {
    const auto& [mode, store, puzzle, movesOf, endsOnResume] = GetParam();
    const TempFolder documents;
    const std::string slot = SaveSlot{mode, subtypeOf(mode)}.fileName();
    {
        // This scope ends the first game before the second one opens the same folder.
        BigBoardGame game({.documents = documents.path()});
        const std::vector<Move> moves = playAllButTheLastMove(game, GetParam());
        // A folder at the save's name keeps the wipe from its file, which is then left as a stop leaves it.
        const std::string save = game.platform.documents.read(slot).text.value();
        const std::filesystem::path blocked = game.platform.documents.pathOf(slot);
        std::filesystem::remove(blocked);
        // The inner folder matters: the standard `remove` deletes an empty folder as readily as a
        // file, but fails on one that holds something.
        std::filesystem::create_directories(blocked / "full");
        moves.back()(game);
        game.waitForButton("playagainBtnt");
        EXPECT_EQ(recordedEnds(game, mode), 1);
        std::filesystem::remove_all(blocked);
        // Puts back the save read before the last move. The folder now holds a finished game's
        // record beside its unfinished save, as after a stop between the two writes.
        ASSERT_TRUE(game.platform.documents.replace(slot, save));
    }
    BigBoardGame game({.documents = documents.path()});
    EXPECT_FALSE(game.app().saveObject.returnIfSavedGame(mode, subtypeOf(mode)))
        << "the recorded game is not offered to be finished again";
    EXPECT_EQ(recordedEnds(game, mode), 1);
}

/// Killed at random, the Frenzy and the board game suffice: the others record and wipe the same way.
class KilledGameEnd : public GameEnd {};

/// Kills a game at random moments about its last move, and finds the game each time either saved and not yet
/// recorded, or recorded once and no longer saved: never lost, never recorded twice.
TEST_P(KilledGameEnd, AKillAboutTheLastMoveLosesNoGameAndRecordsNoneTwice) {
    const auto& [mode, store, puzzle, movesOf, endsOnResume] = GetParam();
    // The number of kills can be raised from the environment for a longer run; 12 is the default.
    const char* asked = std::getenv("GLYPHSPIN_END_KILLS");
    const int kills = asked ? std::atoi(asked) : 12;
    const TempFolder before;
    {
        BigBoardGame game({.documents = before.path()});
        // Played once and saved, this game is the starting point of each kill. The moves are not
        // needed here, as the child works them out for itself.
        const std::vector<Move> moves = playAllButTheLastMove(game, GetParam());
    }
    // A fixed seed gives the same delays from run to run, although the point at which a kill lands
    // still depends on the machine.
    std::mt19937 random(7);
    int recordedByTheKilled = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const TempFolder documents;
        // A fresh copy for each kill, so that no round inherits the record or the save of an
        // earlier one. Without options, `copy` takes the files directly inside the folder and
        // leaves out its subfolders.
        std::filesystem::copy(before.path(), documents.path());
        Child child([&](const Child::Tell& tell) {
            BigBoardGame game({.documents = documents.path()});
            const std::vector<Move> moves = movesOf(game);
            game.enter(mode);
            game.pressAndPlay("resumeBtn");
            // Sent just before the last move, so that the parent's delay starts there and not at
            // the slow launch of the game.
            tell('l');
            moves.back()(game);
            game.waitForButton("playagainBtnt");
            tell('e');
            // Holds a child that has finished until the signal comes, so it never closes down in
            // an orderly way and writes something on the way out.
            pause();
        });
        child.listen(1);
        // Between 0 and 10 milliseconds, so kills can fall before, during or after the writing of
        // the record.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution(0, 10'000)(random)));
        child.kill();
        child.end();

        BigBoardGame game({.documents = documents.path()});
        const bool saved = game.app().saveObject.returnIfSavedGame(mode, subtypeOf(mode));
        const int recorded = recordedEnds(game, mode);
        // The two must exclude each other: a save with a record would count the game twice, and
        // neither would lose it. The letters told, l or le, show how far the child came.
        ASSERT_EQ(recorded, saved ? 0 : 1) << "kill " << kill << " after " << child.told();
        if (!saved) {
            ++recordedByTheKilled;
            continue;
        }
        game.enter(mode);
        game.pressAndPlay("resumeBtn");
        // Neither mode tested here sets `endsOnResume`, so a game that is still saved has its last
        // move to make before it can be recorded.
        movesOf(game).back()(game);
        game.waitForButton("playagainBtnt");
        EXPECT_EQ(recordedEnds(game, mode), 1);
    }
    // A count of zero, or one equal to the kills, means that the delays met one side of the write
    // alone.
    std::cerr << recordedByTheKilled << " of " << kills << " killed games were recorded before the kill\n";
}

std::vector<Ending> endingsOf(std::initializer_list<GameMode> modes) {
    std::vector<Ending> of;
    std::ranges::copy_if(endings, std::back_inserter(of), [&](const Ending& ending) {
        return std::ranges::find(modes, ending.mode) != modes.end();
    });
    return of;
}

// GoogleTest appends this to the test's name, so it has to be unique within the suite and free of
// spaces and punctuation.
std::string nameOf(const testing::TestParamInfo<Ending>& info) {
    return std::string(textOf(info.param.mode));
}

INSTANTIATE_TEST_SUITE_P(Mode, GameEnd, testing::ValuesIn(endings), nameOf);
// Deriving from `GameEnd` shares the fixture, not its tests: the two tests above run for `GameEnd`
// alone, and this suite runs just the kills.
INSTANTIATE_TEST_SUITE_P(Mode, KilledGameEnd, testing::ValuesIn(endingsOf({GameMode::Frenzy, GameMode::Mp2})),
                         nameOf);

}  // namespace
}  // namespace glyphspin::test
