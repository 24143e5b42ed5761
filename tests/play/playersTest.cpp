/*
 * Plays the identity dialog, opened from the landing screen or from a paused game, where names,
 * avatars and the player to move are chosen. The helpers open it, retype a name and swipe an
 * avatar card, and the tests then check the screen, the preferences or a second game on the same
 * folder. The name fields come in later than the dialog's buttons, so a test must wait for them
 * before typing.
 */
#include <gmock/gmock.h>

#include "play/bigBoardGame.h"
#include "play/frontDoor.h"
#include "state/avatars.h"
#include "state/constants/chooseid.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void pressAndWaitForFields(Harness& game, std::string_view id) {
    game.waitForButton(id);
    game.press(id);
    game.waitUntil([&] { return !game.peek().fields.empty(); }, "the name fields");
}

void openFromLanding(Harness& game) {
    game.waitForButton("identbar");
    game.press("identbar");
    pressAndWaitForFields(game, "changeIdentityBtn");
}

std::vector<std::string> names(Harness& game) {
    std::vector<std::string> texts;
    for (const auto& field : game.peek().fields) texts.push_back(field.text);
    return texts;
}

void retype(Harness& game, std::size_t field, std::string_view text) {
    game.tap(game.peek().fields.at(field).box.centre());
    // The caret goes to the end because Backspace removes what stands before it. The tap must have
    // given the field the focus, since the loop runs until the field is empty.
    game.platform.pressKey(Key::End);
    while (!names(game).at(field).empty()) game.platform.pressKey(Key::Backspace);
    game.platform.typeText(text);
}

void swipeAvatars(Harness& game, std::size_t card, float dx) {
    using namespace constants::chooseid;
    // The card positions are relative to the carousel, so they are moved by its origin before the
    // drag.
    const Point middle = carouselpoint.moved(cardpoints.at(card)).centre();
    game.drag(middle, middle + Point{dx, 0});
}

TEST(Players, NamesAvatarsAndChoicesAreKeptOverARestart) {
    const TempFolder documents;
    {
        FrontDoor game({.documents = documents.path()});
        openFromLanding(game);
        game.press("p3");
        game.press("firsttime");
        // A swipe of 100 to the left brings the first player to avatar 2, which is checked after
        // the restart.
        swipeAvatars(game, 0, -100);
        // Three cases of tidying: outer spaces go and | becomes /, a blank name turns into "Player
        // #2", and the last is cut after 19 characters, which drops the é and the x.
        retype(game, 0, "  A|b, c:d=e ");
        retype(game, 1, "   ");
        retype(game, 2, "Nineteen characterséx");
        game.press("homeBtn");
        // The new name shows on the landing screen while the dialog is still closing and the
        // button below is still off.
        EXPECT_TRUE(game.showsText("A/b, c:d=e"));
        EXPECT_FALSE(game.canPress("changeIdentityBtn"));
        game.wait(350);
        EXPECT_TRUE(game.canPress("changeIdentityBtn"));
        EXPECT_THAT(game.dialogs(), IsEmpty());
    }
    // The first game has been destroyed by now, so everything checked here comes from the folder.
    // The new screen size must make no difference.
    FrontDoor game({.size = tallScreen, .documents = documents.path()});
    openFromLanding(game);
    EXPECT_THAT(names(game), ElementsAre("A/b, c:d=e", "Player #2", "Nineteen characters"));
    EXPECT_EQ(game.button("p3").state, true);
    // The switch is the inverse of the preference: off means the instructions count as seen.
    EXPECT_EQ(game.button("firsttime").state, false);
    EXPECT_TRUE(game.preferences().getPref(pref::seenFTInstructs));
    EXPECT_EQ(game.preferences().getPref(pref::playerIcon(PlayerId::P1)), 2);
}

TEST(Players, ReturnStoresATidyNameAndMovesOnWithTheDialogRaised) {
    FrontDoor game;
    openFromLanding(game);
    // The button p3 moves with the dialog, so its y stands for the dialog's height. Smaller means
    // higher.
    const auto height = [&] { return game.button("p3").box.y; };
    const float rest = height();

    retype(game, 0, " Nineteen characters and more");
    game.platform.pressKey(Key::Return);
    // Return stores the name at once, trimmed first and then cut to 19 characters. Each Return
    // raises the dialog further for the next field, and the third lowers it and gives up the
    // keyboard.
    EXPECT_EQ(game.preferences().getPref(pref::playerName(PlayerId::P1)), "Nineteen characters");
    const float second = height();
    game.platform.pressKey(Key::Return);
    EXPECT_LT(second, rest);
    EXPECT_LT(height(), second);
    game.platform.pressKey(Key::Return);
    EXPECT_EQ(height(), rest);
    EXPECT_EQ(game.platform.keyboardFocus(), nullptr);

    retype(game, 2, "Cy");
    // A tap below the field ends typing too and brings the dialog down.
    game.tap({160, game.peek().fields[2].box.bottom() + 30});
    EXPECT_EQ(height(), rest);
}

TEST(Players, TheExitWaitsForTheDialogButNotForAGlide) {
    FrontDoor game({.size = tallScreen});
    game.press("identbar");
    game.waitForButton("changeIdentityBtn");
    game.press("changeIdentityBtn");
    // Waits for Home and not for the fields, so that the tap falls before the dialog is complete.
    game.waitUntil([&] { return game.canPress("homeBtn"); }, "Home");
    const Point home = game.button("homeBtn").box.topLeft() + Point{1, 1};
    ASSERT_THAT(names(game), IsEmpty());
    game.down(home);
    game.up(home);
    // Two clicks belong to the buttons that led here and the third to Home. The tap was heard, yet
    // the dialog must stay.
    ASSERT_THAT(game.sounds(), testing::Contains("click").Times(3));
    game.wait(500);
    EXPECT_THAT(game.dialogs(), ElementsAre("idscreen"));

    swipeAvatars(game, 2, -55);
    // The card is still gliding when Home is pressed, and the avatar it was heading for must be
    // the one kept.
    game.press("homeBtn");
    game.wait(350);
    EXPECT_TRUE(game.showsPicture(avatarPicture(PlayerId::P3, 4)));
}

TEST(Players, AGameChangesHandsWhenTheDialogClosesAndIsResumedByItsNewPlayer) {
    const TempFolder documents;
    {
        BigBoardGame game({.documents = documents.path()});
        game.enter(GameMode::Challenge);
        game.waitForBoard();
        game.play(game.puzzle.across[0].squares);
        game.press("pauseBtn");
        pressAndWaitForFields(game, "identityBtn");
        game.press("p2");
        swipeAvatars(game, 1, 200);
        // Choosing p2 does not pass the turn while the dialog is open. That happens on closing.
        EXPECT_EQ(game.onTurn(), PlayerId::P1);
        game.press("closeBtn");
        game.pressAndPlay("resumeBtn");
        EXPECT_TRUE(game.showsText("Bob"));
        EXPECT_TRUE(game.showsPicture(avatarPicture(PlayerId::P2, 12)));
        game.play(game.puzzle.across[1].squares);
    }
    BigBoardGame game({.documents = documents.path()});
    game.enter(GameMode::Challenge);
    game.waitForButton("resumeBtn");
    EXPECT_EQ(game.onTurn(), PlayerId::P2);
    // Counts the words of both players, one placed before the change of hands and one after it.
    EXPECT_TRUE(game.showsText("The 2 words that you had placed"));
}

}  // namespace
}  // namespace glyphspin::test
