#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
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

TEST(OneCopy, ASecondCopyOnTheSameDataIsRefusedAndWritesNothingUntilTheFirstIsKilled) {
    const TempFolder documents;
    const TempFolder elsewhere;
    ASSERT_TRUE(replaceFile(documents.path() / "notes.deadbeef.tmp", "another program's"));
    Child first([&](const Child::Tell&) {
        Game game({.documents = documents.path()});
        const FullDisk full(stopForever);
        game.app().prefObject.setPref(pref::playerName(PlayerId::P1), "Ann");
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!preferencesHalfWritten(documents.path())) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the first copy never began to write";
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const Files before = filesIn(documents.path());

    const std::string command =
        fmt::format("echo look | '{0}' --documents '{1}' >'{2}/answers' 2>'{2}/said'", GLYPHSPIN_DRIVER,
                    documents.path().string(), elsewhere.path().string());
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
    EXPECT_EQ(readFile(elsewhere.path() / "answers").text, "");
    EXPECT_EQ(
        readFile(elsewhere.path() / "said").text,
        "glyphspin-drive: the game is already running with the data in " + documents.path().string() + "\n");
    EXPECT_THROW(Game({.documents = documents.path()}), FolderInUse);
    // Not EXPECT_EQ, which would print every file.
    EXPECT_TRUE(filesIn(documents.path()) == before);

    first.kill();
    ASSERT_EQ(first.end(), SIGKILL);
    const Game next({.documents = documents.path()});
    // The write cut short is gone, and the other program's file stays.
    Files after = filesIn(documents.path());
    std::erase_if(after, [](const auto& file) { return !file.first.ends_with(".tmp"); });
    EXPECT_THAT(after, testing::ElementsAre(testing::Pair("notes.deadbeef.tmp", "another program's")));
}

}  // namespace
}  // namespace glyphspin::test
