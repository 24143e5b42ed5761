/*
 * Follows a LargeDialog from its entrance to its removal, using a small dialog that writes each
 * step into a log owned by the test. A press closes the dialog and gives the result at once, and
 * exited() follows when the exit has run its course.
 */
#include <gmock/gmock.h>

#include "dialogs/largeDialog.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Prompt : LargeDialog {
    Prompt(App& app, DialogStyle::Entry entry, std::vector<std::string>& events)
        : LargeDialog(app, "prompt", {.entry = entry, .soundIn = Sound::swish4, .soundOut = Sound::swish1}),
          log(events) {
        addButton("okBtn", "gfx/btn/any", {100, 300, 100, 100}, [this] {
            close();
            log.emplace_back("result");
        });
    }
    void entered() override { log.emplace_back("entered"); }
    void exited() override { log.emplace_back("exited"); }

    // Refers to the test's own vector, which has to outlive the dialog's last event.
    std::vector<std::string>& log;
};

TEST(LargeDialog, GivesItsResultOnceHoweverOftenItIsTappedWhileLeaving) {
    for (const auto entry :
         {DialogStyle::Entry::Fade, DialogStyle::Entry::FromBelow, DialogStyle::Entry::FromRight}) {
        AppHarness harness;
        DialogHost host(harness.screen());
        std::vector<std::string> log;
        host.open<Prompt>(harness.app(), entry, log);
        harness.wait(300);
        EXPECT_EQ(harness.button("okBtn").box, (Box{100, 300, 100, 100}));

        harness.press("okBtn");
        // A leaving dialog no longer counts as open, though dialogs() still lists it until the
        // exit is over.
        EXPECT_FALSE(host.anyOpen());
        harness.press("okBtn");
        EXPECT_THAT(harness.dialogs(), ElementsAre("prompt"));
        harness.wait(300);
        EXPECT_THAT(harness.dialogs(), IsEmpty());
        EXPECT_THAT(log, ElementsAre("entered", "result", "exited"));
        // The single click shows that the second press found no working button.
        EXPECT_THAT(harness.sounds(), ElementsAre("swish4", "click", "swish1"));
    }
}

TEST(LargeDialog, RemovedInTheMiddleOfItsExitItReportsNothingMore) {
    AppHarness harness;
    DialogHost host(harness.screen());
    std::vector<std::string> log;
    // Closed before its entrance is done and removed 100 ms into the exit, so neither entered()
    // nor exited() may be called.
    host.open<Prompt>(harness.app(), DialogStyle::Entry::Fade, log).close();
    harness.wait(100);
    host.instantRemoveAllDialogues();
    harness.wait(500);
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace glyphspin::test
