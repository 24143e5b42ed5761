/*
 * Opens the dictionary dialogue against a local server and checks its two ways of working: showing
 * pages from the server, or judging words by the listener's own word list. The outcome of the
 * first page decides which one holds until the dialogue is closed. The fixture is the listener,
 * knows just three words and counts the calls made on closing. Answers arrive from outside the
 * simulated clock's steps, so tests wait for a text or a request.
 */
#include <gmock/gmock.h>

#include "dialogs/di_dictionary.h"
#include "state/app.h"
#include "support/harness.h"
#include "support/loopbackServer.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DictionaryDialogTest : public testing::Test, public AppHarness, public DictionaryDialog::Listener {
protected:
    // The server is a member and so already exists here. The address has to be set before a
    // dialogue is opened, and the word is added at its end.
    DictionaryDialogTest() { app().Constants.dictionarybaseurl = server.address("/define?word="); }

    void clickedPauseResumeButton() override { ++resumes; }
    bool checkInDictionary(std::string_view word) const override {
        return word == "CATS" || word == "STOP" || word == "POTS";
    }

    void open(const std::string& word) {
        host.open<DictionaryDialog>(app(), *this, word);
        wait(350);
    }

    void lookUp(std::string_view text) {
        tap(peek().fields.at(0).box.centre());
        // Backspace deletes what is before the caret, so the caret goes to the end first.
        // Otherwise the loop might not empty the field.
        platform.pressKey(Key::End);
        while (!peek().fields[0].text.empty()) platform.pressKey(Key::Backspace);
        platform.typeText(text);
        // Drops the sounds of tapping and typing, so a check after lookUp() hears only what the
        // button caused.
        sounds();
        press("lookupBtn");
    }

    LoopbackServer server;
    DialogHost host{screen()};
    int resumes = 0;
};

TEST_F(DictionaryDialogTest, OnlineItShowsPagesAndALaterFailureLeavesItOnline) {
    server.on("/define", {"a definition"});
    open("st op");
    waitForText("a definition");
    // The field keeps the space, while the request below asks for STOP.
    EXPECT_EQ(peek().fields.at(0).text, "st op");

    // No letters remain after filtering, so no request is sent. That is why the list of targets
    // below has three entries for four words.
    lookUp("12!");
    EXPECT_THAT(sounds(), ElementsAre("click", "badoboe"));
    EXPECT_TRUE(showsText("you may not look up an empty string"));
    EXPECT_FALSE(showsText("a definition"));

    // This failure comes after a page has loaded, so the next word must still be asked of the
    // server.
    server.on("/define", {.status = 500});
    lookUp("cat's");
    EXPECT_EQ(peek().fields.at(0).text, "CATS");
    waitForText("could not be loaded");

    server.on("/define", {"another"});
    lookUp("dog");
    waitForText("another");
    EXPECT_THAT(server.targets(), ElementsAre("/define?word=STOP", "/define?word=CATS", "/define?word=DOG"));

    press("closeBtn");
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(showsText("another")) << "the page goes before the fade";
}

TEST_F(DictionaryDialogTest, AFailedFirstPageLeavesTheWordListsUntilTheNextOpening) {
    server.on("/define", {.body = "an error page", .status = 503});
    open("");
    waitForText("Presently, this device is not able to access the Internet.");
    // The server works again from here, but this opening must not notice: the targets below still
    // hold just the first request.
    server.on("/define", {"a definition"});

    // STOP is a word and so is its reverse, which is named. STAC reversed gives CATS, also a word,
    // but the reverse is not mentioned when the typed word itself is missing.
    const struct {
        std::string typed;
        std::string verdict;
        bool namesReverse;
        std::vector<std::string> sounds;
    } cases[] = {
        {"cat's", "The word CATS is in the dictionary.", false, {"click"}},
        {"stop", "backwards, the word POTS is also in the dictionary.", true, {"click"}},
        {"stac", "The word STAC is NOT in the dictionary.", false, {"click", "baddink"}},
        {"?", "Please type a word.", false, {"click", "badoboe"}},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.typed);
        lookUp(check.typed);
        EXPECT_TRUE(showsText("(no definitions)"));
        EXPECT_TRUE(showsText(check.verdict));
        EXPECT_EQ(showsText("backwards"), check.namesReverse);
        EXPECT_EQ(sounds(), check.sounds);
    }
    EXPECT_THAT(server.targets(), ElementsAre("/define?word="));

    press("closeBtn");
    wait(350);
    // A new opening tries the server again, whatever the last one found.
    open("CATS");
    waitForText("a definition");
}

TEST_F(DictionaryDialogTest, ReturnOnlyPutsTheKeyboardAwayAndALateAnswerIsDropped) {
    server.on("/define", {.body = "too late", .held = true});
    wait(500);
    // Taken before the dialogue exists and compared at the end, so anything the dialogue or its
    // request left behind shows up.
    const LiveCounts before = platform.liveCounts();
    open("CATS");
    // The request must have reached the server before the dialogue closes, or there would be no
    // late answer to drop.
    waitUntil([this] { return !server.requests().empty(); }, "the request");
    EXPECT_TRUE(showsText("Just a second please."));

    sounds();
    tap(peek().fields.at(0).box.centre());
    platform.typeText("x");
    platform.pressKey(Key::Backspace);
    platform.pressKey(Key::Return);
    // In order: the field takes the keyboard, a letter is typed, a letter is deleted, then Return
    // clicks and puts the keyboard away.
    EXPECT_THAT(sounds(), ElementsAre("snaplock", "tick_light", "tock", "click", "snaplock"));
    EXPECT_EQ(platform.keyboardFocus(), nullptr);

    press("closeBtn");
    server.release();
    wait(1000);
    EXPECT_THAT(peek().texts, IsEmpty());
    // Still the request from opening, so Return did not look the word up.
    EXPECT_EQ(server.requests().size(), 1U);
    EXPECT_EQ(platform.liveCounts(), before);
}

}  // namespace
}  // namespace glyphspin::test
