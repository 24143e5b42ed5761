/*
 * Drags a pager of three pages with a simulated finger and checks which page it settles on, how
 * long that takes and what is heard. Moving left brings the next page. Tests let the movement
 * finish before they compare the page number and the exact x position. The last test covers the
 * page indicators, which are driven apart from the pager.
 */
#include <gmock/gmock.h>

#include "controls/pageIndicators.h"
#include "controls/swipePager.h"
#include "platform/shapes.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float startX = 10;
constexpr float spacing = 300;
constexpr Point grip{160, 240};

struct SwipePagerTest : testing::Test, AppHarness {
    SwipePagerTest() {
        addPages(3);
        pager.onArrival([this] { arrivals.push_back(pager.pageShowing()); });
    }

    void addPages(int count) {
        for (int i = 0; i < count; ++i) pager.addPage().add<Rect>(Box{0, 0, spacing, 480}, white);
    }

    void swipe(float by, Millis time = 100) { drag(grip, grip + Point{by, 0}, time); }

    void expectRestingOn(int page) {
        wait(800);
        EXPECT_EQ(pager.pageShowing(), page);
        // Page 1 rests at 10 and page 2 at 10 - 300 = -290, since the whole row moves left by one
        // spacing per page.
        EXPECT_EQ(pager.x(), startX - spacing * (page - 1));
    }

    SwipePager& pager = screen().add<SwipePager>(app(), Point{startX, 0}, spacing);
    std::vector<int> arrivals;
};

TEST_F(SwipePagerTest, TheLengthOfADragDecidesWhereItSettles) {
    struct Case {
        int from;
        float by;
        int to;
        std::vector<std::string> heard;
    };
    // Below 10 only the touch itself is heard; from 10 to 39 the page moves and ticks again on
    // going back; from 40 it turns. A drag of 550 still turns just one page, and dragging past the
    // first or last page does nothing.
    const Case cases[] = {
        {2, -9, 2, {"tick_light"}},
        {2, -10, 2, {"tick_light", "tick_light"}},
        {2, 39, 2, {"tick_light", "tick_light"}},
        {2, -40, 3, {"tick_light", "tock"}},
        {2, 40, 1, {"tick_light", "tock"}},
        {1, -550, 2, {"tick_light", "tock"}},
        {1, 100, 1, {"tick_light"}},
        {3, -100, 3, {"tick_light"}},
    };
    for (const auto& [from, by, to, heard] : cases) {
        SCOPED_TRACE(by);
        pager.instantJumpToPage(from);
        swipe(by);
        expectRestingOn(to);
        // Reading the sounds empties the log, so each case compares its own.
        EXPECT_EQ(sounds(), heard);
    }
}

TEST_F(SwipePagerTest, TheTimeToSettleFollowsTheWayLeftAndTheSpeed) {
    struct Case {
        float by;
        Millis dragTime;
        Millis settleTime;
    };
    // A drag of 100 in 200 ms covers 0.5 per ms, so the remaining 200 take 400 ms. The slowest
    // case would need 2500 ms at its own speed but gets 750, and the last 10 of the fastest still
    // get 50.
    for (const auto& [by, dragTime, settleTime] :
         {Case{-120, 100, 300}, {-200, 100, 200}, {-290, 100, 50}, {-100, 200, 400}, {-50, 500, 750}}) {
        pager.instantJumpToPage(1);
        down(grip);
        wait(dragTime);
        up(grip + Point{by, 0});
        // The page number changes on arrival, so the loop below times the settling. Its limit of
        // 2000 ms ends the test if the page does not turn.
        const Millis released = platform.now();
        while (pager.pageShowing() == 1 && platform.now() < released + 2000) runFrame();
        EXPECT_NEAR(platform.now() - released, settleTime, 40) << by;
    }
}

TEST_F(SwipePagerTest, AJumpAndADragNeverFight) {
    down(grip);
    // While a finger is down both kinds of jump are ignored, and the later swipe is ignored while
    // a jump is under way. Hence a single arrival, at page 3.
    pager.jumpToPage(3);
    pager.instantJumpToPage(3);
    up(grip);
    expectRestingOn(1);

    pager.jumpToPage(3);
    swipe(100);
    expectRestingOn(3);
    EXPECT_THAT(arrivals, ElementsAre(3));
}

TEST_F(SwipePagerTest, AnInterruptedDragGoesBackAndLeavesThePagerUsable) {
    const Action interruptions[] = {[this] { cancel(); }, [this] { pager.setSwipeable(false); },
                                    [this] { pager.resetWordGroupPages(); }};
    for (const Action& interrupt : interruptions) {
        down(grip);
        // 100 to the left is far enough to turn the page, so resting on page 1 shows that the
        // interruption undid the drag.
        move({60, 240});
        interrupt();
        up({60, 240});
        expectRestingOn(1);

        // Needed after the second interruption, which switched swiping off.
        pager.setSwipeable(true);
        swipe(-100);
        expectRestingOn(2);
        pager.instantJumpToPage(1);
    }
}

TEST_F(SwipePagerTest, FollowsTheFingerOnATurnedScreenAndThroughAHalt) {
    platform.stage().setRotation(180);
    down(grip);
    // On a stage turned by 180 degrees a move to the right on screen goes left in the pager, so
    // the next page comes. The repeated point is the halt, which must not lose the distance
    // already covered.
    move({260, 240});
    move({260, 240});
    up({260, 240});
    expectRestingOn(2);
}

TEST_F(SwipePagerTest, ASinglePageIgnoresTouches) {
    // The pages are removed while this jump is still running, and it must not carry over to the
    // new page.
    pager.jumpToPage(3);
    pager.removePages({startX, 0});
    addPages(1);
    swipe(-100);
    expectRestingOn(1);
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(SwipePagerTest, IndicatorsTickACompletedPageEvenWhileItShows) {
    auto& dots = screen().add<PageIndicators>(constants::pageindicator::wordlengths, 2, grip);
    dots.setPageIndicators(2, [](int) { return false; });
    EXPECT_THAT(peek().pictures, ElementsAre("gfx/indicator/length_3_0.png", "gfx/indicator/length_4_1.png"));
    // Pages are numbered from 1 here. The tick takes the place of the picture that marks the page
    // showing.
    dots.setPageIndicators(2, [](int page) { return page == 2; });
    EXPECT_THAT(peek().pictures,
                ElementsAre("gfx/indicator/length_3_0.png", "gfx/indicator/length_checked.png"));
    EXPECT_THAT(peek().problems, IsEmpty());
}

}  // namespace
}  // namespace glyphspin::test
