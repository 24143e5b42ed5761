#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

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
        // A sanitized build's runtime would otherwise insist on being loaded first.
        const std::string locks = rules.empty() ? ""
                                                : fmt::format(
                                                      "GLYPHSPIN_FLOCK={} LD_PRELOAD='{}' "
                                                      "ASAN_OPTIONS=verify_asan_link_order=0 ",
                                                      rules, GLYPHSPIN_FLOCK_RULES);
        return fmt::format("{0}'{1}' --documents '{2}' >'{3}/{4}.answers' 2>'{3}/{4}.said'", locks,
                           GLYPHSPIN_DRIVER, documents.path().string(), elsewhere.path().string(), name);
    }
    std::string answers(std::string_view name) const {
        return readFile(elsewhere.path() / fmt::format("{}.answers", name)).text.value_or("");
    }
    std::string said(std::string_view name) const {
        return readFile(elsewhere.path() / fmt::format("{}.said", name)).text.value_or("");
    }
    std::string refusal() const {
        return "glyphspin-drive: the game is already running with the data in " + documents.path().string() +
               "\n";
    }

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

}  // namespace
}  // namespace glyphspin::test
