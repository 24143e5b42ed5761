/*
 * Checks what a new launch finds in the documents folder after an earlier game was killed, died in
 * the middle of a write or could not write at all. A child process plays and reports its progress,
 * and the parent ends it or waits for its death before it launches a game on the same folder and
 * counts the words made.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/random.h"
#include "state/app.h"
#include "support/child.h"
#include "support/obstacles.h"
#include "survive/everyMode.h"

namespace glyphspin::test {
namespace {

namespace fs = std::filesystem;

class SavedGamesTest : public EveryMode {
protected:
    /// The game, launched from the folder and brought into play.
    struct Playing : WatchedGame {
        explicit Playing(const fs::path& documents) : WatchedGame({.documents = documents}) {
            reachPlay(choice());
        }
    };

    /// The words of the game that a new launch resumes, after it has found every file whole.
    static int wordsResumed(const fs::path& documents) {
        // Read before the launch, since the new game may itself write to the folder and so hide a
        // damaged file.
        const Files left = filesIn(documents);
        WatchedGame game({.documents = documents});
        EXPECT_EQ(fileRepaired(left, filesIn(documents)), "");
        game.reachPlay(choice());
        return wordsMade(game.app());
    }
};

TEST_P(SavedGamesTest, AKilledGameResumesAtItsLastWordOrTheOneBefore) {
    constexpr char entering = '(';
    constexpr char entered = ')';
    Random random(1);
    // Each round waits for that many marks before the kill. If the child has told "()(", one word
    // is surely saved and a second was under way, so the resumed game must hold 1 or 2 words.
    for (std::size_t steps = 0; steps <= 6; ++steps) {
        const TempFolder documents;
        Child child([&](const Child::Tell& tell) {
            Playing game(documents.path());
            for (int word = 1; word <= 4; ++word) {
                if (!game.playWord([&] { tell(entering); })) return;
                tell(entered);
            }
            // Keeps the child alive after its fourth word, for an ordinary exit would fail the
            // check for SIGKILL.
            pause();
        });
        // With no step told, the kill falls among the writes of the very first launch, which follow its lock.
        while (steps == 0 && std::distance(fs::directory_iterator(documents.path()), {}) < 2)
            std::this_thread::yield();
        child.listen(steps);
        std::this_thread::sleep_for(std::chrono::microseconds(random.between(0, 3000)));
        child.kill();
        ASSERT_EQ(child.end(), SIGKILL);

        const int words = wordsResumed(documents.path());
        EXPECT_GE(words, std::ranges::count(child.told(), entered)) << child.told();
        EXPECT_LE(words, std::ranges::count(child.told(), entering)) << child.told();
    }
}

TEST_P(SavedGamesTest, DeathInTheMiddleOfAWriteLosesOnlyThatWord) {
    const TempFolder documents;
    Child child([&](const Child::Tell&) {
        Playing game(documents.path());
        game.playWord();
        // The console may be a file too.
        close(STDERR_FILENO);
        // Declared outside the callback so that the limit still holds when playWord goes on to
        // save the second word. The default action of SIGXFSZ then ends the process, and only the
        // first word is left.
        std::optional<FullDisk> fatal;
        game.playWord([&] { fatal.emplace(SIG_DFL); });
    });
    ASSERT_EQ(child.end(), SIGXFSZ);
    EXPECT_EQ(wordsResumed(documents.path()), 1);
}

TEST_P(SavedGamesTest, WhenNothingCanBeWrittenPlayGoesOnAndTheOldFilesStay) {
    const TempFolder documents;
    ASSERT_TRUE(Playing(documents.path()).playWord());
    const Files before = filesIn(documents.path());

    const auto finishSavedGame = [&](const auto& /*obstacle*/) {
        Playing game(documents.path());
        EXPECT_EQ(wordsMade(game.app()), 1);
        for (int word = 0; word < 60 && !game.sight().gameOver(); ++word) {
            game.reachPlay(choice());
            game.playWord();
        }
        return game.sight().gameOver();
    };
    // The temporary FullDisk lasts until the end of this statement, so the check and its report
    // come after it is gone.
    const bool finishedWhenFull = finishSavedGame(FullDisk());
    EXPECT_TRUE(finishedWhenFull);
    EXPECT_EQ(filesIn(documents.path()), before);
    EXPECT_TRUE(finishSavedGame(ReadOnly(documents.path())));
    EXPECT_EQ(filesIn(documents.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Mode, SavedGamesTest, EveryMode::modes(), EveryMode::nameOf);

}  // namespace
}  // namespace glyphspin::test
