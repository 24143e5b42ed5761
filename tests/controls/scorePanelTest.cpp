/*
 * Builds score panels for several game modes and checks the texts and pictures they draw, in
 * drawing order, as points, names, clocks and turns change. Plain and challenge panels are driven
 * directly. For turn panels the fixture also plays the part of the screen: it holds the turn
 * order, hears of expired clocks and tells the panels when the turn has passed.
 */
#include <gmock/gmock.h>

#include "controls/challengePanel.h"
#include "controls/turnPanel.h"
#include "platform/label.h"
#include "state/app.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using constants::scorepanel::scorepanels3player;
using testing::ElementsAre;
using testing::IsEmpty;
using enum PlayerId;

constexpr Point place{10, 100};

struct ScorePanelTest : testing::Test, AppHarness {
    // Runs after each test here, those of TurnPanelTest included, so drawing problems fail a test
    // that does not look for them itself.
    void TearDown() override { EXPECT_THAT(peek().problems, IsEmpty()); }

    void rename(PlayerId player, std::string_view name) {
        app().prefObject.setPref(pref::playerName(player), name);
    }

    std::vector<std::string> texts() {
        std::vector<std::string> all;
        for (const auto& label : peek().texts) all.push_back(label.text);
        return all;
    }
};

TEST_F(ScorePanelTest, CutsANameAfterTwelveCharactersAndKeepsThePointsOverARefresh) {
    auto& panel = screen().add<ScorePanel>(app(), P1, GameMode::Finder, place);
    panel.changeTotalPoints(12500);
    // Length is counted in characters, not bytes: the first name has 12 characters but 15 bytes in
    // UTF-8 and stays whole. The second has 13 and is cut to 12 plus dots.
    for (const auto& [name, shown] :
         {std::pair{"Zoë Zoë Zoëy", "Zoë Zoë Zoëy"}, {"Annie and Zoë", "Annie and Zo..."}}) {
        rename(P1, name);
        panel.refreshPlayerNamesAndIcons();
        EXPECT_THAT(texts(), ElementsAre(shown, "TOTAL:", "12,500"));
    }
}

TEST_F(ScorePanelTest, AFrenzyClockRunsOnWhenThePlayerIsChanged) {
    auto& panel = screen().add<ScorePanel>(app(), P1, GameMode::Frenzy, place);
    panel.setSavedPlayerSeconds(95);
    panel.resumeClockAfterPause();
    wait(1500);
    rename(P3, "Cy");
    panel.changedDefaultPlayerMidGame(P3);
    wait(1000);
    // 95 s plus 1.5 s before the change and 1 s after it make 97.5 s, shown as 1:37. A clock that
    // stopped or restarted at the change would show less.
    EXPECT_THAT(texts(), ElementsAre("Cy", "1:37"));
    EXPECT_TRUE(showsPicture("p3_0001"));
}

TEST_F(ScorePanelTest, ANewChallengeGameClearsThePlayersScoresButNotTheAuthors) {
    rename(P1, "Ann");
    auto& panel = screen().add<ChallengePanel>(app(), P1, place);
    panel.setQuarleScores(9, 39300);
    panel.changeChallengeWords(7);
    panel.showFinalScore(41000);
    panel.showChallengePlayerBeatQuarle(41000);
    EXPECT_THAT(texts(), ElementsAre("Ann", "YOU BEAT QUARLE!", "41,000", "7", "41,000", "9", "39,300"));
    // Name and author's figures, 9 and 39,300, stay. The title and the player's three values go
    // back to their starting texts.
    panel.resetSameGame();
    EXPECT_THAT(texts(), ElementsAre("Ann", "POINTS", "0", "0", "??????", "9", "39,300"));
}

TEST_F(ScorePanelTest, ATabletHasLongerTitlesAndCutsANameAfterFifteenCharacters) {
    // Set before the panels are added, so that they are built for a tablet.
    app().Constants.isIPhone = false;
    rename(P1, "Annie and Zoë B");
    // One character more than the first name, 16 against 15, so this one is cut.
    rename(P2, "Annie and Zoë Bo");
    auto& finder = screen().add<ScorePanel>(app(), P1, GameMode::Finder, place);
    screen().add<ScorePanel>(app(), P2, GameMode::Wsf, place + Point{0, 60});
    EXPECT_THAT(texts(), ElementsAre("Annie and Zoë B", "TOTAL POINTS", "0", "Annie and Zoë B...",
                                     "ELAPSED TIME", "0:00"));
    EXPECT_EQ(finder.childrenOf<Label>().front()->style().color, black);
}

struct TurnPanelTest : ScorePanelTest, TurnKeeper {
    TurnPanelTest() {
        for (const PlayerId player : allPlayers) {
            panels[player] = &screen().add<TurnPanel>(app(), player, GameMode::Mps3, *this);
            panels[player]->setSavedPlayerSeconds(60);
        }
        // Starts the first player's clock. The other clocks wait until the turn reaches them.
        panels[P1]->resumeClockAfterPause();
    }

    std::vector<PlayerId> returnPlayerTurnArray() const override { return order; }

    bool thisPlayersTimeExpired(PlayerId player) override {
        expired.push_back(player);
        // The turn passes while the expired panel is still inside its own callback, so panels must
        // cope with being told of a change at that moment.
        passTurn();
        return false;
    }

    void passTurn() {
        // Moves the first player to the end: P1, P2, P3 becomes P2, P3, P1. This comes before the
        // calls below so that a panel asking for the order gets the new one.
        std::ranges::rotate(order, order.begin() + 1);
        for (TurnPanel* panel : panels) panel->playerTurnJustChanged();
    }

    std::array<int, 3> seconds() const {
        return {panels[P1]->returnPlayerSeconds(), panels[P2]->returnPlayerSeconds(),
                panels[P3]->returnPlayerSeconds()};
    }

    std::vector<PlayerId> order{P1, P2, P3};
    std::vector<PlayerId> expired;
    PerPlayer<TurnPanel*> panels;
};

TEST_F(TurnPanelTest, PanelsTakeTheirPlacesInTurnOrderEvenWhenTheTurnPassesMidMove) {
    wait(700);
    // Three passes in a row bring the order back to where it began. The fourth, 100 ms later,
    // catches the panels on their way and leaves P2, P3, P1.
    passTurn();
    passTurn();
    passTurn();
    wait(100);
    passTurn();
    wait(700);
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        EXPECT_EQ(panels[order[rank]]->position(), scorepanels3player[rank]);
    }
    // The panel whose turn it is must be the last child, drawn over the others.
    EXPECT_EQ(screen().childrenOf<TurnPanel>().back(), panels[P2]);
    EXPECT_TRUE(showsPicture("p2_0001"));
    EXPECT_FALSE(showsPicture("p1_0001"));
}

TEST_F(TurnPanelTest, OnlyTheBlinkingPanelsClockRuns) {
    wait(2200);
    EXPECT_TRUE(showsPicture("p1_0002"));
    passTurn();
    // Asking a panel to blink out of turn must not start its clock, so P3 keeps its 60 s.
    panels[P3]->blinkForPlayerTurn();
    wait(3200);
    EXPECT_FALSE(showsPicture("_0002"));
    // P1 ran 2.2 s and P2 3.2 s. The 57.8 s and 56.8 s left are rounded up to 58 and 57.
    EXPECT_THAT(seconds(), ElementsAre(58, 57, 60));

    panels[P2]->killBlinkingListenerIfActive();
    // With the blinking stopped the clock stands as well, and a refresh must not set it going
    // again.
    panels[P2]->refreshPlayerNamesAndIcons();
    wait(5000);
    EXPECT_THAT(seconds(), ElementsAre(58, 57, 60));
}

TEST_F(TurnPanelTest, AClockThatRunsOutTellsTheScreenAndStaysExpiredOnTheSmallPanel) {
    wait(62200);
    EXPECT_THAT(expired, ElementsAre(P1));
    // P1 runs out after 60 s and the turn passes at once, so P2 has run for the other 2.2 s.
    EXPECT_THAT(seconds(), ElementsAre(0, 58, 60));
    EXPECT_TRUE(showsText("EXPIRED"));
}

TEST_F(TurnPanelTest, ANewGameTakesBackTheWinnersTitleAndClock) {
    wait(700);
    panels[P1]->killBlinkingListenerIfActive();
    panels[P1]->showThisPlayerIsWinner();
    EXPECT_TRUE(showsText("WINNER!"));
    panels[P1]->setNewClockMinutes(5);
    panels[P1]->resetSameGame();
    wait(2000);
    EXPECT_TRUE(showsText("TIME:"));
    // The other panels hold 60 s, so this text can only come from P1. It is unchanged after two
    // seconds, so the reset clock is not running.
    EXPECT_TRUE(showsText("5:00"));
}

}  // namespace
}  // namespace glyphspin::test
