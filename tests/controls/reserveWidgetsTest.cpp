/*
 * Checks three separate widgets: a check box, a bounded label and a sliding dialogue. There is no
 * shared fixture; the tests build their own harness and listeners, and the check box gets a fresh
 * harness for each set of pictures.
 */
#include <gmock/gmock.h>

#include "controls/boundedLabel.h"
#include "controls/checkbox.h"
#include "controls/dialogue1.h"
#include "platform/shapes.h"
#include "state/app.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CheckBox, FlipsOnlyWhileEnabledAndReportsOnlyWhileActive) {
    for (const auto& options : {CheckBox::Options{}, CheckBox::withLandingPictures({})}) {
        AppHarness harness;
        std::vector<bool> reported;
        auto& box = harness.screen().add<CheckBox>(harness.app(), options, [&](const CheckBox& changed) {
            reported.push_back(changed.isChecked());
        });
        constexpr Point place{100, 100};
        box.setPosition(place);
        // Looks at the picture twice, with the finger down and after it lifts, since the check box
        // draws a different one for each.
        const auto tapShows = [&](const std::string& whileDown, const std::string& afterwards) {
            harness.down(place);
            EXPECT_THAT(harness.peek().pictures, ElementsAre(whileDown));
            harness.up(place);
            EXPECT_THAT(harness.peek().pictures, ElementsAre(afterwards));
        };
        tapShows(options.off.pressed, options.on.plain);
        box.setEnabled(false);
        tapShows(options.on.disabledPressed, options.on.disabled);
        box.setEnabled(true);
        tapShows(options.on.pressed, options.off.plain);
        box.setActive(false);
        tapShows(options.off.plain, options.off.plain);
        // The tap while disabled leaves the box on but still reports, hence the second true. The
        // tap while inactive adds nothing.
        EXPECT_THAT(reported, ElementsAre(true, true, false));
        EXPECT_THAT(harness.peek().problems, IsEmpty());
    }
}

TEST(BoundedLabel, KeepsToItsCornerWhenItsTextChanges) {
    AppHarness harness;
    constexpr Box bounds{40, 100, 200, 60};
    auto& label = harness.screen().add<BoundedLabel>("Hi", bounds, TextStyle{.align = Align::Right});
    label.setText("Something longer");
    // Right-aligned text has to grow to the left, so the right edge stays at 40 + 200 = 240.
    EXPECT_FLOAT_EQ(label.bounds().right(), bounds.right());
    EXPECT_FLOAT_EQ(label.bounds().y, bounds.y);
}

TEST(DialogueTemplate, SlidesInCatchesTouchesAndHandsTheScreenBack) {
    struct Host : DialogueTemplate::Listener {
        void toggleAllButtons(bool on) override { buttonsOn = on; }
        bool buttonsOn = false;
    } host;
    AppHarness harness;
    int reached = 0;
    harness.screen().add<Rect>(Box{0, 0, 320, 60}, white).onTouch([&](const Touch& touch) {
        if (touch.over()) ++reached;
        return true;
    });
    auto& dialog = harness.screen().add<DialogueTemplate>(harness.app(), host);
    dialog.beginSlide(DialogueTemplate::Direction::In, false);
    harness.wait(550);
    EXPECT_EQ(harness.button("testBtn").box.centre().x, contentWidth / 2);
    // The order matters: the first tap passes through and brings the count to 1, and the second is
    // caught and leaves it there. With the order reversed the first check would find 0.
    for (const bool catching : {false, true}) {
        dialog.setClickCatcher(catching);
        harness.tap({30, 30});
        EXPECT_EQ(reached, 1);
    }

    harness.press("testBtn");
    // The host gets its buttons back when the slide-out has ended, not at the press. By then the
    // dialogue's pictures must be gone too.
    EXPECT_FALSE(host.buttonsOn);
    harness.wait(550);
    EXPECT_TRUE(host.buttonsOn);
    EXPECT_THAT(harness.peek().pictures, IsEmpty());
    EXPECT_THAT(harness.peek().problems, IsEmpty());
}

}  // namespace
}  // namespace glyphspin::test
