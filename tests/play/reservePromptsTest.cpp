/*
 * Drives the restart, return and resign prompts over a running game and checks what each answer
 * does to the board, the dialogs and the scene. The prompts are opened by calling the screen or
 * the pause dialog directly, then answered through their buttons. Backing out must leave the game
 * as it was, so that answer is tried before the one that ends it.
 */
#include <gmock/gmock.h>

#include "board/boardGameScreen.h"
#include "board/gamescreenchallenge.h"
#include "play/bigBoardGame.h"
#include "state/sceneNames.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr GameMode mode = GameMode::Mp2;

template <class Screen>
void expectRestart(BigBoardGame& game) {
    const std::string empty = game.lettersAndOwners();
    game.play(game.puzzle.across[0].squares);
    const std::string played = game.lettersAndOwners();
    // Cancel has to come first: after OK the board is empty again, and there would be no played
    // word left to keep.
    for (const auto& [answer, board] : {std::pair{"cancelBtn", played}, {"okBtn", empty}}) {
        game.live<Screen>().resetDialogue();
        EXPECT_FALSE(game.canPress("pauseBtn"));
        game.pressAndPlay(answer);
        EXPECT_EQ(game.lettersAndOwners(), board) << answer;
        EXPECT_TRUE(game.canPress("pauseBtn"));
        EXPECT_THAT(game.dialogs(), IsEmpty());
    }
}

TEST(RestartPrompt, StartsTheSameDealAgainOnlyAfterOK) {
    BigBoardGame game;
    game.enterWithKnownCards(mode);
    expectRestart<BoardGameScreen>(game);
}

TEST(RestartPrompt, StartsTheSameChallengeAgainWithNoWords) {
    BigBoardGame game;
    game.enter(GameMode::Challenge);
    game.waitForBoard();
    expectRestart<ChallengeScreen>(game);
    EXPECT_EQ(game.app().player1.challenge.numWords(), 0);
}

TEST(ReturnPrompt, LeavesOnlyAfterOKAndTurnsUprightFirst) {
    BigBoardGame game;
    game.enterWithKnownCards(mode);
    game.press("rotateScreenBtn");
    game.wait(600);
    auto& screen = game.live<BoardGameScreen>();
    DialogHost host(screen);
    host.open<ReturnPrompt>(game.app(), screen);
    game.pressAndPlay("cancelBtn");
    host.open<ReturnPrompt>(game.app(), screen);
    game.waitForButton("okBtn");
    game.press("okBtn");
    game.waitForScene(scene::landingscreen);
    // The rotation made with rotateScreenBtn must be undone by the time the landing screen shows.
    EXPECT_EQ(game.platform.stage().rotation(), 0);
}

TEST(ResignDialog, GivingUpCountsTheGameAndTakesThePauseMenuAway) {
    BigBoardGame game;
    game.enterWithKnownCards(mode);
    const auto resign = [&](std::string_view answer) {
        // Backing out of the resign dialog leaves the pause menu open, so the next call uses that
        // one instead of pressing a button it covers.
        if (game.dialogs().empty()) game.press("pauseBtn");
        auto& screen = game.live<BoardGameScreen>();
        screen.childrenOf<PauseDialog>().at(0)->showResignDialogue(screen);
        game.wait(350);
        game.press(answer);
        return game.app().contentMgr.returnMPGamesCompleted();
    };
    EXPECT_EQ(resign("closeBtn"), 0);
    EXPECT_TRUE(game.canPress("resumeBtn"));
    game.wait(350);

    EXPECT_EQ(resign("newgameBtn"), 1);
    // Looked at straight after the press: the resign dialog is still listed, but the pause menu
    // beneath it is already gone.
    EXPECT_THAT(game.dialogs(), ElementsAre("resign"));
    game.waitForBoard();

    // The count goes on from the game given up before, so this second one makes 2.
    EXPECT_EQ(resign("homeBtn"), 2);
    EXPECT_THAT(game.dialogs(), IsEmpty());
    EXPECT_FALSE(game.app().saveObject.returnIfSavedGame(mode, GameSubtype::None));
    game.waitForScene(scene::landingscreen);
}

}  // namespace
}  // namespace glyphspin::test
