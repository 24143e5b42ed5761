/*
 * Plays a Challenge against a local server, to check the dictionary lookup and the posting of a
 * finished game when replies succeed, fail or come too late. The fixture deals the board, and each
 * test sets the server's reply before pressing the button that asks for it. A held reply waits for
 * release(), so a test can close the panel or leave the scene while the request is still open.
 */
#include <gmock/gmock.h>

#include "platform/web/socialNetwork.h"
#include "play/bigBoardGame.h"
#include "support/loopbackServer.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A Challenge that has just been dealt, with a server for its dictionary and its posts.
class OnlineTest : public testing::Test {
protected:
    // The dictionary address is left as shipped, because the first test starts with a lookup that
    // cannot get through.
    OnlineTest() {
        game.app().Constants.facebookAppID = "1234";
        game.app().Constants.facebookbaseurl = server.address("/");
        game.enter(GameMode::Challenge);
        game.waitForBoard();
    }

    void choose(std::string_view button) {
        game.waitForButton(button);
        game.press(button);
        game.wait(400);
    }

    // The count runs over the whole test, not since the last call, and must match exactly.
    void waitForRequests(std::size_t count) {
        game.waitUntil([&] { return server.requests().size() == count; }, "the request");
    }

    // The order of these members matters: the token is set and the server is up before the game is
    // built, and the game is destroyed before either goes.
    const ScopedVariable token{SocialNetwork::tokenVariable, "token"};
    LoopbackServer server;
    BigBoardGame game;
};

TEST_F(OnlineTest, TheTracedWordIsLookedUpAndPlayGoesOnWhateverTheNetworkDoes) {
    const PlacedWord& word = game.puzzle.across[0];
    game.traceAnywhere(word.squares);

    // The shipped address, which a test cannot reach.
    choose("dictionaryBtn");
    EXPECT_FALSE(game.canPress("enterBtn"));
    choose("lookupBtn");
    // Without a reply the panel falls back to this sentence.
    EXPECT_TRUE(game.showsText("The word " + word.word + " is in the dictionary."));
    choose("closeBtn");

    game.app().Constants.dictionarybaseurl = server.address("/define?");
    server.on("/define", {"<pre>what it means</pre>"});
    choose("dictionaryBtn");
    game.waitForText("what it means");
    EXPECT_THAT(server.targets(), ElementsAre("/define?" + word.word));

    // The panel is closed while this reply is held, so the late text must neither show nor bring
    // the panel back.
    server.on("/define", {.body = "too late", .held = true});
    choose("lookupBtn");
    waitForRequests(2);
    choose("closeBtn");
    server.release();
    game.wait(500);
    EXPECT_THAT(game.dialogs(), IsEmpty());
    EXPECT_FALSE(game.showsText("too late"));

    // The word traced at the start is still there to be entered after all the lookups.
    choose("enterBtn");
    EXPECT_EQ(game.square(word.squares[0]).owner, "p1");
}

TEST_F(OnlineTest, AFinishedGameIsPostedAndItsEndPanelComesBack) {
    // The braces copy both lists, so play cannot disturb the loop. Placing every word ends the
    // game.
    for (const auto& words : {game.puzzle.across, game.puzzle.down}) {
        for (const PlacedWord& word : words) game.play(word.squares);
    }
    choose("postfacebookBtnt");
    game.wait(600);
    EXPECT_THAT(game.dialogs(), ElementsAre("gameend", "facebook"));
    EXPECT_FALSE(game.canPress("homeBtn"));

    // The failure leaves the dialog open, so the same button can try again.
    server.on("/me/photos", {.status = 500});
    choose("postBtn");
    game.waitForText("This Post failed.");
    server.on("/me/photos", {"{}"});
    choose("postBtn");
    game.waitForText("HAS BEEN POSTED");
    auto form = server.requests().back().form;
    EXPECT_THAT(form["message"].value, HasSubstr(game.app().GBL.lastWordMade));
    // The picture sent must match the stored file byte for byte and also decode as an image.
    EXPECT_EQ(form["source"].value, game.platform.documents.read("facebookgraphic.jpg").text);
    EXPECT_FALSE(game.platform.graphics().decode(form["source"].value).empty());

    // The third request is still open when the player goes home, and its reply must not show on
    // the landing screen.
    server.on("/me/photos", {.body = "{}", .held = true});
    choose("postBtn");
    waitForRequests(3);
    choose("cancelBtn");
    choose("homeBtn");
    server.release();
    game.waitForScene("landingscreen");
    game.wait(500);
    EXPECT_FALSE(game.showsText("POSTED"));
}

}  // namespace
}  // namespace glyphspin::test
