/*
 * Checks how files are read, replaced and cleaned up, and how a folder is held by one copy of the
 * game at a time. Writes that might hang or be killed, and copies that compete for a folder, run
 * in child processes, which report a letter to the test. Obstacles such as pipes, links, leases
 * and size limits are put in the way, and afterwards the tests look at the names left in the
 * folder as well as at the contents. The last test turns to the repair of text.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "platform/files.h"
#include "platform/utf8.h"
#include "support/child.h"
#include "support/folders.h"
#include "support/harness.h"
#include "support/obstacles.h"

namespace glyphspin::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    // A directory is listed in no fixed order, so the names are sorted to be comparable.
    std::ranges::sort(names);
    return names;
}

/// A file outside the documents, that a write through a link would spoil.
struct Outside {
    Outside() { EXPECT_TRUE(replaceFile(file, "outside")); }
    bool untouched() const { return readFile(file).text == "outside" && fs::is_regular_file(file); }

    TempFolder folder;
    // Built from the folder's path, so it has to be declared after the folder. Both are ready when
    // the constructor writes the file.
    fs::path file = folder.path() / "secret";
};

TEST(Files, NothingAtTheFilesNameOrBesideItStopsOrTurnsAWrite) {
    enum class Kind { Pipe, Link, Folder };
    const struct {
        const char* at;
        Kind kind;
        bool written;
    } cases[] = {
        // The name that the temporary file once had.
        {"save.txt.tmp", Kind::Pipe, true},
        {"save.txt.tmp", Kind::Link, true},
        {"save.txt.tmp", Kind::Folder, true},
        // A pipe or a link in the file's own place is replaced; a folder is not.
        {"save.txt", Kind::Pipe, true},
        {"save.txt", Kind::Link, true},
        {"save.txt", Kind::Folder, false},
    };
    for (const auto& [at, kind, written] : cases) {
        SCOPED_TRACE(
            fmt::format("{} at {}", std::array{"a pipe", "a link", "a folder"}[static_cast<int>(kind)], at));
        const TempFolder temp;
        const Outside outside;
        const fs::path obstacle = temp.path() / at;
        if (kind == Kind::Pipe) mkfifo(obstacle.c_str(), 0600);
        if (kind == Kind::Link) fs::create_symlink(outside.file, obstacle);
        if (kind == Kind::Folder) fs::create_directory(obstacle);
        const std::vector<std::string> before = namesIn(temp.path());

        // Opening a pipe to write blocks until somebody reads it, so the write runs in a child,
        // and a hang fails one case instead of stopping the whole run.
        Child child(
            [&](const Child::Tell& tell) { tell(replaceFile(temp.path() / "save.txt", "new") ? 'y' : 'n'); });
        if (!child.endsWithin(std::chrono::seconds(20))) {
            ADD_FAILURE() << "the write hangs";
            continue;
        }
        child.listen(1);
        EXPECT_EQ(child.told(), written ? "y" : "n");

        EXPECT_TRUE(outside.untouched());
        if (written) {
            EXPECT_EQ(readFile(temp.path() / "save.txt").text, "new");
            // symlink_status does not follow a link, so a link left standing here would not pass
            // for the file.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(temp.path() / "save.txt")));
        }
        // Only what was there, and the file: no temporary file is left behind.
        std::vector<std::string> after = before;
        // An obstacle at the file's own name is in the list already. After a refused write the
        // list must be as it was.
        if (written && std::ranges::find(after, "save.txt") == after.end()) after.push_back("save.txt");
        std::ranges::sort(after);
        EXPECT_EQ(namesIn(temp.path()), after);
    }
}

TEST(Files, TheSweepRemovesOnlyTheTemporaryFilesThatAWriteOfOursCutShortLeft) {
    const TempFolder temp;
    const Outside outside;
    Child child([&](const Child::Tell&) {
        // With the signal left at its default, the child dies in the middle of the write and
        // cannot tidy up after itself.
        const FullDisk fatal(SIG_DFL);
        std::ignore = replaceFile(temp.path() / "save.txt", std::string(100, 'n'));
    });
    ASSERT_EQ(child.end(), SIGXFSZ);
    const std::vector<std::string> left = namesIn(temp.path());
    ASSERT_EQ(left.size(), 1U);
    // Things that only look like such a file are left alone, and a link is never followed.
    const std::string ending = left.front().substr(std::string_view("save.txt").size());
    fs::create_symlink(outside.file, temp.path() / ("link.txt" + ending));
    fs::create_directory(temp.path() / ("folder.txt" + ending));
    mkfifo((temp.path() / ("pipe.txt" + ending)).c_str(), 0600);
    // Another program's, named as ours are.
    ASSERT_TRUE(replaceFile(temp.path() / ("notes.txt" + ending), "theirs"));
    ASSERT_TRUE(replaceFile(temp.path() / "notes.tmp", "mine"));

    const std::set<std::string, std::less<>> ours{"save.txt", "link.txt", "folder.txt", "pipe.txt"};
    // The function is asked about the name without its ending. That saves notes.txt, which is not
    // among ours, while the link, the folder and the pipe are ours by name and stay because of
    // what they are.
    Folder(temp.path()).removeStaleTemporaries([&](std::string_view name) { return ours.contains(name); });
    EXPECT_THAT(namesIn(temp.path()),
                testing::ElementsAre("folder.txt" + ending, "link.txt" + ending, "notes.tmp",
                                     "notes.txt" + ending, "pipe.txt" + ending));
    EXPECT_TRUE(outside.untouched());
}

TEST(Files, AFolderIsHeldByOneHolderAtATimeUntilItEnds) {
    const TempFolder temp;
    const TempFolder other;
    const fs::path folder = temp.path() / "documents";
    pid_t started = 0;
    {
        const FolderHold held(folder);
        EXPECT_NO_THROW(held.require());
        EXPECT_TRUE(held.held());
        // The constructor only tries to take the hold. It is require() that throws when another
        // has it.
        EXPECT_THROW(FolderHold(folder).require(), FolderInUse);
        const FolderHold beside(other.path());
        EXPECT_NO_THROW(beside.require());

        // The lock of flock belongs to the open file, so a program that inherited the descriptor
        // would keep the folder held after the holder is gone. The sleep outlives the block to
        // show that it inherited none.
        std::string program = "sleep";
        std::string seconds = "60";
        const std::array<char*, 3> arguments{program.data(), seconds.data(), nullptr};
        ASSERT_EQ(posix_spawnp(&started, program.c_str(), nullptr, nullptr, arguments.data(), environ), 0);
    }
    // A program that the holder started, as the game starts a browser, lives on and holds nothing.
    EXPECT_NO_THROW(FolderHold(folder).require());
    kill(started, SIGKILL);
    waitpid(started, nullptr, 0);
    // The lock file stays behind after the last hold, and that alone must not keep anyone out.
    EXPECT_THAT(namesIn(folder), testing::ElementsAre(FolderHold::fileName));
}

/// Lets children that wait at it go on together.
class Gate {
public:
    Gate() {
        if (pipe(ends_.data()) != 0) throw std::runtime_error("cannot make a gate");
    }
    ~Gate() {
        for (const int end : ends_) close(end);
    }
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    // Blocks until there is a byte in the pipe, and takes just that one.
    void wait() const {
        char ignored = 0;
        std::ignore = read(ends_[0], &ignored, 1);
    }
    // Writes one byte for each child that waits, so that none takes another's turn.
    void open(std::size_t waiting) const {
        std::ignore = write(ends_[1], std::string(waiting, 'g').data(), waiting);
    }

private:
    std::array<int, 2> ends_{};
};

TEST(Files, TwoCopiesStartedTogetherNeverBothHoldAFolderWhateverStandsAtTheLocksName) {
    // A file under another program's lease, which is opened for reading only.
    enum class Kind { Nothing, Pipe, Link, Folder, LeasedFile };
    constexpr std::array kinds{"nothing", "a pipe", "a link", "a folder", "a leased file"};
    // Two copies clash only if their timing happens to meet, so each kind is tried many times
    // over.
    constexpr int pairs = 250;
    for (const Kind kind : {Kind::Nothing, Kind::Pipe, Kind::Link, Kind::Folder, Kind::LeasedFile}) {
        SCOPED_TRACE(kinds[static_cast<int>(kind)]);
        int bothHeld = 0;
        int oneRefused = 0;
        for (int pair = 0; pair < pairs; ++pair) {
            const TempFolder temp;
            const Outside outside;
            const fs::path lock = temp.path() / FolderHold::fileName;
            if (kind == Kind::Pipe) mkfifo(lock.c_str(), 0600);
            if (kind == Kind::Link) fs::create_symlink(outside.file, lock);
            if (kind == Kind::Folder) fs::create_directory(lock);
            std::optional<Lease> lease;
            if (kind == Kind::LeasedFile) {
                ASSERT_TRUE(replaceFile(lock, ""));
                ASSERT_TRUE(lease.emplace(lock).taken());
            }

            const Gate gate;
            const auto copy = [&](const Child::Tell& tell) {
                gate.wait();
                const FolderHold hold(temp.path());
                try {
                    hold.require();
                    // The letters are h for a folder held, n for a copy that may go on without
                    // holding it, and r for one that was refused.
                    tell(hold.held() ? 'h' : 'n');
                } catch (const FolderInUse&) {
                    tell('r');
                }
                // Keeps the hold alive until the child is killed. If the first copy ended by
                // itself, the second could rightly get the folder, and the count would be wrong.
                pause();
            };
            Child first(copy);
            Child second(copy);
            gate.open(2);
            first.listen(1);
            second.listen(1);
            // Neither is killed before both have reported, so their holds have really met.
            first.kill();
            second.kill();
            first.end();
            second.end();
            const std::string told = first.told() + second.told();
            bothHeld += told == "hh" ? 1 : 0;
            // A pair that tells anything else, such as an n or nothing at all, is missing here,
            // and the total falls short of 250.
            oneRefused += told == "hr" || told == "rh" ? 1 : 0;
            EXPECT_TRUE(outside.untouched());
        }
        EXPECT_EQ(bothHeld, 0);
        EXPECT_EQ(oneRefused, pairs);
    }
}

TEST(Files, AHolderOfTheLockFileAloneKeepsOthersOutEvenOfAReadOnlyFolder) {
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "writable");
        const TempFolder temp;
        const fs::path file = temp.path() / FolderHold::fileName;
        // Made beforehand, because no lock file could be created once the folder is read-only.
        ASSERT_TRUE(replaceFile(file, ""));
        std::optional<ReadOnly> blocked;
        if (readOnly) {
            fs::permissions(file, fs::perms::owner_read);
            blocked.emplace(temp.path());
        }
        {
            const FolderHold held(temp.path());
            EXPECT_TRUE(held.held());
            EXPECT_THROW(FolderHold(temp.path()).require(), FolderInUse);
        }
        // As where folders take no locks, or a copy locks only the file: that lock alone must do.
        const int onlyTheFile = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        // A lock of flock belongs to one opening of the file, so it shuts out another opening even
        // in the same process.
        ASSERT_EQ(flock(onlyTheFile, LOCK_EX | LOCK_NB), 0);
        const FolderHold after(temp.path());
        EXPECT_THROW(after.require(), FolderInUse);
        EXPECT_FALSE(after.held());
        close(onlyTheFile);
    }
}

TEST(Files, AnotherProgramsLeaseOnTheLockFileIsNoOtherCopy) {
    const TempFolder temp;
    const fs::path file = temp.path() / FolderHold::fileName;
    ASSERT_TRUE(replaceFile(file, ""));
    // Linux reports a nonblocking open that meets a lease with EWOULDBLOCK, the same error as a
    // lock that is taken, so the two could be confused.
    const Lease lease(file);
    ASSERT_TRUE(lease.taken());
    const FolderHold held(temp.path());
    EXPECT_NO_THROW(held.require());
    EXPECT_TRUE(held.held());
    // And the lease lets no second copy in either.
    EXPECT_EQ(FolderHold(temp.path()).found(), Holding::HeldByAnother);
}

/// The descriptors open now, by number, each with its flags.
std::map<int, unsigned long> openDescriptors() {
    // The numbers are collected first, because the listing itself holds a descriptor open. One
    // that is closed by the time it is read gets no entry.
    std::vector<int> numbers;
    for (const auto& entry : fs::directory_iterator("/proc/self/fdinfo"))
        numbers.push_back(std::stoi(entry.path().filename()));
    std::map<int, unsigned long> descriptors;
    for (const int number : numbers) {
        // As an ordinary read would, whose size the system gives as nothing.
        std::ifstream in(fmt::format("/proc/self/fdinfo/{}", number));
        for (std::string field; in >> field;) {
            // The flags are written in octal there. An entry is made only once the field is found.
            if (field == "flags:" && in >> std::oct >> descriptors[number]) break;
        }
    }
    return descriptors;
}

TEST(Files, EveryDescriptorTheGameHoldsAfterStartingIsClosedWhenItLaunchesAProgram) {
    const std::map<int, unsigned long> before = openDescriptors();
    Game game;
    game.waitForScene("landingscreen");
    const std::map<int, unsigned long> after = openDescriptors();
    std::vector<std::string> held;
    for (const auto& [number, flags] : after) {
        std::error_code error;
        const fs::path target = fs::read_symlink(fmt::format("/proc/self/fd/{}", number), error);
        // Leaves out the standard streams, what was open before the game started and the listing's
        // own folder.
        if (number <= 2 || before.contains(number) || target.filename() == "fdinfo") continue;
        held.push_back(target.filename());
        EXPECT_NE(flags & O_CLOEXEC, 0U) << number << " " << target.string();
    }
    // Among them the folder's locks and the fonts.
    EXPECT_THAT(held, testing::Contains(std::string(FolderHold::fileName)));
    EXPECT_THAT(held, testing::Contains(testing::EndsWith(".ttf")));
}

TEST(Files, AWriteThatRunsOutOfRoomLeavesTheOldFile) {
    const TempFolder temp;
    const Folder folder(temp.path());
    ASSERT_TRUE(folder.replace("save.txt", "old"));

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered, since an ordinary process could not raise the hard one
    // again.
    const rlimit tight{10, before.rlim_max};
    // Ignored before the limit is set, so that the write fails with an error instead of killing
    // the test.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool replaced = replaceFile(folder.pathOf("save.txt"), std::string(100, 'n'));
    // Restored before anything is checked, because the limit holds for whatever this process
    // writes.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(folder.read("save.txt").text, "old");
    EXPECT_THAT(namesIn(temp.path()), testing::ElementsAre("save.txt"));
}

TEST(Files, ReadsOnlyOrdinaryFilesInsideTheFolder) {
    const TempFolder temp;
    std::filesystem::create_directories(temp.path() / "inner/folder");
    ASSERT_TRUE(replaceFile(temp.path() / "secret", "x"));
    // One byte more than may be read.
    ASSERT_TRUE(replaceFile(temp.path() / "inner/huge", std::string(maxFileSize + 1, 'x')));
    mkfifo((temp.path() / "inner/pipe").c_str(), 0600);

    const Folder folder(temp.path() / "inner");
    const std::string absolute = temp.path() / "secret";
    // The second name passes through a folder that exists and still ends outside, at the same file
    // as the first. The others are an absolute path, a folder, a pipe, a file that is too large
    // and no name at all.
    for (const char* name :
         {"../secret", "folder/../../secret", absolute.c_str(), "folder", "pipe", "huge", ""}) {
        const FileContents contents = folder.read(name);
        EXPECT_FALSE(contents.text) << name;
        EXPECT_NE(contents.error, "") << name;
    }
}

TEST(Utf8, RepairsBadBytesAndCutsBetweenCharacters) {
    EXPECT_EQ(utf8::repaired("aé€😀"), "aé€😀");
    // Every bad byte gets a replacement of its own: two for the overlong form, three for the
    // surrogate and two for the character that is cut off.
    EXPECT_EQ(utf8::repaired("\xC0\x80|\xED\xA0\x80|\xE2\x82"),
              "\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD");
    // Counts characters, not bytes: these three take 2, 3 and 4 bytes.
    EXPECT_EQ(utf8::firstCharacters("é€😀x", 3), "é€😀");
}

}  // namespace
}  // namespace glyphspin::test
