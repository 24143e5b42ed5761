/*
 * Plays the user against a simulated platform: tests put shapes, fields or alerts on the stage,
 * send taps, keys or links, and compare what was recorded or shown with what was expected. A
 * Harness belongs to one run, so nothing carries over between tests. Where an owner is removed, a
 * frame or a wait comes before the check, because the effect is not immediate.
 */
#include <gmock/gmock.h>

#include "platform/shapes.h"
#include "platform/textField.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;

// Four alerts queue up and the chosen buttons, numbered from 1, are recorded. Escape answers First
// with 2, its Cancel; Second goes unanswered because its owner is removed; Up then Return picks 4,
// the last button of Third; the tap in the middle presses the lone OK, 1.
TEST(Alerts, QueueCoverTheGameAndGoWithTheirOwner) {
    Harness harness;
    Platform& platform = harness.platform;
    auto& screen = platform.stage().add<Rect>(platform.device.screen(), white);
    auto& passing = platform.stage().add<Group>();
    std::vector<int> choices;
    const auto note = [&](int button) { choices.push_back(button); };
    // The comma operator records the failure and still yields the true that the handler returns.
    screen.onTouch([](const Touch&) { return ADD_FAILURE() << "touched under an alert", true; });
    screen.showAlert("First", "", {"OK", "Cancel"}, note);
    passing.showAlert("Second", "", {"OK"}, note);
    screen.showAlert("Third", "", {"A", "B", "C", "D"}, note);
    screen.showAlert("", "", {"OK"}, note);

    harness.tap({5, 5});
    EXPECT_FALSE(platform.alerts().choose(3));
    platform.pressKey(Key::Escape);
    EXPECT_EQ(harness.peek().alert->title, "Second");
    passing.remove();
    harness.runFrame();
    EXPECT_EQ(harness.peek().alert->title, "Third");
    platform.pressKey(Key::Up);
    platform.pressKey(Key::Return);
    harness.tap({160, 240});
    EXPECT_THAT(choices, ElementsAre(2, 4, 1));
    EXPECT_FALSE(harness.peek().alert);
}

TEST(TextFields, EditWholeCharactersAndReportEveryStep) {
    Harness harness;
    Platform& platform = harness.platform;
    const TextStyle style{systemFont, 16, black, Align::Left};
    auto& name = platform.stage().add<TextField>(Box{20, 20, 200, 32}, style);
    auto& comment = platform.stage().add<TextField>(Box{20, 80, 200, 90}, style, TextField::Lines::Many);
    // Added after both fields and covering the screen, this claims touches, yet the taps below
    // must still reach the fields.
    platform.stage().add<Rect>(platform.device.screen(), black).onTouch([](const Touch&) { return true; });
    std::vector<std::string> events;
    name.onEdit(
        [&](const EditEvent& e) { events.push_back("BeES"[static_cast<int>(e.phase)] + e.newCharacters); });

    name.setText("Zoë");
    platform.typeText("nobody has the keyboard");
    // The tap near the right end puts the caret after the last letter. Backspace then takes ë
    // whole, though it is two bytes in UTF-8, and Left steps back over the o, so é lands between Z
    // and o.
    harness.tap({210, 30});
    platform.pressKey(Key::Backspace);
    platform.pressKey(Key::Left);
    platform.typeText("é\n");
    platform.pressKey(Key::Return);
    harness.tap({30, 100});
    platform.typeText("one");
    platform.pressKey(Key::Return);
    platform.typeText("two");
    platform.pressKey(Key::Up);
    platform.typeText("!");

    EXPECT_EQ(name.text(), "Zéo");
    EXPECT_EQ(comment.text(), "one!\ntwo");
    EXPECT_THAT(events, ElementsAre("B", "e", "eé", "S", "E"));

    comment.remove();
    harness.runFrame();
    platform.typeText("gone");
    EXPECT_EQ(platform.keyboardFocus(), nullptr);
}

TEST(TextFields, KeepLongTextInsideTheirFrame) {
    for (const auto lines : {TextField::Lines::Single, TextField::Lines::Many}) {
        Harness harness;
        const Box frame{20, 20, 120, 50};
        auto& field = harness.platform.stage().add<TextField>(frame, TextStyle{systemFont, 16, black}, lines);
        harness.tap(frame.centre());
        harness.platform.typeText(std::string(60, 'W') + " and a few more words");
        for (const Key key : {Key::End, Key::Home}) {
            harness.platform.pressKey(key);
            // A union equal to the frame means that the part lies wholly inside it.
            for (const auto& part : field.children()) EXPECT_EQ(frame.united(part->stageBounds()), frame);
        }
    }
}

TEST(Browser, OpensOnlyWebAddresses) {
    Harness harness;
    int failures = 0;
    for (const char* address :
         {"file:///etc/passwd", "--help", "https://a.example/ b", "https://a.example/?q=$(x)"}) {
        harness.platform.openURL(harness.platform.stage(), address, [&] { ++failures; });
    }
    harness.wait(100);
    // The first two lack a web scheme and the third contains a space; they are dropped without a
    // failure callback. The last arrives letter for letter.
    EXPECT_THAT(harness.look().opened, ElementsAre("https://a.example/?q=$(x)"));
    EXPECT_EQ(failures, 0);
}

TEST(Browser, APageNoBrowserShowedIsToldLaterOnlyToAnAskerThatStays) {
    Harness harness;
    Platform& platform = harness.platform;
    harness.backend.removeBrowser();
    auto& staying = platform.stage().add<Group>();
    auto& leaving = platform.stage().add<Group>();
    std::vector<std::string> told;
    for (auto* asker : {&staying, &leaving}) {
        // The asker is captured by value because the callback runs after the loop variable is
        // gone.
        platform.openURL(*asker, "https://a.example/", [&told, asker, &staying] {
            told.emplace_back(asker == &staying ? "staying" : "leaving");
        });
    }
    EXPECT_THAT(told, testing::IsEmpty());
    // Leaving before the wait drops this asker's callback, though its page was still sent to be
    // opened.
    leaving.remove();
    harness.wait(100);
    EXPECT_THAT(told, ElementsAre("staying"));
    EXPECT_THAT(harness.look().opened, ElementsAre("https://a.example/", "https://a.example/"));
}

}  // namespace
}  // namespace glyphspin::test
