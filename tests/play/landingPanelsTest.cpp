/*
 * Plays the panels opened from the landing screen or a paused game: high scores, the board game
 * and rating offers, and the links that lead out of the app. The tests drive the game by presses
 * and waits, then check what is shown, heard, opened or pressable. The high score tests write
 * through a HighScoreMgr of their own on the game's documents folder, so the scores must be stored
 * before the panel opens. The link tests start from FifthLaunch and go through an alert before an
 * address is opened.
 */
#include <gmock/gmock.h>

#include "dialogs/outsideLink.h"
#include "frontend/landingscreen.h"
#include "play/bigBoardGame.h"
#include "play/frontDoor.h"
#include "state/highScoreMgr.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// On the fifth launch, when the author bar offers the board game.
struct FifthLaunch : FrontDoor {
    // The count is set before goHome(), so that the landing screen reached by it already finds 5.
    explicit FifthLaunch(const Launch& launch = {}) : FrontDoor(launch) {
        preferences().setPref(pref::numberTimesOpened, 5);
        goHome();
    }

    // The wait lets the panel finish sliding. It serves for closing as well, with "closeBtn" as
    // the id.
    void open(std::string_view bar) {
        press(bar);
        wait(350);
    }

    // Button 1 of the alert agrees to leave and button 2 refuses. Reading sounds() first drops the
    // click of the press, so the returned look holds just what the answer caused.
    drive::Look answer(std::string_view id, int alertButton) {
        press(id);
        sounds();
        EXPECT_TRUE(platform.alerts().choose(alertButton));
        runFrame();
        return look();
    }
};

TEST(HighScores, AreShownAndClearedForGood) {
    FrontDoor game;
    HighScoreMgr scores(game.platform.documents);
    // Six scores go in but the panel has room for five: 2,000 is the lowest one shown and 1,000
    // drops out.
    for (int points = 1000; points <= 6000; points += 1000)
        scores.newHighScoreFinderGame(points, {2025, 3, 1}, "Ann");
    // The 75 seconds must come out as 1:15 in the panel.
    scores.newHighScoreFrenzyGame(75, {2025, 3, 2}, "Bob");

    game.press("hiscoresbar");
    EXPECT_FALSE(game.canPress("closeBtn"));
    game.waitForButton("closeBtn");
    for (const char* text : {"6,000", "2,000", "1:15", "No Glyphspin Challenge scores", "VERSION: 1.02"}) {
        EXPECT_TRUE(game.showsText(text)) << text;
    }
    EXPECT_FALSE(game.showsText("1,000"));

    game.press("clearscoresBtn");
    EXPECT_FALSE(game.showsText("6,000"));
    EXPECT_TRUE(game.showsText("No Glyphspin Frenzy times"));
    // A second manager reads the folder afresh, which proves that clearing reached the stored
    // scores and not just the panel.
    EXPECT_THAT(HighScoreMgr(game.platform.documents).best(GameMode::Finder, 5), IsEmpty());

    game.press("closeBtn");
    // The bars stay off until the panel has slid away.
    EXPECT_FALSE(game.canPress("solbar"));
    game.wait(350);
    EXPECT_TRUE(game.canPress("solbar"));
}

TEST(HighScores, OpenOverAPausedGameWhichThenGoesOn) {
    BigBoardGame game({.size = tallScreen});
    HighScoreMgr(game.platform.documents).newHighScoreChallengeGame(9000, {2025, 3, 1}, "Cy", 8000);
    game.enter(GameMode::Challenge);
    game.waitForBoard();
    for (const char* id : {"pauseBtn", "hiscoresBtn"}) game.press(id);
    game.waitForButton("clearscoresBtn");
    EXPECT_TRUE(game.showsText("You Won"));
    game.press("closeBtn");
    game.pressAndPlay("resumeBtn");
    EXPECT_THAT(game.dialogs(), IsEmpty());
}

TEST(BoardGamePanel, OpensItsLinksAfterAsking) {
    for (const Size size : {normalScreen, tallScreen}) {
        FifthLaunch game({.size = size});
        game.open("qvmbar");
        EXPECT_THAT(game.dialogs(), ElementsAre("boardgamescreen"));
        // Refusing must leave the panel open, since the same button is pressed again next.
        EXPECT_THAT(game.answer("glywebBtn", 2).opened, IsEmpty());
        const drive::Look site = game.answer("glywebBtn", 1);
        EXPECT_THAT(site.opened, ElementsAre(game.app().Constants.glyphspinurl));
        EXPECT_THAT(site.sounds, ElementsAre("swish1"));
        EXPECT_THAT(game.answer("facebookBtn", 1).opened, ElementsAre(game.app().Constants.facebookurl));
    }
}

TEST(OutsideLinks, EachSaysSoWhenNoBrowserShowsItsPage) {
    // The openers capture nothing, because the table below holds them as plain function pointers.
    const auto boardGamePanel = [](FifthLaunch& game) { game.open("qvmbar"); };
    const auto rateGamePanel = [](FifthLaunch& game) {
        dynamic_cast<LandingScreen&>(*game.platform.scenes().current()).showRateGameScreen();
        game.wait(350);
    };
    // Each case names its address by pointer to member, so the loop can read the value from the
    // game it has just built.
    const std::tuple<void (*)(FifthLaunch&), const char*, std::string Settings::*> cases[] = {
        {boardGamePanel, "glywebBtn", &Settings::glyphspinurl},
        {boardGamePanel, "facebookBtn", &Settings::facebookurl},
        {rateGamePanel, "rategameBtn", &Settings::rategameURL},
    };
    for (const auto& [openPanel, id, address] : cases) {
        FifthLaunch game;
        game.backend.removeBrowser();
        openPanel(game);
        const std::string& url = game.app().Constants.*address;
        // The attempt is recorded even without a browser. The alert that follows must carry the
        // address, and the panel must answer again afterwards.
        EXPECT_THAT(game.answer(id, 1).opened, ElementsAre(url));
        EXPECT_THAT(game.dismissAlert(notOpenedTitle), HasSubstr(url));
        EXPECT_TRUE(game.canPress(id));
    }
}

TEST(RateGameDialog, OpensTheStoreAndWhenHiddenGivesTheAuthorHisBarBack) {
    for (const bool hide : {false, true}) {
        FifthLaunch game;
        dynamic_cast<LandingScreen&>(*game.platform.scenes().current()).showRateGameScreen();
        game.wait(350);
        EXPECT_THAT(game.answer("rategameBtn", 1).opened, ElementsAre(game.app().Constants.rategameURL));
        if (hide) game.press("radio_hiderate");
        EXPECT_EQ(game.preferences().getPref(pref::hideRateGameDialogue), hide);
        game.open("closeBtn");
        // Hiding the offer takes effect within the same visit: the author's picture returns and
        // qvmbar leads to qvmscreen. Without it the board game keeps the bar.
        EXPECT_EQ(game.showsPicture("author_bar"), hide);
        game.open("qvmbar");
        EXPECT_THAT(game.dialogs(), ElementsAre(hide ? "qvmscreen" : "boardgamescreen"));
    }
}

}  // namespace
}  // namespace glyphspin::test
