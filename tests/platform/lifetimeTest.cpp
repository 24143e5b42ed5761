/*
 * Tests what an object's callbacks may do to the tree, how timers and tweens meet late frames, and
 * how one scene gives way to the next. Each test builds its own Harness and moves the clock with
 * wait or runFrame, so the expected values follow from the times given. Leftovers show in
 * liveCounts, and the order of scene calls in a log the scenes write.
 */
#include <gmock/gmock.h>

#include "platform/shapes.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;

TEST(Lifetime, AnObjectMayRemoveItsParentFromAnyOfItsCallbacks) {
    using Arm = void (*)(DisplayObject&, const Action&);
    // The action is a temporary that ends when arm returns, so the wrapping callbacks keep it by
    // value. Touch and tap answer false, so the touch goes on looking for a taker after the parent
    // has been removed.
    const std::vector<std::pair<const char*, Arm>> callbacks{
        {"touch", [](auto& object, auto& act) { object.onTouch([act](auto&) { return act(), false; }); }},
        {"tap", [](auto& object, auto& act) { object.onTap([act](auto&) { return act(), false; }); }},
        {"timer", [](auto& object, auto& act) { object.after(10, act); }},
        {"repeating timer", [](auto& object, auto& act) { object.every(10, act); }},
        {"frame", [](auto& object, auto& act) { object.onFrame(act); }},
        {"tween", [](auto& object, auto& act) { object.tween({.time = 30, .alpha = 0.5F}, act); }},
        {"alert", [](auto& object, auto& act) { object.showAlert("T", "M", {"OK"}, [act](int) { act(); }); }},
    };
    for (const auto& [name, arm] : callbacks) {
        SCOPED_TRACE(name);
        Harness harness;
        const LiveCounts before = harness.platform.liveCounts();
        auto& parent = harness.platform.stage().add<Group>();
        auto& child = parent.add<Rect>(Box{0, 0, 50, 50}, white);
        int calls = 0;
        parent.after(500, [] { ADD_FAILURE() << "a removed object's timer fired"; });
        arm(child, [&] {
            ++calls;
            // From here on the callback uses objects already removed, so both must stay valid
            // until it returns.
            parent.remove();
            child.setX(child.x() + 1);
            parent.add<Group>().onFrame([] { ADD_FAILURE() << "a child of a removed group came alive"; });
        });

        // Each case gets an alert choice, a tap and time, but only one callback is armed. A
        // repeating timer of 10 left running would push calls far beyond 1.
        harness.platform.alerts().choose(1);
        harness.tap({10, 10});
        harness.wait(1000);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(harness.platform.liveCounts(), before);
    }
}

TEST(Timing, TweensEndExactlyAndLateTicksAreNotMadeUp) {
    Harness harness;
    auto& object = harness.platform.stage().add<Group>();
    int ticks = 0;
    object.every(100, [&] { ++ticks; });
    object.tween({.time = 200, .delay = 100, .x = 80});
    object.tween({.time = 300, .easing = Easing::OutExpo, .y = 100});
    Task cancelled = object.tween({.time = 300, .alpha = 0}, [] { ADD_FAILURE(); });

    harness.wait(150);
    cancelled.cancel();
    // Of the 200 that follow the delay 50 are over, a quarter of the way to 80.
    EXPECT_FLOAT_EQ(object.x(), 20);
    // OutExpo at half its time has covered 1 - 2^-5, or about 96.9 of 100.
    EXPECT_NEAR(object.y(), 97, 0.5);
    harness.platform.runFrame(5000);
    EXPECT_EQ(object.position(), (Point{80, 100}));
    EXPECT_FLOAT_EQ(object.alpha(), 0.5);
    // One tick at 100 and one for the long frame, though some 50 periods ended within it.
    EXPECT_EQ(ticks, 2);
}

TEST(Timing, TheClockStandsWhileSuspended) {
    Harness harness;
    harness.platform.sendSystemEvent(SystemEvent::ApplicationSuspend);
    harness.platform.runFrame(60000);
    harness.platform.sendSystemEvent(SystemEvent::ApplicationResume);
    harness.platform.runFrame(16);
    EXPECT_EQ(harness.platform.now(), 16);
}

struct LoggingScene : Scene {
    LoggingScene(Platform& platform, std::string title, Color color, std::vector<std::string>& events)
        : Scene(platform), name(std::move(title)), log(events) {
        log.push_back("make " + name);
        add<Rect>(platform.device.screen(), color).onTouch([this](const Touch& touch) {
            if (touch.phase == TouchPhase::Began) log.push_back("touch " + name);
            return true;
        });
    }
    void clean() override { log.push_back("clean " + name); }

    std::string name;
    std::vector<std::string>& log;
};

TEST(Scenes, TheOldSceneIsDeafAndGoneBeforeTheNewOneFadesIn) {
    Harness harness({.size = smallScreen});
    SceneManager& scenes = harness.platform.scenes();
    std::vector<std::string> log;
    scenes.add("red", [&] {
        return std::make_unique<LoggingScene>(harness.platform, "red", Color{200, 0, 0}, log);
    });
    scenes.add("blue", [&] {
        return std::make_unique<LoggingScene>(harness.platform, "blue", Color{0, 0, 200}, log);
    });
    scenes.changeScene("red");
    harness.waitForScene("red");

    scenes.setEffectTime(300);
    scenes.changeScene("blue");
    // Asked for during a change, this is dropped: the log shows no second red.
    scenes.changeScene("red");
    harness.down({10, 10});
    harness.runFrame();
    harness.wait(150);
    EXPECT_TRUE(scenes.isChanging());
    // At 150 of 300 the pixel holds half of red's 200 and half of blue's 200, so red still shows
    // though it was cleaned before blue was made.
    const Color halfway = harness.screenshot().at(10, 10);
    EXPECT_NEAR(halfway.r, 100, 4);
    EXPECT_NEAR(halfway.b, 100, 4);

    harness.wait(150);
    EXPECT_FALSE(scenes.isChanging());
    EXPECT_THAT(log, ElementsAre("make red", "clean red", "make blue"));
}

}  // namespace
}  // namespace glyphspin::test
