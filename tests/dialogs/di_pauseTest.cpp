/*
 * Presses the buttons of the pause dialog and of the panels it opens, and compares what the
 * listener heard, which dialogs are on the screen and which buttons still work. The pause dialog
 * either leaves with a result or stays under a sub panel, switched off until that panel is closed.
 * Links on the credits panel go through an alert first, whose answer decides whether the address
 * is opened.
 */
#include "dialogs/opener.h"
#include "dialogs/outsideLink.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct Paused : Opener {
    // The base is complete when this body runs, so it can serve as listener. The host goes along
    // as well, and the sub panels appear in the same dialogs() list.
    explicit Paused(GameMode mode) { open<PauseDialog>(host, *this, mode); }
};

TEST(PauseDialog, EachExitTellsItsKindOfScreenAtOnce) {
    const std::tuple<GameMode, const char*, const char*, bool> cases[] = {
        {GameMode::Finder, "resumeBtn", "resume", true},
        {GameMode::Challenge, "newpuzzleBtn", "new puzzle", true},
        {GameMode::Mps3, "newpuzzleBtn", "new game", true},
        {GameMode::Mp2, "homeBtn", "home", false},
    };
    for (const auto& [mode, id, result, fadesOut] : cases) {
        Paused game(mode);
        // Exactly one of the two buttons can be pressed: credits in a board game, high scores in
        // the other modes.
        EXPECT_EQ(game.canPress("creditsBtn"), isBoardGame(mode));
        EXPECT_NE(game.canPress("hiscoresBtn"), isBoardGame(mode));
        game.press(id);
        // Checked before the wait, because the listener must hear the result at the press and not
        // after the fade.
        EXPECT_THAT(game.heard, ElementsAre(result));
        game.wait(350);
        EXPECT_EQ(game.dialogs().empty(), fadesOut) << id;
    }
}

TEST(PauseDialog, TheSoundSwitchIsHeardOnlyWhileSoundIsOn) {
    Paused game(GameMode::Frenzy);
    // Sound starts switched on, so the first press turns it off and the second on again. The rows
    // depend on that order.
    for (const auto& [on, sound] : {std::pair{false, "click"}, {true, "twinkle"}}) {
        game.press("soundBtn");
        EXPECT_EQ(game.button("soundBtn").state, on);
        EXPECT_EQ(game.app().prefObject.getPref(pref::soundEnabled), on);
        EXPECT_THAT(game.sounds(), ElementsAre(sound));
    }
}

TEST(PauseDialog, IsOffUnderASubPanelUntilThatHandsItBack) {
    const std::tuple<GameMode, const char*, const char*, bool> cases[] = {
        {GameMode::Wsf, "hiscoresBtn", "hiscores", true},
        {GameMode::Mp3, "creditsBtn", "credits", true},
        {GameMode::Mp3, "identityBtn", "idscreen", false},
    };
    for (const auto& [mode, id, kind, backAtOnce] : cases) {
        Paused game(mode);
        game.press(id);
        EXPECT_THAT(game.dialogs(), ElementsAre("pause", kind));
        EXPECT_FALSE(game.canPress("resumeBtn") || game.canPress("soundBtn"));
        // The sub panel needs its close button and then time to settle before it can be closed.
        game.waitForButton("closeBtn");
        game.wait(350);
        game.press("closeBtn");
        // High scores and credits give the buttons back at the press, the identity screen only
        // once it has gone.
        EXPECT_EQ(game.canPress("resumeBtn"), backAtOnce) << kind;
        game.wait(350);
        EXPECT_TRUE(game.canPress("resumeBtn"));
        EXPECT_THAT(game.dialogs(), ElementsAre("pause"));
    }
}

TEST(CreditsDialog, OpensALinkOnlyAfterOKAndIsOffMeanwhile) {
    Paused game(GameMode::Mp2);
    // The path and the query show that the alert's title is just the host, while the whole address
    // is opened.
    game.app().Constants.glyphspinurl = "https://words.example/news?a=b";
    game.press("creditsBtn");
    game.wait(350);
    // Answer 1 opens the link, answer 2 leaves it.
    const std::tuple<const char*, const char*, int, Words> cases[] = {
        {"glywebBtn", "words.example", 2, {}},
        {"glywebBtn", "words.example", 1, {"https://words.example/news?a=b"}},
        {"facebookBtn", "Glyphspin on Facebook", 1, {game.app().Constants.facebookurl}},
    };
    for (const auto& [id, title, answer, opened] : cases) {
        game.press(id);
        EXPECT_EQ(game.peek().alert.value().title, title);
        EXPECT_THAT(game.activeButtons(), IsEmpty());
        game.platform.alerts().choose(answer);
        game.runFrame();
        // Holds what was opened since the last look, so the third row expects one address and not
        // two.
        EXPECT_EQ(game.look().opened, opened);
        EXPECT_THAT(game.activeButtons(), UnorderedElementsAre("closeBtn", "facebookBtn", "glywebBtn"));
    }
}

TEST(CreditsDialog, SaysSoWhenNoBrowserShowsALinkAndThenTakesTouchesAgain) {
    Paused game(GameMode::Mp2);
    game.backend.removeBrowser();
    game.press("creditsBtn");
    game.wait(350);
    for (const auto& [id, url] : {std::pair{"glywebBtn", game.app().Constants.glyphspinurl},
                                  std::pair{"facebookBtn", game.app().Constants.facebookurl}}) {
        game.press(id);
        game.platform.alerts().choose(1);
        EXPECT_THAT(game.dismissAlert(notOpenedTitle), HasSubstr(url));
        // The address is still handed over for opening; it is the failure of that which brings up
        // the second alert.
        EXPECT_THAT(game.look().opened, ElementsAre(url));
        EXPECT_THAT(game.activeButtons(), UnorderedElementsAre("closeBtn", "facebookBtn", "glywebBtn"));
    }
}

}  // namespace
}  // namespace glyphspin::test
