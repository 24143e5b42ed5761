/*
 * Checks the text commands that drive the game from outside: execute() takes one line and returns
 * JSON, which is {} for a plain success, a description for look, and an object with an error for a
 * line that cannot be carried out.
 */
#include <gmock/gmock.h>

#include "drive/protocol.h"
#include "platform/label.h"
#include "platform/textField.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(DriverProtocol, CarriesOutCommandsAndReportsWhatCanBeSeen) {
    Harness harness;
    Group& stage = harness.platform.stage();
    stage.add<TextField>(Box{10, 20, 200, 30}, TextStyle{});
    stage.add<Label>("seen", TextStyle{}, Point{100, 100});
    stage.add<Label>("beside the screen", TextStyle{}, Point{600, 100});
    stage.add<Label>("hidden", TextStyle{}, Point{100, 100}).setVisible(false);

    // The tap lands in the field, which then gets the typed text. Only the first space after type
    // separates it, so the second belongs to the text, and the backspace takes off the closing
    // quote.
    for (const char* line : {"tap 50 30.5", "type  two \"words\"", "key backspace", "wait 950"}) {
        EXPECT_EQ(drive::execute(harness, line), "{}") << line;
    }
    EXPECT_EQ(harness.platform.now(), 1000);
    const std::string look = drive::execute(harness, "look");
    EXPECT_THAT(look,
                HasSubstr(R"("fields":[{"text":" two \"words","x":10.0,"y":20.0,"w":200.0,"h":30.0}])"));
    EXPECT_THAT(look, HasSubstr(R"("texts":[{"text":"seen")"));
    EXPECT_THAT(look, Not(HasSubstr("beside")));
    // This label shares its place with the one that is seen, so only its visibility can keep it
    // out.
    EXPECT_THAT(look, Not(HasSubstr("hidden")));
}

TEST(DriverProtocol, AnswersBadCommandsWithAnError) {
    Harness harness;
    // Covers unknown words, bytes that are not UTF-8, missing, surplus and malformed arguments, a
    // negative time, an alert that is not there and a path that cannot be written. Each has to
    // come back as a reply, not as an exception.
    for (const char* line : {"", "jump", "\xFF", "tap 1", "tap a b", "tap 1 2 3", "wait -1", "key up",
                             "alert 1", "type", "shot /no/such/folder/a.png"}) {
        EXPECT_THAT(drive::execute(harness, line), StartsWith(R"({"error":)")) << line;
    }
}

}  // namespace
}  // namespace glyphspin::test
