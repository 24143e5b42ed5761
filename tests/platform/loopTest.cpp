/*
 * Checks that the platform stops asking for frames when nothing goes on, and that runLoop rests
 * through such times without running timers late. The first test starts one activity at a time in
 * the resting game and waits for rest to return. The second runs the loop on ScriptedHost, whose
 * clock moves only in waitForEvent and sleepUntil, so the script's twenty seconds need no real
 * waiting. The host closes itself once the loop waits with no events left, and that ends the run.
 */
#include <gmock/gmock.h>

#include <deque>

#include "platform/loop.h"
#include "platform/textField.h"
#include "state/sceneNames.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using namespace std::chrono_literals;
using Clock = LoopHost::Clock;

/// The real game, launched and left on the landing screen until nothing moves.
struct Resting : Game {
    Resting() {
        waitForScene(scene::landingscreen);
        waitUntil([this] { return !platform.needsFrames(); }, "rest");
    }
};

TEST(Loop, TheGameRestsOnTheLandingScreenUntilSomethingGoesOn) {
    using Start = void (*)(Platform&, Group&);
    const std::vector<std::pair<const char*, Start>> cases{
        {"timer", [](Platform&, Group& owner) { owner.after(100, [] {}); }},
        {"tween", [](Platform&, Group& owner) { owner.tween({.time = 100, .alpha = 0.5F}); }},
        {"frame listener",
         [](Platform&, Group& owner) {
             // The listener needs its own handle to stop itself, but the handle exists only after
             // onFrame returns; the shared Task is filled in before a frame calls the listener.
             auto task = std::make_shared<Task>();
             *task = owner.onFrame([task] { task->cancel(); });
         }},
        {"touch",
         [](Platform& platform, Group&) {
             platform.touch(TouchPhase::Began, {5, 5}, platform.now());
         }},
        {"scene change",
         [](Platform& platform, Group&) { platform.scenes().changeScene(scene::landingscreen); }},
        {"keyboard",
         [](Platform& platform, Group& owner) {
             platform.setKeyboardFocus(&owner.add<TextField>(Box{0, 0, 100, 20}, TextStyle{}));
         }},
        {"work off the thread",
         [](Platform& platform, Group& owner) {
             platform.workers().run(
                 owner, [](const std::stop_token&) { return 1; }, [](int) {});
         }},
        {"removal", [](Platform&, Group& owner) { owner.add<Group>().remove(); }},
    };
    Resting game;
    Platform& platform = game.platform;
    // The object count is compared with itself and so left free; the other three must be zero.
    EXPECT_EQ(platform.liveCounts(), (LiveCounts{platform.liveCounts().objects, 0, 0, 0}));
    for (const auto& [what, start] : cases) {
        SCOPED_TRACE(what);
        auto& owner = platform.stage().add<Group>();
        start(platform, owner);
        EXPECT_TRUE(platform.needsFrames());

        // Each ends of itself, or as a player would end it.
        game.wait(500);
        if (platform.keyboardFocus()) platform.setKeyboardFocus(nullptr);
        game.up({5, 5});
        owner.remove();
        // Removing the owner asks for frames too, as the removal case shows, so rest is waited for
        // and not expected at once.
        game.waitUntil([&] { return !platform.needsFrames(); }, "rest again", 3000);
    }
}

/// The machine under the loop, with events on a script and a clock that jumps to whatever is waited for.
class ScriptedHost : public LoopHost {
public:
    // Time counts from the clock's zero. Events must be listed in order of time, since only the
    // front one is looked at.
    struct Event {
        Clock::duration time;
        std::function<void()> happen;
    };

    ScriptedHost(Platform& platform, std::deque<Event> events)
        : platform_(platform), events_(std::move(events)) {}

    Clock::duration time() const { return now_ - Clock::time_point(); }
    int frames() const { return frames_; }
    void suspend(bool suspended) {
        suspended_ = suspended;
        platform_.sendSystemEvent(suspended ? SystemEvent::ApplicationSuspend
                                            : SystemEvent::ApplicationResume);
    }

    bool closed() const override { return closed_; }
    bool suspended() const override { return suspended_; }
    // An event already due leaves the clock where it is, since time must not run back.
    void waitForEvent() override {
        if (events_.empty()) closed_ = true;
        if (!closed_) now_ = std::max(now_, Clock::time_point(events_.front().time));
    }
    // Runs what is due in script order, so the two events at 10s come in one call. Each leaves the
    // queue before it runs.
    void handleEvents() override {
        while (!events_.empty() && Clock::time_point(events_.front().time) <= now_) {
            const auto happen = std::move(events_.front().happen);
            events_.pop_front();
            happen();
        }
    }
    void draw() override { platform_.takeDrawList(); }
    Clock::time_point now() const override { return now_; }
    // Returns at once with the clock moved on; each call counts as one frame.
    void sleepUntil(Clock::time_point time) override {
        ++frames_;
        now_ = std::max(now_, time);
    }

private:
    Platform& platform_;
    std::deque<Event> events_;
    Clock::time_point now_;
    int frames_ = 0;
    bool suspended_ = false;
    bool closed_ = false;
};

TEST(Loop, WaitsForEventsAtRestAndRunsWhatTheyStartOnTime) {
    Resting game;
    Platform& platform = game.platform;
    Group& owner = platform.stage().add<Group>();
    // The script's events are made before the host they ask, so they reach it through this
    // pointer, set before runLoop.
    ScriptedHost* host = nullptr;
    std::vector<Clock::duration> fired;
    const auto startTimer = [&](Millis delay) {
        return [&, delay] { owner.after(delay, [&] { fired.push_back(host->time()); }); };
    };

    int framesBeforeFirstEvent = -1;
    ScriptedHost scripted(platform, {
                                        {10s, [&] { framesBeforeFirstEvent = host->frames(); }},
                                        {10s, startTimer(500)},
                                        {11s, startTimer(2000)},
                                        {12s, [&] { host->suspend(true); }},
                                        {15s, [&] { host->suspend(false); }},
                                        {20s, [] {}},
                                    });
    host = &scripted;
    runLoop(platform, scripted);

    // The first frames draw what the launch left undrawn.
    EXPECT_LE(framesBeforeFirstEvent, 2);
    // The clock stands while the game is suspended.
    ASSERT_EQ(fired.size(), 2U);
    const auto onTime = [](Clock::duration time) {
        // Within two frames, and the clock's rounding.
        return testing::AllOf(testing::Gt(time - 1ms), testing::Lt(time + 40ms));
    };
    EXPECT_THAT(fired[0], onTime(10500ms));
    // Started at 11s, the timer of 2000 has run 1s by the suspension at 12s. The second still left
    // begins at 15s and ends at 16s.
    EXPECT_THAT(fired[1], onTime(16000ms));
    // About 30, 60 and 60 frames in which a timer runs; and none at rest or suspended.
    EXPECT_LT(scripted.frames(), 180);
}

}  // namespace
}  // namespace glyphspin::test
