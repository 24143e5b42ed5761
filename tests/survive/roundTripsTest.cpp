/*
 * Enters and leaves play fifty times in one game, in each mode, and compares the platform's counts
 * of live objects, timers, tweens and listeners after each trip with those after the first. A
 * count that grows or shrinks fails the test at that trip.
 */
#include <fmt/core.h>

#include "state/sceneNames.h"
#include "survive/everyMode.h"

namespace glyphspin::test {
namespace {

class RoundTripsTest : public EveryMode {};

TEST_P(RoundTripsTest, LeaveNothingBehind) {
    WatchedGame game;
    const auto liveAfterTrip = [&game](int trip) {
        // Trips 1, 6, 11 and so on play a word. Odd trips leave by closeBtn, even ones by pauseBtn
        // and then homeBtn.
        game.reachPlay(choice());
        // Banners and effects are still under way when the screen is left.
        if (trip % 5 == 1) game.playWord();
        game.reachPlay(choice());
        game.press(trip % 2 == 0 ? "pauseBtn" : "closeBtn");
        if (trip % 2 == 0) {
            game.waitForButton("homeBtn");
            game.press("homeBtn");
        }
        game.waitForScene(scene::landingscreen);
        game.wait(1000);
        const LiveCounts live = game.platform.liveCounts();
        return fmt::format("{} objects, {} timers, {} tweens, {} listeners", live.objects, live.timers,
                           live.tweens, live.listeners);
    };

    const std::string afterFirst = liveAfterTrip(1);
    for (int trip = 2; trip <= 50; ++trip) ASSERT_EQ(liveAfterTrip(trip), afterFirst) << "trip " << trip;
}

INSTANTIATE_TEST_SUITE_P(Mode, RoundTripsTest, EveryMode::modes(), EveryMode::nameOf);

}  // namespace
}  // namespace glyphspin::test
