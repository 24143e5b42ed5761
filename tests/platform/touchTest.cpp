/*
 * Sends touches to points of the stage and reads from a log which objects heard them, and in what
 * order. listen makes an object write to the log and answer whether it takes the touch. touchAt
 * gives the names that heard one touch begin, then cancels it so that the next starts afresh.
 */
#include <gmock/gmock.h>

#include "platform/shapes.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TouchTest : testing::Test, Harness {
    /// Writes the object's name and the phase's first letter to the log.
    void listen(DisplayObject& object, const std::string& name, bool takes) {
        object.onTouch([this, name, takes](const Touch& touch) {
            // The letters follow the order of TouchPhase's values and must change with it.
            log.push_back(name + ":" + "bmsec"[static_cast<int>(touch.phase)]);
            return takes;
        });
    }

    std::vector<std::string> touchAt(Point point) {
        down(point);
        std::vector<std::string> began = std::exchange(log, {});
        cancel();
        log.clear();
        return began;
    }

    Group& stage = platform.stage();
    std::vector<std::string> log;
};

TEST_F(TouchTest, FollowsNestedScalesAndTurns) {
    auto& outer = stage.add<Group>();
    outer.setPosition({100, 200});
    outer.setRotation(90);
    auto& inner = outer.add<Group>();
    inner.setPosition({10, 0});
    inner.setScale(2);
    auto& bar = inner.add<Rect>(Box{0, 0, 30, 5}, white);
    listen(bar, "bar", true);

    // Scaled by 2, the bar is 60 by 10 and starts 10 along outer's x axis. The quarter turn points
    // that axis down, so the bar covers x 90 to 100 and y 210 to 270.
    EXPECT_EQ(bar.stageBounds(), (Box{90, 210, 10, 60}));
    EXPECT_THAT(touchAt({95, 265}), ElementsAre("bar:b"));
    // This point would be inside the bar if outer's turn were ignored.
    EXPECT_THAT(touchAt({125, 203}), IsEmpty());

    // The stage turns about the middle of its 320 by 480, so (x, y) moves to (320 - x, 480 - y).
    stage.setRotation(180);
    EXPECT_THAT(touchAt({95, 265}), IsEmpty());
    EXPECT_THAT(touchAt({320 - 95, 480 - 265}), ElementsAre("bar:b"));
    EXPECT_EQ(inner.toLocal({320 - 90, 480 - 270}), (Point{30, 5}));
}

TEST_F(TouchTest, PassesToParentsAndThenToWhatLiesBeneath) {
    // Later siblings lie on top, so floor takes the touch before never can hear it.
    listen(stage.add<Rect>(Box{0, 0, 100, 100}, white), "never", true);
    listen(stage.add<Rect>(Box{0, 0, 100, 100}, white), "floor", true);
    auto& group = stage.add<Group>();
    listen(group, "group", false);
    auto& child = group.add<Rect>(Box{0, 0, 100, 100}, white);
    listen(child, "child", false);
    EXPECT_THAT(touchAt({50, 50}), ElementsAre("child:b", "group:b", "floor:b"));

    group.setClip({0, 0, 40, 40});
    EXPECT_THAT(touchAt({50, 50}), ElementsAre("floor:b"));
    group.setVisible(false);
    EXPECT_THAT(touchAt({20, 20}), ElementsAre("floor:b"));
}

TEST_F(TouchTest, FocusKeepsTheTouchUntilItEnds) {
    auto& holder = stage.add<Rect>(Box{0, 0, 50, 50}, white);
    listen(holder, "holder", true);
    listen(stage.add<Rect>(Box{100, 0, 50, 50}, white), "other", true);

    down({10, 10});
    holder.takeFocus();
    move({110, 10});
    move({110, 10});
    up({110, 10});
    tap({110, 10});
    EXPECT_THAT(log, ElementsAre("holder:b", "holder:m", "holder:s", "holder:e", "other:b", "other:e"));

    log.clear();
    down({10, 10});
    holder.takeFocus();
    holder.remove();
    wait(50);
    up({110, 10});
    EXPECT_THAT(log, ElementsAre("holder:b")) << "the rest of the touch reaches nothing";
}

TEST_F(TouchTest, CountsOnlyQuickTapsOnOneSpot) {
    std::vector<int> counts;
    stage.add<Rect>(Box{0, 0, 300, 300}, white).onTap([&](const Tap& tap) {
        counts.push_back(tap.count);
        return true;
    });
    tap({50, 50});
    tap({69, 50});
    tap({71, 52});
    wait(400);
    tap({71, 52});
    drag({71, 52}, {120, 52});
    // The second tap is 19 from the first, too far to join it; the third is close to the second
    // and makes 2. After 400 the count starts again, and the drag of 49 is no tap.
    EXPECT_THAT(counts, ElementsAre(1, 1, 2, 1));
}

TEST_F(TouchTest, IsTimedByItsOwnEvents) {
    Millis elapsed = 0;
    stage.add<Rect>(Box{0, 0, 50, 50}, white).onTouch([&](const Touch& touch) {
        elapsed = touch.elapsed;
        return true;
    });
    // No frame runs in between, so the 80 can come only from the times given here.
    platform.touch(TouchPhase::Began, {5, 5}, 7000);
    platform.touch(TouchPhase::Ended, {5, 5}, 7080);
    EXPECT_EQ(elapsed, 80);
}

}  // namespace
}  // namespace glyphspin::test
