/*
 * Checks startOpener(), which starts a program with an address and returns a function that waits
 * and tells whether the page was shown. Small shell scripts take the place of the real opener, and
 * their exit status carries the result of what they saw.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "platform/browser.h"
#include "support/folders.h"

namespace glyphspin::test {
namespace {

TEST(Opener, APageIsShownOnlyWhenTheOpenerStartsAndEndsWell) {
    const std::tuple<const char*, bool> cases[] = {
        {"glyphspin-no-such-opener", false},
        {"false", false},
        {"true", true},
    };
    // The empty stop token never asks for a stop, so the call waits for the program's end.
    for (const auto& [program, shown] : cases) {
        EXPECT_EQ(startOpener(program, "https://a.example/")({}), shown) << program;
    }
}

TEST(Opener, TakesTheAddressAsOneArgumentThatNoShellReads) {
    const TempFolder folder;
    const std::filesystem::path opener = folder.path() / "opener";
    const std::filesystem::path touched = folder.path() / "touched";
    const std::string address = "https://a.example/?q=$(touch " + touched.string() + ") ;b";
    // The script succeeds only when it gets one argument equal to the address. Its single quotes
    // keep the address from being expanded there, so the file could appear only if a shell read
    // the address on the way.
    std::ofstream(opener) << "#!/bin/sh\n[ $# = 1 ] && [ \"$1\" = '" << address << "' ]\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    EXPECT_TRUE(startOpener(opener.string(), address)({}));
    // One letter more must fail, which shows that the script really compares.
    EXPECT_FALSE(startOpener(opener.string(), address + "x")({}));
    EXPECT_FALSE(std::filesystem::exists(touched));
}

TEST(Opener, StopsWaitingWhenAskedAndCountsThePageAsShown) {
    const TempFolder folder;
    const std::filesystem::path opener = folder.path() / "opener";
    // It would fail, but only after the game has stopped waiting.
    std::ofstream(opener) << "#!/bin/sh\nsleep 1\nexit 1\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    std::stop_source stop;
    // Asked before the wait begins, so the first call returns true without the exit status, while
    // the second waits a second and gets the failure.
    stop.request_stop();
    EXPECT_TRUE(startOpener(opener.string(), "https://a.example/")(stop.get_token()));
    EXPECT_FALSE(startOpener(opener.string(), "https://a.example/")({}));
}

// A library may open a file without closing it on exec, as curl does with the pair of sockets that wakes it.
TEST(Opener, StartsTheBrowserWithNoneOfTheGamesFiles) {
    const TempFolder folder;
    const std::filesystem::path opener = folder.path() / "opener";
    // Fails if the descriptor numbered in the argument is open in the script, and also if standard
    // error is not.
    std::ofstream(opener) << "#!/bin/sh\n[ -e /proc/$$/fd/\"$1\" ] && exit 1\n[ -e /proc/$$/fd/2 ]\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Opened without O_CLOEXEC, so a plain exec would hand it on.
    const int inherited = open(opener.c_str(), O_RDONLY);
    ASSERT_GE(inherited, 0);
    EXPECT_TRUE(startOpener(opener.string(), std::to_string(inherited))({}));
    close(inherited);
}

}  // namespace
}  // namespace glyphspin::test
