/*
 * Plays time on a finder timer in the app harness and checks when its multiplier falls, what it
 * reports and what it saves and restores. The fixture is the timer's listener: both callbacks
 * append to one list, so a test checks their order too.
 */
#include <gmock/gmock.h>

#include "finder/finderTimer.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;

struct FinderTimerTest : testing::Test, FinderTimer::Listener {
    void redTimeExpireSFX(Point /*middle*/) override { heard.emplace_back("sparkle"); }
    void broadCastBonusChange(int multiplier) override {
        heard.push_back(std::to_string(multiplier) + "x at " + std::to_string(timer.returnSeconds()));
    }

    std::vector<std::string> heard;
    AppHarness game;
    // Declared after `game`, since members are initialised in order and this one uses the harness.
    FinderTimer& timer = game.screen().add<FinderTimer>(game.app(), *this, Point{6, 100});
};

TEST_F(FinderTimerTest, FallsEveryThirtySecondsOfPlayAndStaysAtOne) {
    timer.resumeClockAfterPause();
    game.wait(29500);
    timer.pauseClockForGamePause();
    game.wait(60000);
    timer.resumeClockAfterPause();
    // 29.5 s and 155 s make 184.5 s of play, yet no fifth fall follows the one at 120.
    game.wait(155000);
    EXPECT_THAT(heard, ElementsAre("sparkle", "4x at 30", "sparkle", "3x at 60", "sparkle", "2x at 90",
                                   "sparkle", "1x at 120"));
    EXPECT_FALSE(game.showsPicture("progress_2x"));

    timer.resetTimerForNewRound();
    game.wait(1000);
    EXPECT_EQ(timer.returnClockSaveInfo(), FinderTimerInfo{});
    EXPECT_TRUE(game.showsPicture("progress_5x"));
}

TEST_F(FinderTimerTest, RunsOnFromASavedState) {
    const FinderTimerInfo saved{75, 3, 0.5};
    timer.setSavedTimerInfo(saved);
    game.wait(1000);
    EXPECT_EQ(timer.returnClockSaveInfo(), saved);
    EXPECT_TRUE(game.showsText("1:15"));

    timer.resumeClockAfterPause();
    // 75 s and 21 s make 96 s, or 6 s into a span of 30: 6 / 30 = 0.2.
    game.wait(21000);
    EXPECT_THAT(heard, ElementsAre("3x at 75", "sparkle", "2x at 90"));
    EXPECT_NEAR(timer.returnClockSaveInfo().timerpercent, 0.2, 0.01);
}

}  // namespace
}  // namespace glyphspin::test
