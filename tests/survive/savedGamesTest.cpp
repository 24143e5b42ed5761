#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/random.h"
#include "state/app.h"
#include "survive/everyMode.h"

namespace glyphspin::test {
namespace {

namespace fs = std::filesystem;

/// While it lasts, no file grows beyond a few bytes. A write that tries to fails, or with `SIG_DFL` ends the
/// process there and then.
class FullDisk {
public:
    explicit FullDisk(sighandler_t onOverflow = SIG_IGN) : handler_(std::signal(SIGXFSZ, onOverflow)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit tight{8, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    sighandler_t handler_;
    rlimit limit_{};
};

/// While it lasts, nothing can be made in the folder, not even by root.
class ReadOnly {
public:
    explicit ReadOnly(fs::path folder) : folder_(std::move(folder)) {
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        syscall(SYS_capget, &header_, powers_.data());
        auto fewer = powers_;
        fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, fewer.data());
    }
    ~ReadOnly() {
        syscall(SYS_capset, &header_, powers_.data());
        fs::permissions(folder_, fs::perms::owner_all);
    }

private:
    fs::path folder_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> powers_{};
};

/// Runs in a process of its own, and can tell its parent of its steps, one character each.
class Child {
public:
    using Tell = std::function<void(char)>;

    explicit Child(const std::function<void(const Tell&)>& life) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot start a child");
        if (id_ == 0) live(life, ends[1]);
        close(ends[1]);
        hearing_ = ends[0];
    }
    ~Child() { close(hearing_); }

    /// Until the child has told so many steps, or has ended.
    void listen(std::size_t steps) {
        for (char step = 0; told_.size() < steps && read(hearing_, &step, 1) == 1;) told_ += step;
    }
    void kill() const { ::kill(id_, SIGKILL); }
    /// Waits for the end. Answers the signal that brought it, or 0.
    int end() {
        listen(std::string::npos);
        int status = 0;
        waitpid(id_, &status, 0);
        return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    const std::string& told() const { return told_; }

private:
    [[noreturn]] static void live(const std::function<void(const Tell&)>& life, int telling) noexcept {
        const rlimit noCoreFile{};
        setrlimit(RLIMIT_CORE, &noCoreFile);
        life([telling](char step) { std::ignore = write(telling, &step, 1); });
        _exit(0);
    }

    pid_t id_ = 0;
    int hearing_ = 0;
    std::string told_;
};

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
    for (std::size_t steps = 0; steps <= 6; ++steps) {
        const TempFolder documents;
        Child child([&](const Child::Tell& tell) {
            Playing game(documents.path());
            for (int word = 1; word <= 4; ++word) {
                if (!game.playWord([&] { tell(entering); })) return;
                tell(entered);
            }
            pause();
        });
        // With no step told, the kill falls among the writes of the very first launch.
        while (steps == 0 && fs::is_empty(documents.path())) std::this_thread::yield();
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
    const bool finishedWhenFull = finishSavedGame(FullDisk());
    EXPECT_TRUE(finishedWhenFull);
    EXPECT_EQ(filesIn(documents.path()), before);
    EXPECT_TRUE(finishSavedGame(ReadOnly(documents.path())));
    EXPECT_EQ(filesIn(documents.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Mode, SavedGamesTest, EveryMode::modes(), EveryMode::nameOf);

}  // namespace
}  // namespace glyphspin::test
