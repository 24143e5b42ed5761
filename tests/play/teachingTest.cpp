/*
 * Walks through the first-time instructions and the help dialog as a player would, by choosing a
 * game, swiping pages and pressing buttons. Progress is judged from the names of the visible
 * pictures and from the sounds: a swipe gives "tick_light", and "tock" follows when another page
 * arrives. Because sounds are collected between calls, helpers empty the list before the action
 * they measure. The preferences decide whether instructions come up, so they are set before a game
 * is chosen.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "play/frontDoor.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// A negative distance moves the finger to the left, which brings the next page.
constexpr float forwards = -150;
constexpr float back = 150;

/// What follows `start` in the names of the visible pictures that contain it, back to front.
Names picturesAfter(Game& game, std::string_view start) {
    Names endings;
    for (const std::string& name : game.peek().pictures) {
        // Just the part after the match is kept: with "ft_instruct_" as the start,
        // "ft_instruct_bkg.jpg" gives "bkg.jpg".
        if (const auto at = name.find(start); at != std::string::npos)
            endings.push_back(name.substr(at + start.size()));
    }
    return endings;
}

/// Returns the sounds that it made.
Names swipe(Game& game, float distance, float y = 370) {
    game.sounds();
    // The path is centred on x = 160, so forwards runs from 235 to 85. The wait after it lets the
    // slide finish, without which the arrival sound could be missed.
    game.drag({160 - distance / 2, y}, {160 + distance / 2, y});
    game.wait(400);
    return game.sounds();
}

Names overlays(Game& game) {
    Names names = picturesAfter(game, "ft_challenge_");
    // Takes out the names that begin with "b" or "txt" and leaves the overlays. An overlay such as
    // "tb_14.jpg" stays, since it begins with "tb".
    std::erase_if(names,
                  [](const std::string& name) { return name.starts_with("b") || name.starts_with("txt"); });
    return names;
}

void openChallengeInstructions(FrontDoor& game) {
    // With the general instructions marked as seen, the choice leads straight to those of the
    // Challenge.
    game.preferences().setPref(pref::seenFTInstructs, true);
    game.choose("challengeBtn");
    game.waitForScene(scene::di_firstchallenge);
}

void openHelp(FrontDoor& game) {
    game.waitForButton("helpBtn");
    game.press("helpBtn");
    game.wait(400);
}

void beginGame(FrontDoor& game, std::string_view gameButton) {
    // Has to come before the choice, or the instructions would open instead of the game.
    game.preferences().changeFirstInstructGlobal(false);
    game.choose(gameButton);
}

TEST(FirstTimeTest, AFirstChallengeEverLeadsThroughBothScenesAndLeavesNothingBehind) {
    for (const Size size : {normalScreen, tallScreen}) {
        FrontDoor game({.size = size});
        // Counted before anything is opened, so that the comparison after coming home shows
        // whether a scene left objects alive.
        const LiveCounts before = game.peek().live;
        game.choose("challengeBtn");
        game.waitForScene(scene::di_firsttime_play);
        game.press("okBtn");
        game.waitForScene(scene::di_firstchallenge);
        // Fourteen swipes lead from page 1 to page 15. The swipe after the loop finds no further
        // page and so makes no "tock".
        for (int page = 2; page <= 15; ++page)
            EXPECT_THAT(swipe(game, forwards), ElementsAre("tick_light", "tock"));
        EXPECT_EQ(overlays(game).back(), "tb_14.jpg");
        EXPECT_THAT(swipe(game, forwards), ElementsAre("tick_light"));
        game.press("okBtn");
        game.waitForScene(scene::gamescreenchallenge);

        game.goHome();
        EXPECT_EQ(game.peek().live, before);
        game.choose("challengeBtn");
        EXPECT_EQ(game.sceneName(), scene::transScreen);
    }
}

TEST(FirstTimeTest, OkLeadsStraightToTheGameThatWasChosen) {
    for (const auto& [button, screen] : {std::pair{"finderBtn", scene::gamescreenfinder},
                                         {"frenzyBtn", scene::gamescreenfrenzy},
                                         {"mps3Btn", scene::gamescreen}}) {
        FrontDoor game({.size = smallScreen});
        game.choose(button);
        game.waitForScene(scene::di_firsttime_play);
        game.press("okBtn");
        EXPECT_EQ(game.sceneName(), screen);
        // Playing another mode must not use up the Challenge's own instructions.
        EXPECT_FALSE(game.preferences().getPref(pref::seenFTChallengeInstructs));
    }
}

TEST(FirstTimeTest, TheAnimationTracesTwoWordsAndBeginsAgain) {
    FrontDoor game({.size = smallScreen});
    game.choose("finderBtn");
    game.sounds();
    // Each wait goes on from the one before, so the looks fall at 500, 4500, 7300, 7900, 16200 and
    // 16900. The sounds expected are those made since the last look: so many taps, then the word's
    // sound if there is one.
    const auto lookAfter = [&](Millis time, const Names& pictures, std::size_t taps,
                               std::string_view lastSound) {
        game.wait(time);
        EXPECT_THAT(picturesAfter(game, "ft_instruct_"), testing::UnorderedElementsAreArray(pictures));
        Names sounds(taps, "tick_light");
        if (!lastSound.empty()) sounds.emplace_back(lastSound);
        EXPECT_EQ(game.sounds(), sounds);
    };
    lookAfter(500, {"bkg.jpg", "txt_0001.png"}, 0, "");
    lookAfter(4000, {"bkg.jpg", "txt_0001.png", "anim_0005.png"}, 5, "");
    lookAfter(2800, {"bkg.jpg", "txt_0002.png", "anim_0006.png"}, 0, "wordmade_5");
    lookAfter(600, {"bkg.jpg", "txt_0003.png"}, 0, "");
    lookAfter(8300, {"bkg.jpg", "txt_0004.png", "anim_0014.png"}, 7, "wordmade_7");
    lookAfter(700, {"bkg.jpg", "txt_0001.png"}, 0, "");
}

TEST(FirstTimeTest, TheChallengeOverlaysFollowThePageBothWays) {
    FrontDoor game({.size = smallScreen});
    openChallengeInstructions(game);
    const Names byPage[] = {
        {}, {"lr_10.jpg", "tb_14.jpg"}, {"top_02.jpg"}, {"top_02.jpg", "top_03.jpg", "lr_03.jpg"}};
    int page = 1;
    // The page goes 2, 2, 3, 3, 3, 4, 3, 2, 2, 1, 2, so it stays within the four entries of
    // byPage. A turn of 0 must leave the overlays as they are.
    for (const int turn : {1, 0, 1, 0, 0, 1, -1, -1, 0, -1, 1}) {
        // A short swipe slides back. This one begins on the board, not on the page.
        swipe(game, turn == 0 ? -25 : forwards * turn, 200);
        page += turn;
        EXPECT_EQ(overlays(game), byPage[page - 1]) << "page " << page;
    }
}

TEST(FirstTimeTest, OkDuringASlideEndsItWithoutAnArrival) {
    FrontDoor game({.size = smallScreen});
    openChallengeInstructions(game);
    // No wait follows this drag, so the page is still sliding when OK is pressed.
    game.drag({250, 370}, {200, 370});
    game.press("okBtn");
    game.waitForScene(scene::gamescreenchallenge);
    EXPECT_THAT(game.sounds(), testing::Not(testing::Contains("tock")));
}

TEST(HelpTest, EachModeHasItsOwnPagesAndPlayGoesOnAfterThem) {
    const std::tuple<const char*, const char*, std::size_t> modes[] = {
        {"mp3Btn", "mp", 4},        {"challengeBtn", "chall", 7}, {"finderBtn", "finder", 4},
        {"frenzyBtn", "frenzy", 4}, {"ws_frenzyBtn", "wsf", 4},
    };
    for (const auto& [button, pages, numPages] : modes) {
        SCOPED_TRACE(button);
        FrontDoor game({.size = smallScreen});
        beginGame(game, button);
        // Opened twice, to show that closing the help leaves it ready to be opened again.
        for (int opening = 1; opening <= 2; ++opening) {
            openHelp(game);
            EXPECT_THAT(game.dialogs(), ElementsAre("help"));
            EXPECT_FALSE(game.canPress("pauseBtn"));
            EXPECT_TRUE(game.showsPicture(fmt::format("help_{}_0001", pages)));
            std::size_t page = 1;
            while (page < 10 && swipe(game, forwards).back() == "tock") ++page;
            EXPECT_EQ(page, numPages);

            game.press("closeBtn");
            // The game's buttons work again at once, before the dialog has finished leaving.
            EXPECT_TRUE(game.canPress("pauseBtn"));
            game.wait(400);
            EXPECT_THAT(game.dialogs(), IsEmpty());
        }
    }
}

TEST(HelpTest, ThePagesStillTurnAfterAFingerSlidesOffTheCloseButton) {
    FrontDoor game({.size = smallScreen});
    beginGame(game, "mp2Btn");
    openHelp(game);
    // The finger goes down on the button but comes up elsewhere, which must neither close the help
    // nor keep hold of later swipes.
    game.drag(game.button("closeBtn").box.centre(), {20, 300});
    EXPECT_THAT(swipe(game, forwards), ElementsAre("tick_light", "tock"));
    EXPECT_THAT(swipe(game, back), ElementsAre("tick_light", "tock"));
    EXPECT_THAT(game.dialogs(), ElementsAre("help"));
}

}  // namespace
}  // namespace glyphspin::test
