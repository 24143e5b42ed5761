/*
 * Plays Frenzy games from the landing screen to their end and checks what the player sees, hears
 * and finds saved. The tests drive `FrenzyGame` on a clock that they move on themselves, so times
 * and scores can be checked to the second. Many of them leave the game and return, or change a
 * preference or the puzzle's file midway, to see what a saved game survives. Calls that wait
 * belong to the sums: adding or moving one shifts the clock that later lines expect.
 */
#include <tuple>

#include "board/soloScreen.h"
#include "play/frenzyGame.h"
#include "state/constants/frenzy.h"
#include "state/highScoreMgr.h"
#include "state/sceneNames.h"
#include "state/textUtils.h"
#include "support/damage.h"

namespace glyphspin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

TEST(Frenzy, AWholeGameEndsOnItsFinalTimeAndPlaysAgain) {
    FrenzyGame game(GameMode::Frenzy);
    game.begin();
    EXPECT_TRUE(game.showsText("Find Weaving Words"));
    game.play("NET");
    EXPECT_TRUE(game.showsText("NET  &  TEN"));
    game.play("STRANGE");
    EXPECT_TRUE(game.showsText("subtracts 10 seconds") && game.showsPicture("bar_bonus"));
    game.press("hintBtn");
    for (const char* word : shortSampleWords) game.play(word);
    EXPECT_THAT(game.sounds(), Not(Contains("quadtones"))) << "Magic Words belong to their own collection";
    game.play("KERNEL");
    // Traces the last word but leaves it unentered, so that the game ends by a single press when
    // the clock stands at 100. Playing it outright would end the game at a second that depends on
    // how long the tracing took.
    game.trace(game.squaresOf("SQUASH"));
    game.waitForClock(100);
    game.press("enterBtn");
    game.wait(2000);

    // 100 seconds, 20 more for the hint, 15 less for the double and 10 less for the bonus word.
    EXPECT_THAT(game.dialogs(), ElementsAre("gameend"));
    EXPECT_TRUE(game.showsText("You identified 15 words using 94% of the grid letters"));
    EXPECT_TRUE(game.showsText("Actual Elapsed Time: 1:40") && game.showsText("Final Time: 1:35"));
    // 100 + 20 - 15 - 10 = 95 seconds, which is the 1:35 shown above. The list is read from the
    // documents folder, so the score must have been written and not merely displayed.
    EXPECT_THAT(HighScoreMgr(game.platform.documents).best(GameMode::Frenzy, 5),
                ElementsAre(testing::Field(&HighScoreEntry::value, 95)));
    EXPECT_FALSE(game.save() || game.canPress("hintBtn"));

    game.press("postfacebookBtnt");
    game.waitUntil([&] { return !game.peek().fields.empty(); }, "the comment box");
    EXPECT_THAT(game.peek().fields.at(0).text, testing::HasSubstr("STRANGE"));
    game.choose("cancelBtn");

    game.choose("playagainBtnt");
    game.waitForBoard();
    // The new game deals the next puzzle, so the letters no longer match the sample's.
    EXPECT_FALSE(game.showsSample());
    EXPECT_EQ(game.chipsOf("p1"), 0);
    EXPECT_TRUE(game.showsText("Brand new game.") && game.showsText("0:00") &&
                game.showsPicture("count_0_5"));
}

TEST(Frenzy, EveryRefusalHasItsBannerAndSoundAndDropsTheTrace) {
    FrenzyGame game(GameMode::Frenzy);
    game.begin();
    // KERNEL and SQUASH are both six letters long, which prepares the refusal of SHOULD below for
    // want of a slot; PEG prepares the refusal of a repeat.
    for (const char* word : {"KERNEL", "SQUASH", "PEG"}) game.play(word);
    const auto saved = game.save();

    // The longer traces run backwards, so the messages also show which way round the game reads
    // them: HCNIK is reported in both directions, DLUOHS and GEP as the words they spell in
    // reverse.
    for (const auto& [letters, banner, sound, text] : std::initializer_list<std::array<const char*, 4>>{
             {"HC", "frenlngth", "badoboe", ""},
             {"HCNIK", "notword", "downtone", "HCNIK or KINCH"},
             {"DLUOHS", "noslot", "baddink", "SHOULD (6 letters)"},
             {"GEP", "already", "baddink", "PEG (3 letters)"},
         }) {
        SCOPED_TRACE(letters);
        // Takes the sounds made so far, so that the check below hears those of this refusal.
        game.sounds();
        game.play(letters);
        game.wait(500);
        EXPECT_THAT(game.banners(), ElementsAre(banner));
        EXPECT_THAT(game.sounds(), Contains(sound));
        EXPECT_TRUE(game.showsText(text));
        EXPECT_FALSE(game.showsPicture("ol_p1") || game.showsPicture("strip_"));
    }
    // Compares the whole save, so a refusal may change neither the words nor the clock that were
    // saved with the last accepted word.
    EXPECT_EQ(game.save(), saved);
}

TEST(Frenzy, ThePagesFollowTheTraceAndThenTheHint) {
    FrenzyGame game(GameMode::Frenzy);
    game.begin();
    game.trace(game.squaresOf("STAMP"));
    EXPECT_TRUE(game.showsPicture("bar_5"));
    // This is the P that ends STAMP. Tapping it shortens the trace from five letters to four, and
    // the page follows from bar_5 to bar_4.
    game.tapSquare({5, 6});
    EXPECT_TRUE(game.showsPicture("bar_4"));
    game.press("clearBtn");
    game.wait(300);
    EXPECT_TRUE(game.showsPicture("bar_3"));

    game.trace(game.squaresOf("STAMP"));
    game.press("hintBtn");
    game.wait(500);
    EXPECT_THAT(game.banners(), ElementsAre("hint"));
    EXPECT_TRUE(game.showsPicture("hint_shader"));
    EXPECT_FALSE(game.showsPicture("ol_p1"));
    // The pattern must match the whole label and needs at least one underscore among capitals. A
    // label such as S_A_P passes, while a found word or a sentence does not.
    const auto isMask = [](const auto& label) {
        return testing::Matches(testing::MatchesRegex("[A-Z_]*_[A-Z_]*"))(label.text);
    };
    EXPECT_EQ(std::ranges::count_if(game.peek().texts, isMask), 1) << "the hint's slot is in view";
}

TEST(Frenzy, APuzzleWithoutAnswersIsPlayedAfterAWarningAndCountsNoHint) {
    FrenzyGame game(GameMode::Frenzy);
    // Cuts the sample off before its first answer and closes the open elements again, so the file
    // still parses and lacks nothing but its answers.
    game.replaceNextPuzzle(frenzySample.substr(0, frenzySample.find("<l ")) + "</Answers></puzzle>");
    game.begin();
    EXPECT_EQ(game.peek().alert.value().title, "XML ERROR!");
    EXPECT_THAT(game.peek().alert.value().buttons, ElementsAre("Cancel", "OK"));
    ASSERT_TRUE(game.platform.alerts().choose(1));
    game.play("PEG");
    EXPECT_TRUE(game.save());
    // A hint adds 20 seconds to the final time, so one that has nothing to reveal must leave the
    // count at zero and raise no banner.
    game.press("hintBtn");
    EXPECT_THAT(game.banners(), IsEmpty());
    EXPECT_EQ(game.app().player1.frenzy.hints, 0);
}

TEST(Frenzy, AMagicWordFreezesTheClockForTenSecondsOrUntilThePauseMenu) {
    FrenzyGame game(GameMode::Frenzy, GameSubtype::Magic1);
    game.begin();
    EXPECT_TRUE(game.showsText("grid relate to: Odds and Ends."));
    // The letters are traced early and entered at second 5, so the time taken by tracing does not
    // blur the moment at which the freeze begins.
    game.trace(game.squaresOf("NIKS"));
    game.waitForClock(5);
    game.press("enterBtn");
    game.wait(5000);
    EXPECT_TRUE(game.showsText("Magic Word: SKIN"));

    game.play("GEE");
    // Nearly 15 seconds have passed since SKIN was entered. Its own ten seconds would have run
    // out, so a clock still at 0:05 shows that GEE began a new ten.
    game.wait(9800);
    EXPECT_TRUE(game.showsText("0:05")) << "a second word starts the freeze again";
    // That makes 12 seconds since GEE: ten of them frozen and two counted, which takes the clock
    // from 0:05 to 0:07.
    game.wait(2200);
    EXPECT_THAT(game.banners(), ElementsAre("endmagic"));
    EXPECT_TRUE(game.showsText("0:07"));

    game.play("STAMP");
    game.press("pauseBtn");
    // Longer than a freeze lasts. A freeze that went on under the menu would announce its end with
    // a banner here, and none may appear.
    game.wait(15000);
    EXPECT_THAT(game.banners(), IsEmpty());
    EXPECT_TRUE(game.showsText("0:09"));
    game.choose("resumeBtn");
    // Had the freeze outlived the menu, the clock would still stand at 0:09 after this second.
    game.wait(1000);
    EXPECT_TRUE(game.showsText("0:10"));
}

TEST(Frenzy, ALongMagicClueStaysAboveTheWordStrip) {
    const std::string clue = "things that are left lying about at the back of a kitchen drawer";
    FrenzyGame game(GameMode::Frenzy, GameSubtype::Magic1);
    game.replaceNextPuzzle(Damage{"a long clue", "Odds and Ends", clue}.doneTo(frenzySample));
    game.begin();
    EXPECT_TRUE(game.showsText(clue));
    for (const auto& line : game.peek().texts) {
        // The clue ends in "drawer", so the text holding that word is its lowest line and the one
        // that could run into the word strip.
        if (line.text.find("drawer") == std::string::npos) continue;
        EXPECT_LE(line.box.bottom(), constants::frenzy::layout.worddisplaypt.y);
    }
}

TEST(Frenzy, AResumedGameKeepsItsWordsItsClockAndItsMagicWords) {
    FrenzyGame game(GameMode::Frenzy, GameSubtype::Magic1);
    game.begin();
    game.play("NET");
    for (const char* word : shortSampleWords) game.play(word);
    game.wait(30000);
    const auto chips = game.chipsOf("p1");
    game.leaveAndReturn();
    const std::string clock = secondsToTime(game.save().value().playerarray.clocksecs);
    // The magic words among those played hold the clock for up to ten of the 30 seconds waited, so
    // at least 20 must have been counted.
    EXPECT_GT(game.save()->playerarray.clocksecs, 20) << "closing saves the clock";

    game.choose("resumeBtn");
    game.waitForBoard();
    EXPECT_TRUE(game.showsSample() && game.showsText(clock) && game.showsText("NET TEN GEE PEG RAN"));
    EXPECT_EQ(game.chipsOf("p1"), chips);
    game.play("KERNEL");
    game.play("SQUASH");
    // Drops the sounds of the words just played. The wait that follows is longer than a ten-second
    // freeze, so the sound of one ending would be caught.
    game.sounds();
    game.wait(11000);
    EXPECT_TRUE(game.showsText("You found ALL of Quarle's Magic Words"));
    EXPECT_THAT(game.sounds(), IsEmpty()) << "the last word freezes nothing";
}

TEST(Frenzy, TheClockStandsUnderTheHelpAndTheLookupOfTheWordJustMade) {
    FrenzyGame game(GameMode::Frenzy);
    game.begin();
    game.play("GEP");
    game.waitForClock(3);
    game.press("dictionaryBtn");
    game.wait(5000);
    EXPECT_EQ(game.peek().fields.at(0).text, "PEG");
    game.choose("closeBtn");
    game.press("helpBtn");
    game.wait(5000);
    // Ten seconds have gone by, five in each dialog, and the clock has not moved from where it
    // stood when the first was opened.
    EXPECT_TRUE(game.showsText("0:03"));
    game.choose("closeBtn");
    game.waitUntil([&] { return game.showsText("0:05"); }, "the clock to run on");
}

TEST(Frenzy, AGameGoesOnUnderAnotherPlayer) {
    FrenzyGame game(GameMode::Frenzy);
    game.begin();
    game.play("PEG");
    game.waitForClock(30);
    game.app().prefObject.setPref(pref::defaultSolPlayer, PlayerId::P2);
    // Changing the preference alone does not reach the screen that is already up; this call makes
    // it take over the new player.
    dynamic_cast<SoloScreen&>(*game.platform.scenes().current()).refreshPlayerNamesAndIcons();
    game.play("GEE");
    // PEG and GEE lie in the row QEEGEP and share its G, so six letters cover five squares. The
    // three that PEG took under the first player have changed hands too.
    EXPECT_EQ(game.chipsOf("p2"), 5);
    const FrenzyPlayerSave saved = game.save().value().playerarray;
    EXPECT_EQ(saved.pid, PlayerId::P2);
    EXPECT_EQ(saved.game.returnFrenzyNumAnswers(), 2);
    EXPECT_EQ(saved.clocksecs, 31);
}

TEST(Frenzy, SavedWordsAreNeverLaidOverAnotherGrid) {
    std::string otherGrid = frenzySample;
    // The same answers, upside down.
    const std::string rows = "HCNIKS,SHONET,AETIRA,URRANM,QEEGEP,SHOULD";
    // Reversing the whole string turns the grid by half a turn: H in the first square becomes D,
    // yet the words can still be traced. The answers therefore agree with the save and its squares
    // do not.
    otherGrid.replace(otherGrid.find(rows), rows.size(), reverseString(rows));
    // An unreadable puzzle may be mended; another grid means that the puzzle has changed for good.
    for (const auto& [text, title, kept] : {std::tuple(std::string("<puzzle>"), "LOADING PROBLEM", true),
                                            std::tuple(otherGrid, "PUZZLE CHANGED", false)}) {
        FrenzyGame game(GameMode::Frenzy);
        game.begin();
        game.play("PEG");
        game.leaveAndReturn();
        const auto saved = game.save();
        // The file changes after the game was saved and before it is resumed, so the mismatch
        // comes to light while the save is being loaded.
        ASSERT_TRUE(replaceFile(game.samplePath, text));
        game.choose("resumeBtn");
        EXPECT_EQ(game.peek().alert.value().title, title);
        EXPECT_EQ(game.save(), saved) << "until the player has read the alert";
        game.platform.alerts().choose(1);
        game.waitForScene(scene::landingscreen);
        EXPECT_EQ(game.save(), kept ? saved : std::nullopt);
    }
}

TEST(Frenzy, TheOverlayComesOnceAndCountsOnlyThePuzzleThatIsDealt) {
    FrenzyGame game(GameMode::Frenzy);
    game.begin();
    game.play("PEG");
    // Brings the overlay back for the second visit, where a saved game is waiting as well.
    game.app().prefObject.setPref(pref::seenFrenzyOverlay, false);
    game.leaveAndReturn();
    game.wait(5000);
    EXPECT_TRUE(game.showsPicture("overlay") && game.showsText("0:00"));
    EXPECT_FALSE(game.canPress("hintBtn"));

    // The first tap dismisses the overlay, and the choice between resuming and beginning anew can
    // then be made.
    game.tap({160, 240});
    game.choose("beginnewBtn");
    game.waitForBoard();
    EXPECT_FALSE(game.save() || game.showsSample());
    // Two puzzles were dealt, the sample and the one begun just now. The return visit put up the
    // overlay and dealt none, so the next is the third.
    EXPECT_EQ(game.nextPuzzle().puzznumber, 3);
}

TEST(Frenzy, ATabletHasTheSameGameWithEverySlotInView) {
    FrenzyGame game(GameMode::Frenzy);
    // Set before `begin`, because the game screen is built on entering it.
    game.app().Constants.isIPhone = false;
    game.begin();
    for (const char* word : {"NET", "KERNEL", "STRANGE"}) game.play(word);
    game.press("hintBtn");
    // Words of three, six and seven letters are in view together, where a phone turns to the page
    // of one length.
    EXPECT_TRUE(game.showsText("NET TEN - - -") && game.showsText("KERNEL") && game.showsText("STRANGE"));
    EXPECT_FALSE(game.showsPicture("indicator"));
}

}  // namespace
}  // namespace glyphspin::test
