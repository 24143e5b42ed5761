/*
 * Touches button widgets at fixed points and compares what they report, play and draw. A
 * screen-wide rectangle lies under them and counts the touches that get through, while make() logs
 * the phases of the widget it adds. Reading sounds() also empties it, so a check covers what was
 * played since the last reading.
 */
#include <gmock/gmock.h>

#include "controls/radiobtn.h"
#include "platform/shapes.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ButtonPhase;

constexpr Box place{100, 100, 60, 40};
constexpr Point inside{120, 120};
constexpr Point outside{200, 200};

struct ButtonTest : testing::Test, AppHarness {
    ButtonTest() {
        screen().add<Rect>(platform.device.screen(), black).onTouch([this](const Touch&) {
            return ++beneath, true;
        });
    }

    template <class Type, class... Args>
    Type& make(Args... args) {
        auto& made = screen().add<Type>(app(), "id", "gfx/btn/any", place, args...);
        made.onEvent([this](ButtonPhase phase) { phases.push_back(phase); });
        return made;
    }

    std::vector<ButtonPhase> phases;
    int beneath = 0;
    int releases = 0;
};

TEST_F(ButtonTest, ActsOnlyWhenReleasedInside) {
    make<Button>([this] { ++releases; });
    // The far corner, (160, 140), still counts as inside, so this drag gives Press and Release.
    // The next gives Press and ReleaseOutside, the one that starts outside gives nothing, and the
    // cancelled touch leaves a lone Press. One click sounds per press.
    drag(inside, {place.right(), place.bottom()});
    drag(inside, outside);
    drag(outside, inside);
    down(inside);
    cancel();
    EXPECT_THAT(phases, ElementsAre(Press, Release, Press, ReleaseOutside, Press));
    EXPECT_EQ(releases, 1);
    EXPECT_THAT(sounds(), ElementsAre("click", "click", "click"));
}

TEST_F(ButtonTest, HandsOverItsTouchesWithoutAClick) {
    std::vector<Point> points;
    const auto note = [&](const Touch& touch) { points.push_back(touch.point); };
    make<Button>().onTouches(note, note);
    drag(inside, outside);
    EXPECT_THAT(points, ElementsAre(inside, outside));
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(ButtonTest, ShowsItsDownPictureWhileTheFingerIsOverIt) {
    make<Button>();
    down(inside);
    move(outside);
    EXPECT_THAT(peek().pictures, ElementsAre("gfx/btn/any_up.png"));
    move(inside);
    EXPECT_THAT(peek().pictures, ElementsAre("gfx/btn/any_down.png"));
}

TEST_F(ButtonTest, SwitchedOffItForgetsItsPressAndLetsTouchesThrough) {
    auto& button = make<Button>([this] { ++releases; });
    down(inside);
    button.setActive(false);
    button.setActive(true);
    up(inside);
    // Neither counter can go below zero, so a zero sum means that neither the button nor the
    // rectangle acted on the lifted finger.
    EXPECT_EQ(releases + beneath, 0);

    button.setActive(false);
    // Drops the click of the first press, which would otherwise fail the IsEmpty check below.
    sounds();
    down(inside);
    EXPECT_EQ(beneath, 1);
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_THAT(peek().pictures, ElementsAre("gfx/btn/any_inactive.png"));
}

TEST_F(ButtonTest, AToggleLeavesItsStateToItsOwner) {
    auto& toggle = make<ToggleButton>(false, [this](ToggleButton&) { ++releases; });
    tap(inside);
    drag(inside, outside);
    // Unlike a plain button, the toggle reports nothing when the finger lifts outside. The tap
    // runs the callback, yet state() stays false until setState() is called.
    EXPECT_THAT(phases, ElementsAre(Press, Release, Press));
    EXPECT_FALSE(toggle.state());

    toggle.setActive(false);
    toggle.setState(true);
    EXPECT_THAT(peek().pictures, ElementsAre("gfx/btn/any1_inactive.png"));
}

TEST_F(ButtonTest, ARadioGroupKeepsExactlyOneOn) {
    RadioGroup row(app(), screen());
    // Pressing the button that is already on must not run its callback; it answers with baddink
    // after the click.
    row.add("a", "gfx/btn/any", place, true, [] { ADD_FAILURE(); });
    row.add("b", "gfx/btn/any", place.moved({70, 0}), false, [this] { ++releases; });
    press("a");
    press("b");
    EXPECT_THAT(sounds(), ElementsAre("click", "baddink", "click", "twinkle"));
    EXPECT_EQ(button("a").state, false);
    EXPECT_EQ(button("b").state, true);
    EXPECT_EQ(releases, 1);
}

}  // namespace
}  // namespace glyphspin::test
