/*
 * Checks the screen shown between choosing a game and playing it: its lines of text, its logo and
 * how long it stays. Each test sets up the preferences, saves and play counts first, chooses a
 * game, and reads the visible labels before the screen moves on by itself. Times are counted in
 * frames, by running the game until the scene's name changes. The scene that leads back to the
 * landing screen is timed in the same way.
 */
#include <gmock/gmock.h>

#include "dialogs/outsideLink.h"
#include "play/frontDoor.h"

namespace glyphspin::test {
namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class TransScreenTest : public testing::Test {
protected:
    // The game member is declared last but is already built when this body runs, so its
    // preferences can be set here.
    TransScreenTest() { game.preferences().changeFirstInstructGlobal(false); }

    std::vector<std::string> lines() {
        std::vector<std::string> shown;
        for (const auto& label : game.peek().texts) {
            // Labels without text are left out, so the positions in the result count only lines
            // that the player can read.
            if (!label.text.empty()) shown.push_back(label.text);
        }
        return shown;
    }

    /// Visits the pre-game screen and comes home again.
    std::vector<std::string> linesFor(std::string_view gameButton) {
        game.choose(gameButton);
        const auto shown = lines();
        game.goHome();
        return shown;
    }

    int framesUntilItLeaves() {
        const std::string scene = game.sceneName();
        int frames = 0;
        // The cap makes a scene that never leaves return 1000 and fail the comparison instead of
        // hanging the test.
        for (; game.sceneName() == scene && frames < 1000; ++frames) game.runFrame();
        return frames;
    }

    void dealPuzzles(GameMode mode, int count) {
        ContentMgr& content = game.app().contentMgr;
        for (int i = 0; i < count; ++i) {
            // Recording a puzzle as played makes the following one due, so each round asks for the
            // next anew. After two rounds the third puzzle is up.
            content.recordPuzzlePlayed(mode, GameSubtype::Essential,
                                       content.returnNextPuzzleData(mode, GameSubtype::Essential).shortdate);
        }
    }

    FrontDoor game{{.size = smallScreen, .date = miniSeason}};
};

TEST_F(TransScreenTest, NamesEveryGameAndLeadsToItsScreen) {
    const std::array<const char*, 4> games[] = {
        {"finderBtn", "Glyphspin Finder", "ldg_finder_btn_down", "gamescreenfinder"},
        {"findercoll1Btn", "Finder - Special Collection", "finder_coll1_btn_down", "gamescreenfinder"},
        {"findermovieBtn", "Finder - At the Movies Collection", "finder_movie1_btn_down", "gamescreenfinder"},
        {"frenzyBtn", "Glyphspin Frenzy", "ldg_frenzy_btn_down", "gamescreenfrenzy"},
        {"frenzycoll1Btn", "Frenzy - Giant Collection", "frenzy_coll1_btn_down", "gamescreenfrenzy"},
        {"frenzymagic1Btn", "Frenzy - Magic Words Collection", "frenzy_magic1_btn_down", "gamescreenfrenzy"},
        {"ws_frenzyBtn", "Bonus - Word Skelby Frenzy", "ws_frenzy_btn_down", "gamescreenwsf"},
        {"challengeBtn", "Glyphspin Challenge", "chall_btn_down", "gamescreenchallenge"},
        {"challengecoll1Btn", "Challenge - Expert Collection", "chall_coll1_btn_down", "gamescreenchallenge"},
        {"mp2Btn", "Glyphspin Multi-Player", "mp2_btn_down", "gamescreen"},
        {"mp3Btn", "Glyphspin Multi-Player", "mp3_btn_down", "gamescreen"},
        {"mps2Btn", "Glyphspin Multi-Player Speed", "mps2_btn_down", "gamescreen"},
        {"mps3Btn", "Glyphspin Multi-Player Speed", "mps3_btn_down", "gamescreen"},
    };
    for (const auto& [button, title, logo, next] : games) {
        SCOPED_TRACE(button);
        game.choose(button);
        EXPECT_EQ(lines().at(0), title);
        EXPECT_TRUE(game.showsPicture(logo));
        // The count starts right after the choice, so nothing that runs frames may come between
        // the two.
        EXPECT_EQ(framesUntilItLeaves(), 90);
        EXPECT_EQ(game.sceneName(), next);
        game.goHome();
    }
}

TEST_F(TransScreenTest, TellsOfThePlayerTheirSavedGameAndTheNextPuzzle) {
    game.preferences().setPref(pref::defaultSolPlayer, PlayerId::P2);
    // Two puzzles are played, which is why the lines below say #3. The other collection keeps its
    // own count and still says #1.
    dealPuzzles(GameMode::Finder, 2);
    game.app().saveObject.saveFinderGame(
        GameSubtype::Essential,
        {.puzzle = {"glyfinder120102.xml", Directory::Resource}, .playerarray = {PlayerId::P2, "Player #2"}});
    EXPECT_THAT(linesFor("finderBtn"), ElementsAre("Glyphspin Finder", "Player #2", "YES", "Puzzle #3 of 40",
                                                   StartsWith("A fresh puzzle")));
    EXPECT_THAT(linesFor("findermovieBtn"), ElementsAre(_, "Player #2", "NO", "Puzzle #1 of 20", _));

    game.preferences().setPref(pref::defaultSolPlayer, PlayerId::P1);
    // The save belongs to the second player, so the first sees NO, while the puzzle number is the
    // same for both.
    EXPECT_THAT(linesFor("finderBtn"), ElementsAre(_, "Player #1", "NO", "Puzzle #3 of 40", _));
}

TEST_F(TransScreenTest, TellsOfTheBoardGamesPlayersAndCountsFromTheThirdGame) {
    // With two games completed the line is still a general greeting; the third brings the count
    // in.
    for (int i = 0; i < 2; ++i) game.app().contentMgr.incrementMPGameCompleted();
    EXPECT_THAT(linesFor("mps2Btn"), ElementsAre(_, "Player #1 & Player #2", "NO", "Enjoy your game!"));
    game.app().contentMgr.incrementMPGameCompleted();
    EXPECT_THAT(linesFor("mp3Btn"), ElementsAre(_, "Player #1 & Player #2 & Player #3", "NO",
                                                "3 multiplayer games have been completed."));
}

TEST_F(TransScreenTest, LingersOverAPuzzleThatWasPlayedBeforeExceptInTheBonusMode) {
    for (const auto& [button, mode, frames] :
         {std::tuple{"frenzyBtn", GameMode::Frenzy, 180}, std::tuple{"ws_frenzyBtn", GameMode::Wsf, 90}}) {
        // Plays as many puzzles as the mode has, so the one offered next has been seen before.
        dealPuzzles(mode,
                    game.app().contentMgr.returnNextPuzzleData(mode, GameSubtype::Essential).qtypuzzles);
        game.choose(button);
        EXPECT_TRUE(game.showsText("seen this one before"));
        // Frenzy stays for 180 frames, twice the usual 90, so that the notice can be read. Wsf
        // shows the notice too but keeps to 90.
        EXPECT_EQ(framesUntilItLeaves(), frames);
        game.goHome();
    }
}

TEST_F(TransScreenTest, ShowsTheChallengeInstructionsIfTheyAreStillDue) {
    game.choose("challengeBtn");
    // Cleared only after the choice, when this screen is already up. It must therefore look at the
    // preference when it leaves, and mark the instructions as seen once it leads there.
    game.preferences().setPref(pref::seenFTChallengeInstructs, false);
    game.waitForScene("di_firstchallenge");
    EXPECT_TRUE(game.preferences().getPref(pref::seenFTChallengeInstructs));
}

TEST_F(TransScreenTest, TheMiniCollectionOffersItsSponsorAndWaitsForPlay) {
    game.choose("finderminiBtn");
    EXPECT_THAT(game.sounds(), Contains("slideup"));
    // Far longer than the 90 frames after which the other games begin, so a screen still here is
    // waiting for the play button.
    game.wait(5000);
    EXPECT_THAT(lines(), ElementsAre("Ruviriver Arozuz Adurevo", "Player #1", "NO", "Puzzle #1 of 10", _));

    // Presses the sponsor's button, answers the alert and runs one frame for the answer to take
    // effect. The look it returns holds the sounds and the pages opened; button 1 accepts and
    // button 2 declines.
    const auto answerSponsor = [&](int button) {
        game.press("actionBtn");
        EXPECT_TRUE(game.platform.alerts().choose(button));
        game.runFrame();
        return game.look();
    };
    const auto cancelled = answerSponsor(2);
    EXPECT_THAT(cancelled.sounds, ElementsAre("click", "thump"));
    EXPECT_THAT(cancelled.opened, IsEmpty());
    const auto accepted = answerSponsor(1);
    EXPECT_THAT(accepted.sounds, ElementsAre("click", "twinkle"));
    EXPECT_THAT(accepted.opened, ElementsAre(game.app().Constants.sponsorURL.url));
    // With no browser the page cannot open, and the alert must then name the address so that the
    // player still has it.
    game.backend.removeBrowser();
    answerSponsor(1);
    EXPECT_THAT(game.dismissAlert(notOpenedTitle), HasSubstr(game.app().Constants.sponsorURL.url));

    game.press("playpuzzBtn");
    EXPECT_EQ(game.sceneName(), "gamescreenfinder");
}

TEST_F(TransScreenTest, TheReturnSceneWaitsTwentyFramesAndForItsCrossfade) {
    // The longer of the two waits decides. At sixty frames a second a crossfade of 300 ms takes 18
    // frames, fewer than the 20 that the scene waits anyway, while one of 1000 ms takes 60.
    for (const auto& [effectTime, frames] : {std::pair{300, 20}, std::pair{1000, 60}}) {
        game.platform.scenes().setEffectTime(effectTime);
        game.platform.scenes().changeScene(scene::transToLanding);
        game.runFrame();
        // One frame has already run to bring the scene up, so the count may be off by one.
        EXPECT_NEAR(framesUntilItLeaves(), frames, 1);
        game.waitForButton("solbar");
    }
}

}  // namespace
}  // namespace glyphspin::test
