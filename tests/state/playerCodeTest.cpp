/*
 * Plays moves on two PlayerRecords and reads the effect from a fake score panel registered with
 * `first`. A test records words, takes a save value, resets, then restores the save, so what comes
 * back is told apart from what was already there. Names come from the preferences, which both
 * records share.
 */
#include "state/playerCode.h"
#include "state/prefMgr.h"
#include "storeFixture.h"

namespace glyphspin::test {
namespace {

// Keeps the last value the record pushed, so a test can read it back. A reset leaves `seconds`
// alone, which is why tests set the clock by hand.
struct FakePanel : PlayerPanel {
    void resetSameGame() override { letters = points = words = 0; }
    void changeLettersOwned(int value) override { letters = value; }
    void changeTotalPoints(int value) override { points = value; }
    void changeChallengeWords(int value) override { words = value; }
    int returnPlayerSeconds() const override { return seconds; }
    void setSavedPlayerSeconds(int value) override { seconds = value; }

    int letters = 0;
    int points = 0;
    int words = 0;
    int seconds = 0;
};

// The records hold on to `prefs`, so it must be declared before them. `panel` comes last and is
// destroyed first, while `first` still has it registered.
class Players : public StoreTest {
protected:
    Players() { first.registerScorePanel(panel); }

    PrefMgr prefs{documents, "test"};
    PlayerRecord first{PlayerId::P1, prefs};
    PlayerRecord second{PlayerId::P2, prefs};
    FakePanel panel;
};

TEST_F(Players, OnlyATimedBoardGameSavesAndRestoresTheClock) {
    first.recordMPWordAndPositions("CAT", rowOf(1, 3), 3);
    EXPECT_EQ(panel.letters, 3);
    panel.seconds = 200;
    const MPPlayerSave untimed = first.returnGameSaveData(GameMode::Mp2);
    const MPPlayerSave timed = first.returnGameSaveData(GameMode::Mps2);
    EXPECT_EQ(untimed.clocksecs, 0);

    first.resetSameGame();
    panel.seconds = 480;
    first.restoreSavedGame(timed, GameMode::Mps2);
    // The timed restore puts 200 over the 480 but leaves the letters at 0; the untimed one shows
    // the 3 letters of CAT and leaves the clock alone instead of writing its saved 0.
    EXPECT_EQ(std::pair(panel.seconds, panel.letters), std::pair(200, 0));
    first.restoreSavedGame(untimed, GameMode::Mp2);
    EXPECT_EQ(std::pair(panel.seconds, panel.letters), std::pair(200, 3));
    EXPECT_EQ(first.boardGame.numTurns(), 1);
}

TEST_F(Players, AChallengeIsScoredShownAndRestored) {
    first.recordChallengeWordAndPositions("STONE", rowOf(1, 5), ChallengeStage::LeftRight, true);
    const ChallengePlayerSave save = first.returnChallengeSaveData();
    first.resetSameGame();
    first.restoreSavedChallengeGame(save);
    EXPECT_EQ(std::pair(panel.words, panel.points), std::pair(1, 500));

    const auto result =
        first.recordChallengeWordAndPositions("STAR", rowOf(2, 4), ChallengeStage::TopBottom, true);
    EXPECT_EQ(result.bonusMessage, "up to 1,000,000");
    EXPECT_EQ(first.challenge.addChallengeBonusAfterFinalWord(), 1'000'000);
    EXPECT_EQ(first.challenge.returnChallengeResults().total, 1'000'750);
    // STONE gave 500 and STAR 250. The bonus goes into the record's total, while the panel stays
    // at 750.
    EXPECT_EQ(panel.points, 750);
}

TEST_F(Players, AHandOverCarriesTheWholeGameUnderTheNewName) {
    first.recordChallengeWordAndPositions("STONE", rowOf(1, 5), ChallengeStage::LeftRight, true);
    first.finder.hints = 2;
    first.frenzy.hints = 3;
    panel.seconds = 65;
    // Copied before the transfer, so the comparison doesn't depend on what is left in `first`.
    const ChallengeRecord played = first.challenge;
    prefs.setPref(pref::playerName(PlayerId::P2), "Bob");

    second.transferGameFrom(first);
    EXPECT_EQ(second.returnChallengeSaveData(), (ChallengePlayerSave{PlayerId::P2, "Bob", played}));
    EXPECT_EQ(second.returnFrenzySaveData(), (FrenzyPlayerSave{PlayerId::P2, "Bob", {.hints = 3}, 65}));
    EXPECT_EQ(second.finder.hints, 2);
    EXPECT_EQ(first.frenzy, FrenzyRecord{});
}

// Both calls after the panel's destruction must do without it: the clock saves as 0, not as the
// panel's 9.
TEST_F(Players, ARecordLetsGoOfADestroyedPanel) {
    auto shortLived = std::make_unique<FakePanel>();
    shortLived->seconds = 9;
    second.registerScorePanel(*shortLived);
    shortLived.reset();
    second.resetSameGame();
    EXPECT_EQ(second.returnFrenzySaveData().clocksecs, 0);
}

}  // namespace
}  // namespace glyphspin::test
