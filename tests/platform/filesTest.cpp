#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "platform/files.h"
#include "platform/utf8.h"
#include "support/folders.h"

namespace glyphspin::test {
namespace {

TEST(Files, AWriteThatRunsOutOfRoomLeavesTheOldFile) {
    const TempFolder temp;
    const Folder folder(temp.path());
    ASSERT_TRUE(folder.replace("save.txt", "old"));

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tight{10, before.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool replaced = replaceFile(folder.pathOf("save.txt"), std::string(100, 'n'));
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(folder.read("save.txt").text, "old");
    EXPECT_FALSE(folder.exists("save.txt.tmp"));
}

TEST(Files, ReadsOnlyOrdinaryFilesInsideTheFolder) {
    const TempFolder temp;
    std::filesystem::create_directories(temp.path() / "inner/folder");
    ASSERT_TRUE(replaceFile(temp.path() / "secret", "x"));
    ASSERT_TRUE(replaceFile(temp.path() / "inner/huge", std::string(maxFileSize + 1, 'x')));
    mkfifo((temp.path() / "inner/pipe").c_str(), 0600);

    const Folder folder(temp.path() / "inner");
    const std::string absolute = temp.path() / "secret";
    for (const char* name :
         {"../secret", "folder/../../secret", absolute.c_str(), "folder", "pipe", "huge", ""}) {
        const FileContents contents = folder.read(name);
        EXPECT_FALSE(contents.text) << name;
        EXPECT_NE(contents.error, "") << name;
    }
}

TEST(Utf8, RepairsBadBytesAndCutsBetweenCharacters) {
    EXPECT_EQ(utf8::repaired("aé€😀"), "aé€😀");
    EXPECT_EQ(utf8::repaired("\xC0\x80|\xED\xA0\x80|\xE2\x82"),
              "\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD");
    EXPECT_EQ(utf8::firstCharacters("é€😀x", 3), "é€😀");
}

}  // namespace
}  // namespace glyphspin::test
