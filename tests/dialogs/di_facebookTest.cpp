/*
 * Drives the Facebook dialog against a loopback server, so that the tests can read back the
 * request it sent: method, authorization, message and picture. Posting is both the game around the
 * dialog and its listener, so the dialog gets its picture from it and tells it when the panel's
 * buttons may work again. An answer for /me/photos has to be set before postBtn is pressed. The
 * upload runs on while the game does, so the tests wait for a text or a request before they look
 * at the result.
 */
#include <gmock/gmock.h>

#include "dialogs/di_facebook.h"
#include "platform/shapes.h"
#include "state/app.h"
#include "support/harness.h"
#include "support/loopbackServer.h"

namespace glyphspin::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* graphicFile = "facebookgraphic.jpg";
constexpr const char* token = "very-secret";

/// A game screen with a plain picture to post, and a server to take it.
struct Posting : AppHarness, FacebookDialog::Listener {
    // The base and the members are built before this body runs, so the server already has its
    // address here.
    explicit Posting(Size screenSize = normalScreen) : AppHarness({.size = screenSize}) {
        app().Constants.facebookAppID = "1234";
        app().Constants.facebookbaseurl = server.address("/");
    }

    // Without a size there is no picture, which is how a test plays a game that made no word.
    std::optional<PostedPicture> buildGraphicForFacebook() override {
        if (!pictureSize) return std::nullopt;
        auto group = std::make_unique<Group>(platform);
        group->add<Rect>(Box::around({}, *pictureSize), Color{200, 0, 0});
        // The reference has to be taken before the move in the return, which leaves group empty.
        picture = *group;
        return PostedPicture{std::move(group), "WEAVERS"};
    }

    void toggleGameOverDialogueButtons(bool on) override { panelButtonsOn = on; }

    void open(Millis time = 1000) {
        host.open<FacebookDialog>(app(), *this);
        wait(time);
    }

    std::string savedFile() { return platform.documents.read(graphicFile).text.value_or(""); }

    ScopedVariable signedIn{SocialNetwork::tokenVariable, token};
    LoopbackServer server;
    DialogHost host{screen()};
    std::optional<Size> pictureSize = Size{400, 200};
    Ref<Group> picture;
    // Starts false, so a true can only have come from the dialog.
    bool panelButtonsOn = false;
};

TEST(FacebookDialogTest, SendsTheCommentAndThePictureAndReportsSuccessOnlyAfterTheUpload) {
    Posting game;
    // The reply is held back until release(), which lets the test see the logged-in text while the
    // upload is still unanswered.
    game.server.on("/me/photos", {.body = "{}", .held = true});
    game.open();
    game.tap(game.peek().fields.at(0).box.centre());
    // End moves the cursor behind the suggested comment, so the typed text is added to it rather
    // than put somewhere inside.
    game.platform.pressKey(Key::End);
    game.platform.typeText("\nÇa va  ");
    game.tap({160, 380});
    EXPECT_EQ(game.platform.keyboardFocus(), nullptr) << "a touch on the background puts the keyboard away";

    game.press("postBtn");
    game.waitUntil([&] { return !game.server.requests().empty(); }, "the upload");
    EXPECT_TRUE(game.showsText("FACEBOOK PHASE: You have been logged in."));
    EXPECT_FALSE(game.showsText("POSTED"));
    game.server.release();
    game.waitForText("THIS GLYPHSPIN GRAPHIC HAS BEEN POSTED.");

    auto request = game.server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.authorization, std::string("Bearer ") + token);
    // The two spaces typed at the end are gone, while the line break and the Ç arrive unchanged.
    EXPECT_EQ(request.form["message"].value, "I just won this game with the word \"WEAVERS\". . . .\nÇa va");
    EXPECT_EQ(request.form["source"].fileName, graphicFile);
    EXPECT_EQ(request.form["source"].value, game.savedFile());
    // The picture is built 400 wide and saved at two pixels a unit, which gives 800. Fitted into
    // the dialog it would be 280 wide, or 560 pixels.
    EXPECT_EQ(game.platform.graphics().decode(game.savedFile()).width, 800) << "as built, not as fitted";
}

TEST(FacebookDialogTest, SignInNeedsBothTheApplicationIdAndTheToken) {
    for (const bool withId : {false, true}) {
        Posting game;
        // Each pass takes away one of the two: the first clears the application id and keeps the
        // token, the second keeps the id and blanks the token. This variable overrides the one in
        // Posting and, declared later, is undone first.
        const ScopedVariable variable(SocialNetwork::tokenVariable, withId ? "" : token);
        if (!withId) game.app().Constants.facebookAppID.clear();
        game.open();
        game.press("postBtn");
        game.wait(500);
        EXPECT_TRUE(game.showsText("Sorry. Your log in to Facebook failed."));
        EXPECT_THAT(game.server.targets(), IsEmpty());
    }
}

TEST(FacebookDialogTest, ARefusalIsLoggedWithoutTheTokenAndPostingMayBeTriedAgain) {
    Posting game;
    // The refusal repeats the token, so the log would show it if the reply were written out as it
    // came.
    game.server.on("/me/photos", {.body = std::string("bad token ") + token, .status = 400});
    game.open();
    testing::internal::CaptureStderr();
    game.press("postBtn");
    game.waitForText("This Post failed.");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::AllOf(HasSubstr("Post Failed Response"), HasSubstr("bad token")));
    EXPECT_THAT(log, testing::Not(HasSubstr(token)));

    game.server.on("/me/photos", {"{}"});
    game.press("postBtn");
    game.waitForText("HAS BEEN POSTED");
}

TEST(FacebookDialogTest, AnEarlyPostNeverSendsAnEarlierGamesPicture) {
    Posting game;
    ASSERT_TRUE(game.platform.documents.replace(graphicFile, "stale"));
    game.server.on("/me/photos", {"{}"});
    // The press comes after 100 ms instead of the usual second, while the file of an earlier game
    // is still lying there.
    game.open(100);
    game.press("postBtn");
    game.waitForText("HAS BEEN POSTED");
    auto request = game.server.requests().at(0);
    // The planted text is no picture, so one that decodes must have been built for this post.
    EXPECT_FALSE(game.platform.graphics().decode(request.form["source"].value).empty());
    EXPECT_THAT(request.form["message"].value, HasSubstr("WEAVERS"));
}

TEST(FacebookDialogTest, EachModeHasItsCommentAndAGameWithoutAWordSaysSo) {
    const std::pair<GameMode, std::string> comments[] = {
        {GameMode::Finder, "Do you see the 7 letter weaving word"},
        {GameMode::Frenzy, "I discovered the word \"WEAVERS\""},
        {GameMode::Challenge, "one of my best words (\"WEAVERS\")"},
    };
    Posting game;
    for (const auto& [mode, comment] : comments) {
        game.app().GBL.gamemode = mode;
        // Cleared for each mode, because the cancel of the pass before has set it.
        game.panelButtonsOn = false;
        game.open();
        EXPECT_THAT(game.peek().fields.at(0).text, HasSubstr(comment));
        game.press("cancelBtn");
        EXPECT_TRUE(game.panelButtonsOn);
        // Lets the cancelled dialog leave before the next one opens, as fields.at(0) must belong
        // to the new one.
        game.wait(350);
    }
    game.app().GBL.gamemode = GameMode::Mps3;
    game.pictureSize.reset();
    game.open();
    EXPECT_TRUE(game.showsText("ERROR - NO IMAGE - NO WORD MADE"));
    EXPECT_THAT(game.peek().fields.at(0).text, HasSubstr("won this game with the word \"ERROR\""));
}

TEST(FacebookDialogTest, OnlyALowDensityScreenEnlargesThePicture) {
    const struct {
        // The picture has to fit into 280 by 140. On the normal screen 200 by 100 stays as it is,
        // while the small screen enlarges it 1.4 times to 280 by 140. A picture of 560 by 140 is
        // halved to 280 by 70 by its width, and one of 200 by 280 to 100 by 140 by its height.
        Size screen, built, shown;
    } cases[] = {{normalScreen, {200, 100}, {200, 100}},
                 {smallScreen, {200, 100}, {280, 140}},
                 {normalScreen, {560, 140}, {280, 70}},
                 {tallScreen, {200, 280}, {100, 140}}};
    for (const auto& [screen, built, shown] : cases) {
        Posting game(screen);
        game.pictureSize = built;
        game.open();
        // A picture shown at its own size is centred at y 284, a scaled one at 282.
        EXPECT_EQ(game.picture->stageBounds(), Box::around({160, shown == built ? 284.0F : 282.0F}, shown));
        EXPECT_TRUE(game.picture->parent()->showing());
    }
}

}  // namespace
}  // namespace glyphspin::test
