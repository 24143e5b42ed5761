#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "monkey/watchedGame.h"
#include "state/app.h"
#include "support/child.h"
#include "support/obstacles.h"

namespace glyphspin::test {
namespace {

namespace fs = std::filesystem;

/// Holds a write that has filled the disk where it stands, until the process is killed.
void stopForever(int /*signal*/) {
    for (;;) pause();
}

/// Whether the folder holds a temporary file of the preferences that has taken all that the disk allows.
bool preferencesHalfWritten(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        std::error_code error;
        if (name.starts_with("gly_pref_") && name.ends_with(".tmp") && fs::file_size(entry, error) == 8)
            return true;
    }
    return false;
}

Files temporariesIn(const fs::path& folder) {
    Files files = filesIn(folder);
    std::erase_if(files, [](const auto& file) { return !file.first.ends_with(".tmp"); });
    return files;
}

bool exitedWith(int status, int code) {
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

class OneCopy : public testing::Test {
protected:
    /// Starts a copy of the game that holds the documents, and stops it in the middle of writing its
    /// preferences.
    void startWriter() {
        writer_.emplace([&](const Child::Tell&) {
            Game game({.documents = documents.path()});
            const FullDisk full(stopForever);
            game.app().prefObject.setPref(pref::playerName(PlayerId::P1), "Ann");
        });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!preferencesHalfWritten(documents.path())) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the first copy never began to write";
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    Child& writer() { return *writer_; }

    /// The shell command that starts the driver on the documents, with its answers and console lines kept
    /// as `name.answers` and `name.said` in another folder. `rules` names the locks' rules, as
    /// locks/flock.cpp names them, or is empty for those of this machine.
    std::string driver(std::string_view name, std::string_view rules = "") const {
        return driverOn(documents.path(), name, rules);
    }
    /// The same on another folder.
    std::string driverOn(const fs::path& folder, std::string_view name, std::string_view rules = "") const {
        // A sanitized build's runtime would otherwise insist on being loaded first.
        const std::string locks = rules.empty() ? ""
                                                : fmt::format(
                                                      "GLYPHSPIN_FLOCK={} LD_PRELOAD='{}' "
                                                      "ASAN_OPTIONS=verify_asan_link_order=0 ",
                                                      rules, GLYPHSPIN_FLOCK_RULES);
        return fmt::format("{0}'{1}' --documents '{2}' >'{3}/{4}.answers' 2>'{3}/{4}.said'", locks,
                           GLYPHSPIN_DRIVER, folder.string(), elsewhere.path().string(), name);
    }
    std::string answers(std::string_view name) const {
        return readFile(elsewhere.path() / fmt::format("{}.answers", name)).text.value_or("");
    }
    std::string said(std::string_view name) const {
        return readFile(elsewhere.path() / fmt::format("{}.said", name)).text.value_or("");
    }
    std::string refusal(const fs::path& folder) const {
        return "glyphspin-drive: the game is already running with the data in " + folder.string() + "\n";
    }
    std::string refusal() const { return refusal(documents.path()); }

    const TempFolder documents;
    const TempFolder elsewhere;

private:
    std::optional<Child> writer_;
};

TEST_F(OneCopy, ASecondCopyOnTheSameDataIsRefusedAndWritesNothingUntilTheFirstIsKilled) {
    ASSERT_TRUE(replaceFile(documents.path() / "notes.deadbeef.tmp", "another program's"));
    ASSERT_NO_FATAL_FAILURE(startWriter());
    const Files before = filesIn(documents.path());

    const int status = std::system(("echo look | " + driver("second")).c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
    EXPECT_EQ(answers("second"), "");
    EXPECT_EQ(said("second"), refusal());
    EXPECT_THROW(Game({.documents = documents.path()}), FolderInUse);
    // Not EXPECT_EQ, which would print every file.
    EXPECT_TRUE(filesIn(documents.path()) == before);

    writer().kill();
    ASSERT_EQ(writer().end(), SIGKILL);
    const Game next({.documents = documents.path()});
    // The write cut short is gone, and the other program's file stays.
    EXPECT_THAT(temporariesIn(documents.path()),
                testing::ElementsAre(testing::Pair("notes.deadbeef.tmp", "another program's")));
}

TEST_F(OneCopy, WhereLocksKeepTheRulesOfNfsTheFirstCopyHoldsTheFileAtTheLocksNameAndASecondIsRefused) {
    // Also where another program replaces the lock file just as the first copy locks it.
    for (const std::string rules : {"nfs", "nfs-replacing"}) {
        SCOPED_TRACE(rules);
        const std::string first = rules + ".first";
        const std::string second = rules + ".second";
        FILE* started = popen(driver(first, rules).c_str(), "w");
        ASSERT_NE(started, nullptr);
        // Once it answers, the first copy has taken the folder or played on without.
        ASSERT_GE(std::fputs("look\n", started), 0);
        std::fflush(started);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (answers(first).empty() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));

        const int refused = std::system(("echo look | " + driver(second, "nfs")).c_str());
        EXPECT_TRUE(exitedWith(refused, 1)) << refused;
        EXPECT_EQ(said(second), refusal());
        const int status = pclose(started);
        EXPECT_TRUE(exitedWith(status, 0)) << status;
        EXPECT_THAT(answers(first), testing::StartsWith("{"));
        EXPECT_THAT(said(first), testing::Not(testing::HasSubstr("could not lock")));
    }
}

TEST_F(OneCopy, ACopyThatCanLockNothingPlaysOnButLeavesTheHoldersWriteAlone) {
    ASSERT_NO_FATAL_FAILURE(startWriter());
    const Files before = temporariesIn(documents.path());

    const int status = std::system(("echo look | " + driver("second", "none")).c_str());
    EXPECT_TRUE(exitedWith(status, 0)) << status;
    EXPECT_THAT(answers("second"), testing::StartsWith("{"));
    // Said once, however many locks it tried.
    const std::string console = said("second");
    EXPECT_THAT(console, testing::HasSubstr("PROBLEM could not lock"));
    EXPECT_EQ(console.find("could not lock"), console.rfind("could not lock")) << console;
    EXPECT_TRUE(temporariesIn(documents.path()) == before);
    EXPECT_TRUE(preferencesHalfWritten(documents.path()));
    writer().kill();
}

TEST_F(OneCopy, OnlyAnotherCopysLockMakesACopySayTheGameIsAlreadyRunning) {
    struct Case {
        std::string_view rules;
        bool leased;
        bool locksNothing;
    };
    // Another program's lease on the lock file, or a new file at its name at every try: the copy holds the
    // folder by the lock it could take, or plays on without and says so once.
    for (const auto& [rules, leased, locksNothing] :
         {Case{"", true, false}, Case{"nfs", true, false}, Case{"replacing-always", false, false},
          Case{"nfs-replacing-always", false, true}}) {
        SCOPED_TRACE(fmt::format("{} {}", rules, leased ? "leased" : ""));
        const TempFolder folder;
        const fs::path file = folder.path() / FolderHold::fileName;
        ASSERT_TRUE(replaceFile(file, ""));
        std::optional<Lease> lease;
        if (leased) {
            ASSERT_TRUE(lease.emplace(file).taken());
        }
        const int status = std::system(("echo look | " + driverOn(folder.path(), "copy", rules)).c_str());
        EXPECT_TRUE(exitedWith(status, 0)) << status;
        EXPECT_THAT(answers("copy"), testing::StartsWith("{"));
        const std::string console = said("copy");
        EXPECT_THAT(console, testing::Not(testing::HasSubstr("already running")));
        const std::size_t firstSaid = console.find("could not lock");
        EXPECT_EQ(firstSaid != std::string::npos, locksNothing) << console;
        EXPECT_EQ(firstSaid, console.rfind("could not lock")) << console;
    }
}

TEST_F(OneCopy, ACopyOnTheServerAndOneOnAnNfsClientStartedTogetherNeverBothHoldTheFolder) {
    constexpr int pairs = 200;
    int bothPlayed = 0;
    int oneRefused = 0;
    for (int pair = 0; pair < pairs; ++pair) {
        const TempFolder folder;
        const std::array<std::string_view, 2> names{"server", "client"};
        std::array<FILE*, 2> copies{};
        for (std::size_t started = 0; started < 2; ++started) {
            // Now one first, now the other.
            const std::size_t copy = (started + pair) % 2;
            fs::remove(elsewhere.path() / fmt::format("{}.answers", names[copy]));
            fs::remove(elsewhere.path() / fmt::format("{}.said", names[copy]));
            copies[copy] =
                popen(driverOn(folder.path(), names[copy], copy == 0 ? "" : "nfs-client").c_str(), "w");
            ASSERT_NE(copies[copy], nullptr);
            std::fputs("look\n", copies[copy]);
            std::fflush(copies[copy]);
        }
        // Both keep running until each has played or been refused.
        const auto decided = [&](std::string_view name) {
            return !answers(name).empty() || said(name).find("already running") != std::string::npos;
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!(decided(names[0]) && decided(names[1])) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        for (FILE* copy : copies) pclose(copy);
        const bool serverPlayed = answers(names[0]).starts_with("{");
        const bool clientPlayed = answers(names[1]).starts_with("{");
        bothPlayed += serverPlayed && clientPlayed ? 1 : 0;
        oneRefused += serverPlayed != clientPlayed ? 1 : 0;
    }
    EXPECT_EQ(bothPlayed, 0);
    EXPECT_EQ(oneRefused, pairs);
}

TEST_F(OneCopy, ACopyOnAnNfsClientIsRefusedAndLeavesTheServersWriteAlone) {
    ASSERT_NO_FATAL_FAILURE(startWriter());
    const Files before = temporariesIn(documents.path());

    const int status = std::system(("echo look | " + driver("client", "nfs-client")).c_str());
    EXPECT_TRUE(exitedWith(status, 1)) << status;
    EXPECT_EQ(said("client"), refusal());
    EXPECT_TRUE(temporariesIn(documents.path()) == before);
    EXPECT_TRUE(preferencesHalfWritten(documents.path()));
    writer().kill();
}

}  // namespace
}  // namespace glyphspin::test
