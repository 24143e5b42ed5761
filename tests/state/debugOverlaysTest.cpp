/*
 * Drives two diagnostic overlays through the harness and reads the text they draw after touches
 * and frames of chosen length.
 */
#include <gtest/gtest.h>

#include "platform/shapes.h"
#include "state/eventConsole.h"
#include "state/fps_memory.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

TEST(EventConsoleTest, OpensAboveLaterObjectsScrollsAndGoesWhenDisabled) {
    Harness game;
    auto& events = game.platform.stage().add<EventConsole>();
    events.warning("first");
    for (int i = 0; i < 30; ++i) events.print("more");
    events.error("last");
    // Covers the stage, is added later and takes each touch it gets, so the tap below reaches the
    // console only if that lies above.
    game.platform.stage().add<Rect>(Box{0, 0, 320, 480}, white).onTouch([](const Touch&) { return true; });
    game.runFrame();
    EXPECT_FALSE(game.showsText("first"));

    game.tap({160, 20});
    EXPECT_TRUE(game.showsText("2025/03/14  12:00:00 >W> first"));
    EXPECT_FALSE(game.showsText("last"));
    // Dragging up by 370 units brings the later lines into view.
    game.drag({160, 470}, {160, 100});
    EXPECT_TRUE(game.showsText(">E> last"));

    events.disable();
    events.print("dropped");
    game.runFrame();
    EXPECT_TRUE(game.peek().texts.empty());
    EXPECT_EQ(game.platform.liveCounts().timers, 0);
}

TEST(PerformanceOutputTest, ShowsTheSlowestOfTheLastThirtyFrames) {
    Harness game;
    const PerformanceOutput& overlay = PerformanceOutput::on(game.platform);
    EXPECT_EQ(&PerformanceOutput::on(game.platform), &overlay);
    // Frame lengths are in milliseconds: 1000 / 100 gives the minimum of 10 and 1000 / 20 gives
    // 50. A mean over the thirty frames would show about 44.
    for (int frame = 0; frame < 30; ++frame) game.platform.runFrame(frame == 7 ? 100 : 20);
    EXPECT_TRUE(game.showsText("FPS: 50(min: 10)"));
    // Thirty more frames push the slow one out of the window.
    for (int frame = 0; frame < 30; ++frame) game.platform.runFrame(20);
    EXPECT_TRUE(game.showsText("FPS: 50(min: 50)"));
}

}  // namespace
}  // namespace glyphspin::test
