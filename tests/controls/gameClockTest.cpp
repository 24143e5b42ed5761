/*
 * Runs a count-down and a count-up clock on simulated time and checks their text, whole seconds,
 * sounds and callbacks. Setting the seconds leaves a clock paused, so it must be started
 * afterwards, as runFrom() does. The count-down clock rounds a started second up, the count-up
 * clock rounds it down.
 */
#include <gmock/gmock.h>

#include "controls/countDownTimerMgr.h"
#include "controls/countUpTimerMgr.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color yellow{255, 255, 0};

struct CountDownTest : testing::Test, AppHarness {
    int expiries = 0;
    bool endsGame = false;
    // Starts at 8 minutes. The callback's result decides the final text: false leaves EXPIRED,
    // true leaves 0:00.
    CountDownTimerMgr& clock = screen().add<CountDownTimerMgr>(app(), TextStyle{}, 8, [this] {
        ++expiries;
        return endsGame;
    });

    void runFrom(int seconds) {
        clock.setNewSecondsPauseClock(seconds);
        clock.startClock();
    }
};

TEST_F(CountDownTest, RoundsUpAndLosesNoTimeOverAPause) {
    clock.startClock();
    wait(650);
    clock.pauseClock();
    wait(20000);
    EXPECT_EQ(clock.text(), "8:00");
    clock.startClock();
    // The clock has run 650 + 450 = 1100 ms, leaving 478.9 s, shown as 479 or 7:59. Had the pause
    // dropped the 650 ms, it would still read 8:00.
    wait(450);
    EXPECT_EQ(clock.text(), "7:59");
    EXPECT_EQ(clock.returnSeconds(), 479);
}

TEST_F(CountDownTest, BeepsAndFlashesThroughTheLastNineSecondsThenExpiresOnce) {
    runFrom(11);
    // 9.5 s remain, which counts as 10, so the warning has not begun. The odd 500 ms keeps the
    // later checks midway between two changes.
    wait(1500);
    EXPECT_THAT(sounds(), IsEmpty());
    for (int seconds = 9; seconds > 0; --seconds) {
        wait(1000);
        EXPECT_EQ(clock.returnSeconds(), seconds);
        EXPECT_EQ(clock.style().color, seconds % 2 == 1 ? yellow : white);
        EXPECT_THAT(sounds(), ElementsAre("time_beep_softer"));
    }
    wait(1000);
    // Starting an expired clock must neither sound nor report again.
    clock.startClock();
    wait(3000);
    EXPECT_THAT(sounds(), ElementsAre("explode1"));
    EXPECT_EQ(clock.text(), "EXPIRED");
    EXPECT_EQ(expiries, 1);
}

TEST_F(CountDownTest, ShowsZeroWhenItsExpiryEndsTheGame) {
    endsGame = true;
    runFrom(1);
    wait(1200);
    EXPECT_EQ(clock.text(), "0:00");
}

TEST_F(CountDownTest, RestoredAtZeroItIsExpiredAndTellsNobody) {
    runFrom(0);
    wait(1200);
    EXPECT_EQ(clock.text(), "EXPIRED");
    EXPECT_EQ(clock.returnSeconds(), 0);
    EXPECT_EQ(expiries, 0);
}

TEST_F(CountDownTest, AResetStandsItAtTheMinutesLastChosenAndEndsTheWarning) {
    clock.setNewStartTime(5);
    runFrom(4);
    // 2.8 s remain, which counts as 3, an odd second and therefore yellow.
    wait(1200);
    ASSERT_EQ(clock.style().color, yellow);
    clock.resetClock();
    // Time passes to show that the reset also stopped the clock.
    wait(2000);
    EXPECT_EQ(clock.text(), "5:00");
    EXPECT_EQ(clock.style().color, white);
}

struct CountUpTest : testing::Test, AppHarness {
    CountUpTest() {
        clock.reportSteps({30, [this](Millis time) { inStep = time; }, [this] { ++steps; }});
    }

    CountUpTimerMgr& clock = screen().add<CountUpTimerMgr>(TextStyle{});
    Millis inStep = 0;
    int steps = 0;
};

TEST_F(CountUpTest, CountsOnFromARestoredTimeWithoutRepeatingItsStep) {
    // 3600 is a multiple of the 30-second step, so the clock stands right on a step that must not
    // be reported again.
    clock.setNewSecondsPauseClock(3600);
    wait(2000);
    EXPECT_EQ(clock.text(), "1:00:00");
    clock.startClock();
    wait(1950);
    EXPECT_EQ(clock.returnSeconds(), 3601);
    // The time within the step is as of the last report, so it trails the 1950 ms that have run.
    EXPECT_NEAR(inStep, 1900, 20);
    EXPECT_EQ(steps, 0);
}

TEST_F(CountUpTest, ReportsEachStepOnceWhateverThePausesAndLateTicks) {
    clock.startClock();
    wait(29950);
    EXPECT_EQ(steps, 0);
    wait(450);
    clock.pauseClock();
    clock.startClock();
    wait(1000);
    EXPECT_EQ(steps, 1);

    // One late frame carries the clock from 31.4 s to 64.4 s, past the step at 60 s, which must
    // still be reported exactly once.
    platform.runFrame(33000);
    EXPECT_EQ(clock.text(), "1:04");
    wait(1000);
    EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace glyphspin::test
