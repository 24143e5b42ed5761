/*
 * Plays the three-round Finder puzzle through its screen and checks points, clues, pages, saves
 * and resumes. `FinderGame` lays the sample over the first puzzle to be dealt; tests then trace
 * its answers, take hints and let time pass. An answer earns 100 points a letter times a multiple
 * that starts at 5, falls by one with each 30 seconds and is lowered by hints, and the final round
 * counts double. Many expected numbers rest on this sum, so a longer wait or a further hint
 * changes them.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <tuple>

#include "finder/gamescreenfinder.h"
#include "finder/samplePuzzle.h"
#include "state/app.h"
#include "state/highScoreMgr.h"
#include "state/sceneNames.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using namespace sample;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The game on its landing screen, with the sample as the next Finder puzzle and no first-time help.
class FinderGame : public Game {
public:
    explicit FinderGame(GameSubtype subtype = GameSubtype::Essential, const Launch& launch = {})
        : Game(launch), subtype_(subtype), firstFile_(nextFileName()) {
        app().prefObject.changeFirstInstructGlobal(false);
        replaceFirstPuzzle(finderXml);
        waitForButton("solbar");
    }

    NextPuzzleInfo next() { return app().contentMgr.returnNextPuzzleData(GameMode::Finder, subtype_); }
    std::string nextFileName() { return std::filesystem::path(next().file.filename).filename(); }
    std::optional<FinderGameSave> saved() { return app().saveObject.returnSavedFinderData(subtype_); }
    // Writes to the name noted at construction. Asking for the next file again would give another
    // puzzle once the first had been dealt.
    void replaceFirstPuzzle(std::string_view text) { platform.documents.replace(firstFile_, text); }

    void enter() {
        // Indexed by subtype, so the entries must keep the order of the enum.
        constexpr EnumArray<GameSubtype, const char*> buttons{
            "", "finderBtn", "findercoll1Btn", "findermovieBtn", "", "finderminiBtn"};
        press("solbar");
        pressWhenReady(buttons[subtype_]);
        // The mini collection puts one more button between the landing screen and the game.
        if (subtype_ == GameSubtype::Mini) pressWhenReady("playpuzzBtn");
        waitForScene(scene::gamescreenfinder);
    }

    void start() {
        enter();
        waitForBoard();
    }

    void waitForLanding() {
        waitForScene(scene::landingscreen);
        waitForButton("solbar");
    }

    // The caller must already have left the game, by a button, an alert or a scene change. It
    // returns as soon as resume is pressed and does not wait for the board, because some resumed
    // games show an alert or the end instead.
    void leaveAndResume() {
        waitForLanding();
        enter();
        pressWhenReady("resumeBtn");
    }

    void pressWhenReady(std::string_view id) {
        waitForButton(id);
        press(id);
    }

    void find(std::initializer_list<Squares> words) {
        for (const Squares& word : words) trace(word);
    }

    void continueToNextRound() {
        pressWhenReady("continueBtn");
        waitForBoard();
    }

    // Finds the answers of the first two rounds and stops with the final one, PAINTBRUSH, still
    // open.
    void playToRoundThree() {
        find({planet, ladder, turnip, ketchup});
        continueToNextRound();
        find({colander, teaspoon, saucepan});
        continueToNextRound();
    }

    void hint() {
        press("hintBtn");
        wait(350);
    }

    // A leftward drag of 150 units, followed by time for the page to settle.
    void swipeToNextPanel() {
        drag({220, 380}, {70, 380});
        wait(800);
    }

    int chipsOf(std::string_view player) {
        return static_cast<int>(std::ranges::count(peek().squares, player, &drive::Look::Square::owner));
    }

private:
    // Declared before `firstFile_`, whose initialiser reads it by way of `next`. Members are
    // initialised in the order of declaration, so swapping the two would read it too early.
    GameSubtype subtype_;
    std::string firstFile_;
};

TEST(FinderScreen, AWholePuzzleIsScoredByMultipliersAndHints) {
    FinderGame game;
    game.start();
    game.trace(planet);  // 6 letters at 5x: 3,000.
    EXPECT_TRUE(game.showsText("Very nice! You found this answer: PLANET"));
    game.wait(2000);
    // Takes one off the multiple for the answer it helps with: LADDER earns 6 x 100 x 4.
    game.hint();
    EXPECT_TRUE(game.showsText("L A _ _ _ _ Left-Right Hint"));
    game.trace(ladder);  // 4x: 2,400.
    // Crosses the 30-second mark, so the timer drops from 5x to 4x. TURNIP then earns 4x in full,
    // which shows that the hint for LADDER no longer weighs.
    game.wait(30000);
    game.trace(backwards(turnip));  // The timer is at 4x: 2,400.
    // Two hints on the last open answer lower 4x to 2x. The round adds up to 3,000 + 2,400 + 2,400
    // + 1,400 = 9,200.
    game.hint();
    game.hint();
    game.trace(ketchup);  // 7 letters at 2x: 1,400.
    EXPECT_TRUE(game.showsText("scored 9,200 Points in the round."));
    EXPECT_FALSE(game.canPress("hintBtn"));

    game.continueToNextRound();
    EXPECT_TRUE(game.showsText("In the kitchen"));
    game.find({saucepan, colander, teaspoon});  // Each 8 letters at 5x: 4,000.
    EXPECT_TRUE(game.showsText("You completed this round in 0:09 and scored 12,000 Points."));

    game.continueToNextRound();
    // Two steps of 30 seconds bring 5x down to 3x.
    game.wait(61000);
    game.trace(paintbrush);  // 10 letters at 3x, doubled: 6,000.
    // 9,200 + 12,000 + 6,000 = 27,200, which must also be the high score that was written.
    EXPECT_TRUE(game.showsText("You scored 6,000 in the final round for a total of 27,200 Points"));
    EXPECT_FALSE(game.saved());
    EXPECT_THAT(HighScoreMgr(game.platform.documents).best(GameMode::Finder, 5),
                ElementsAre(testing::Field(&HighScoreEntry::value, 27200)));

    game.pressWhenReady("postfacebookBtnt");
    game.waitUntil([&] { return !game.peek().fields.empty(); }, "the comment box");
    EXPECT_THAT(game.peek().fields.at(0).text, HasSubstr("10 letter"));
    game.press("cancelBtn");
    game.pressWhenReady("playagainBtnt");
    game.waitForBoard();
    EXPECT_TRUE(game.showsText("ROUND #1"));
    // Neither the old total nor a clue of the sample may remain on the new board.
    EXPECT_FALSE(game.showsText("27,200"));
    EXPECT_FALSE(game.showsText("Mars, for one"));
    // Two puzzles have been dealt, so the third is next.
    EXPECT_EQ(game.next().puzznumber, 3);
}

TEST(FinderScreen, ARefusalIsExplainedAndLeavesTheTrace) {
    FinderGame game;
    game.start();
    game.trace(planetShortOfEdge);
    EXPECT_TRUE(game.showsText("EDGE TO EDGE?"));
    game.trace({{2, 4}, {6, 1}});
    EXPECT_TRUE(game.showsText("The longest answer contains only 7 letters."));
    game.trace({{2, 4}, {2, 5}, {1, 6}});
    EXPECT_EQ(game.chipsOf("p1"), 6);

    game.trace(backwards(planet));
    EXPECT_TRUE(game.showsText("TENALP or PLANET"));
    game.hint();
    EXPECT_FALSE(game.showsPicture("strip_T")) << "The hint has dropped the trace";
    // PLANET at 5x, counted once: the refusals took no points, and neither did the hint that came
    // after it.
    EXPECT_EQ(game.saved()->playerarray.game.ttlPoints, 3000);
}

TEST(FinderScreen, ABannerCoversNoButton) {
    // Buttons and banner are compared at both screen heights, since a gap on one need not be there
    // on the other.
    for (const Size size : {normalScreen, tallScreen}) {
        FinderGame game(GameSubtype::Essential, {.size = size});
        game.start();
        game.hint();
        // The hint above raised this banner, and `at(0)` fails the test if there is none.
        const Box banner = game.platform.scenes().current()->childrenOf<TimedBanner>().at(0)->stageBounds();
        for (const auto& button : game.peek().buttons)
            EXPECT_TRUE(banner.intersected(button.box).empty()) << button.id;
    }
}

TEST(FinderScreen, AHandWrittenPuzzleOfOddSizesPlaysToTheEnd) {
    const std::string longClue =
        "A clue that goes on for very much longer than any clue should, since its "
        "writer had a great deal to say, and nobody to tell him when to stop";
    std::string xml = R"(<p><r1_Width v="6"/><r1_Height v="6"/>
        <r1_Grid v="abcdef,ghijkl,mnopqr,stuvwx,yzbdfh,jlnprt"/>)";
    std::vector<Squares> answers;
    // The letters of r1_Grid above without the commas; the two must stay alike, because the
    // answers are read from here.
    const LetterGrid letters{{6, 6}, "abcdefghijklmnopqrstuvwxyzbdfhjlnprt"};
    for (int i = 0; i < 10; ++i) {
        // Squares are numbered from 1 along the rows. The ten words start at 1, 4, 7 and so on to
        // 28, two to a row of six, so none runs over an edge.
        const int first = 3 * i + 1;
        answers.push_back(straight(letters.grid.squareAt(first), Direction::Right, 3));
        xml += fmt::format(R"(<r1_a a="{}" d="LR" p="{},{},{}" c="{}"/>)", letters.wordOn(answers.back()),
                           first, first + 1, first + 2, i == 0 ? longClue : "");
    }
    // Round two is a narrow grid with an empty clue and its answer down the first column. Round
    // three has 14 letters winding through 16 squares: along the first row, back along the second,
    // along the third and into the fourth from the right.
    xml += R"(<r2_Width v="5"/><r2_Height v="8"/><r2_Clue v=""/>
        <r2_Grid v="CENXT,OLAXE,LEPXA,APEXS,NHCXP,DAUXO,ENAXO,RTSXN"/>
        <r2_a a="COLANDER" d="TB" p="1,6,11,16,21,26,31,36"/>
        <r3_Width v="4"/><r3_Height v="4"/><r3_Grid v="CONG,UTAR,LATI,XXNO"/>
        <r3_a a="CONGRATULATION" d="TB" p="1,2,3,4,8,7,6,5,9,10,11,12,16,15"/>)";
    xml += fmt::format(R"(<r3_Clue v="{}"/><glyfinder/></p>)", longClue);

    FinderGame game;
    game.replaceFirstPuzzle(xml);
    game.start();
    for (const auto& line : game.peek().texts) {
        // Passes over texts that are no part of the clue, and those under 20 characters, which
        // might match a piece of it by chance.
        if (line.text.size() < 20 || longClue.find(line.text) == std::string::npos) continue;
        EXPECT_LE(line.box.bottom(), 368) << "The clue runs into the tiles: " << line.text;
    }
    EXPECT_TRUE(game.showsText(longClue) && game.showsPicture("page_10_"));
    game.hint();
    for (const Squares& answer : answers) game.trace(answer);
    game.continueToNextRound();
    game.hint();
    game.trace(colander);
    game.continueToNextRound();
    game.hint();
    game.trace(squaresAt({4, 4}, {1, 2, 3, 4, 8, 7, 6, 5, 9, 10, 11, 12, 16, 15}).value());
    game.waitForButton("playagainBtnt");
}

TEST(FinderScreen, AMegabyteClueIsCutAndTheRoundPlays) {
    std::string clue;
    while (clue.size() < 1 << 20) clue += "Mars, for one ";
    FinderGame game;
    // The 13 characters replaced are the sample's own clue, which is looked up by its text, so the
    // rest of the puzzle stays as it was.
    game.replaceFirstPuzzle(std::string(finderXml).replace(finderXml.find("Mars, for one"), 13, clue));
    game.start();
    // The clue repeats every 14 characters, so its first 200 end in "Mars" and the next one is a
    // comma. Adding that comma must find nothing, which fixes the cut at exactly 200.
    const std::string shown = clue.substr(0, 200);
    EXPECT_TRUE(game.showsText(shown));
    EXPECT_FALSE(game.showsText(shown + clue[200]));
    game.trace(planet);
    EXPECT_TRUE(game.showsText("You found this answer: PLANET"));
}

TEST(FinderScreen, ThePagesSlideOnToTheNextOpenClueUnlessThePlayerTurnsThem) {
    FinderGame game;
    game.start();
    game.trace(ketchup);
    EXPECT_TRUE(game.showsText("Red sauce"));
    // After a moment on the clue just answered, the pages move to the first open one, PLANET's.
    game.wait(1500);
    EXPECT_TRUE(game.showsText("Mars, for one"));

    game.trace(planet);
    // Turned by hand before the slide is due. From PLANET, two pages on is TURNIP's clue, and it
    // must still be there after the wait; the automatic slide would have gone to LADDER's.
    game.swipeToNextPanel();
    game.swipeToNextPanel();
    game.wait(2000);
    EXPECT_TRUE(game.showsText("Root vegetable"));

    // The fourth page belongs to KETCHUP, which is answered, so the hint goes back to LADDER.
    game.swipeToNextPanel();
    game.hint();
    EXPECT_TRUE(game.showsText("It has rungs")) << "An answered page leaves the hint to the first open one";
}

TEST(FinderScreen, EveryDialogSavesTheGameAndStopsTheClock) {
    FinderGame game;
    game.start();
    const std::pair<std::string_view, std::string_view> dialogs[] = {
        {"pauseBtn", "resumeBtn"}, {"helpBtn", "closeBtn"}, {"dictionaryBtn", "closeBtn"}};
    int seconds = 0;
    for (const auto& [opener, closer] : dialogs) {
        SCOPED_TRACE(opener);
        game.wait(5000);
        game.press(opener);
        // Opening the dialog has just saved the game, so this reads the clock as it was at that
        // moment and keeps it for the next turn.
        const int before = std::exchange(seconds, game.saved().value().timer.clocksecs);
        EXPECT_NEAR(seconds - before, 5, 1);
        // Were this time counted, the next difference would be about 45 seconds instead of 5.
        game.wait(40000);
        game.pressWhenReady(closer);
    }
}

TEST(FinderScreen, ResumesAtARoundsEndAndInTheMiddleOfRoundTwo) {
    FinderGame game;
    game.start();
    game.wait(30000);
    game.find({planet, ladder, turnip, ketchup});
    // Leaves while the round's result is up, before continue is pressed, so the save stands
    // between two rounds.
    game.platform.scenes().changeScene(scene::transToLanding);
    game.leaveAndResume();
    game.waitForBoard();
    EXPECT_TRUE(game.showsText("ROUND #2"));
    // 25 letters found after 30 seconds, at 4x: 25 x 100 x 4 = 10,000.
    EXPECT_TRUE(game.showsText("10,000"));

    game.find({saucepan, backwards(elephant)});  // Still at 5x.
    game.wait(30000);
    game.press("pauseBtn");
    // Time in the pause menu, which must be missing from the clock of 0:36 below.
    game.wait(60000);
    game.pressWhenReady("homeBtn");
    game.leaveAndResume();
    EXPECT_EQ(game.chipsOf("p1"), 0) << "The cards have yet to land";
    game.waitForBoard();
    // Two answers of eight letters each.
    EXPECT_EQ(game.chipsOf("p1"), 16);
    EXPECT_TRUE(game.showsText("0:36"));

    // It was found backwards before the game was saved. The restored answers must recognise the
    // same squares in the other direction.
    game.trace(elephant);
    EXPECT_THAT(game.banners(), ElementsAre("already"));
    game.hint();
    EXPECT_TRUE(game.showsText("C O L _ _ _ _ _"));
    game.trace(colander);  // The timer is at 4x, less the hint.
    // SAUCEPAN and ELEPHANT gave 4,000 each at 5x. COLANDER adds 8 x 100 x 3 = 2,400, since the
    // hint takes 4x down to 3x.
    EXPECT_TRUE(game.showsText("and scored 10,400 Points."));
    EXPECT_EQ(game.next().puzznumber, 2) << "Resuming uses up no puzzle";
}

TEST(FinderScreen, AGameThatWasSavedByItsLastAnswerEndsWhenItIsResumed) {
    FinderGame game;
    game.start();
    game.playToRoundThree();
    game.hint();
    game.press("closeBtn");
    FinderGameSave save = game.saved().value();
    // Puts the last answer into the save by hand, as if the game had stopped right after saving
    // it. Ten letters at 4x, doubled, are 8,000.
    save.playerarray.game.recordFinderAnswer({1, "PAINTBRUSH", 8000, 4, FinderRound::R3, paintbrush});
    save.roundjustended = true;
    game.app().saveObject.saveFinderGame(GameSubtype::Essential, save);

    game.leaveAndResume();
    game.waitForButton("playagainBtnt");
    // With no waits, the first rounds were played at 5x: 12,500 for 25 letters and 12,000 for 24.
    // The 8,000 bring the total to 32,500.
    EXPECT_TRUE(game.showsText("a total of 32,500 Points"));
    EXPECT_FALSE(game.saved());
}

TEST(FinderScreen, ASavedGameIsKeptWhenItsPuzzleIsUnreadableAndLetGoWhenItIsAnother) {
    std::string other(finderXml);
    // BASKET has as many letters as PLANET, so the replacement leaves the lengths in the puzzle
    // unchanged while the answer no longer fits the save.
    for (std::size_t at = 0; (at = other.find("PLANET", at)) != std::string::npos;)
        other.replace(at, 6, "BASKET");
    for (const auto& [text, title, kept] : {std::tuple(std::string("<puzzle>"), "LOADING PROBLEM", true),
                                            std::tuple(other, "PUZZLE CHANGED", false)}) {
        FinderGame game;
        game.start();
        game.trace(planet);
        game.press("closeBtn");
        const FinderGameSave save = game.saved().value();
        game.replaceFirstPuzzle(text);
        game.leaveAndResume();
        EXPECT_EQ(game.peek().alert.value().title, title);
        game.platform.alerts().choose(1);
        game.waitForLanding();
        EXPECT_EQ(game.saved(), kept ? std::optional(save) : std::nullopt);
    }
}

TEST(FinderScreen, EachRoundShowsItsOverlayOnceAndBeginNewSkipsNoPuzzle) {
    FinderGame game;
    game.start();
    game.find({planet, ladder, turnip, ketchup});
    // Switched on after round one has been played without its overlay. Round two's therefore comes
    // first, and round one's is still due on the next visit.
    game.app().prefObject.changeFirstInstructGlobal(true);
    game.app().prefObject.setPref(pref::seenFTInstructs, true);
    const auto tapAway = [&](std::string_view overlay) {
        // Waits under the overlay, so that the clock check at 0:00 afterwards proves that this
        // time was not counted.
        game.wait(3000);
        EXPECT_TRUE(game.showsPicture(overlay));
        EXPECT_FALSE(game.canPress("hintBtn"));
        game.tap({160, 240});
    };
    game.pressWhenReady("continueBtn");
    tapAway("overlay_2");
    game.waitForBoard();
    EXPECT_TRUE(game.showsText("0:00"));
    game.press("closeBtn");

    game.waitForLanding();
    game.enter();
    // The question about the saved game is held back until the overlay has been tapped away.
    EXPECT_THAT(game.dialogs(), IsEmpty());
    tapAway("overlay_1");
    game.pressWhenReady("beginnewBtn");
    game.waitForBoard();
    EXPECT_FALSE(game.saved());
    // The first game and the new one took a puzzle each; the visit that put up the overlay and the
    // question took none.
    EXPECT_EQ(game.next().puzznumber, 3);
}

TEST(FinderScreen, NewPuzzleStartsOverFromAnyRound) {
    FinderGame game;
    game.start();
    game.playToRoundThree();
    game.trace(paintbrushCuttingCorner);
    EXPECT_TRUE(game.showsText("FOUR CORNERS?"));
    // Long enough for the timer to fall below 5x, so that the 5 checked at the end shows a timer
    // started afresh.
    game.wait(31000);
    game.press("pauseBtn");
    game.sounds();
    game.pressWhenReady("newpuzzleBtn");
    game.waitForBoard();
    EXPECT_THAT(game.sounds(), Contains("togametrans").Times(1));
    EXPECT_FALSE(game.saved());
    EXPECT_EQ(game.peek().squares.size(), 36U);

    // A hint makes the new game save itself, which allows its record to be read.
    game.hint();
    const FinderGameSave save = game.saved().value();
    // Compares the whole record, so any point or answer left over from the old puzzle would show.
    EXPECT_EQ(save.playerarray.game, (FinderRecord{.hints = 1}));
    EXPECT_EQ(save.timer.currmultiple, 5);
}

TEST(FinderScreen, AnUnreadableNewPuzzleEndsTheVisitAndKeepsTheGame) {
    FinderGame game(GameSubtype::Collection1);
    game.start();
    game.trace(planet);
    // The first puzzle has been dealt by now, so this spoils the second, the one that the
    // new-puzzle button asks for.
    game.platform.documents.replace(game.nextFileName(), "<puzzle>");
    game.press("pauseBtn");
    const FinderGameSave save = game.saved().value();
    game.pressWhenReady("newpuzzleBtn");
    game.wait(40000);
    EXPECT_EQ(game.peek().alert.value().title, "LOADING PROBLEM");
    game.platform.alerts().choose(1);
    game.waitForLanding();
    // Equal to the save made when pausing, so the failed load and the 40 seconds under the alert
    // have changed nothing in it.
    EXPECT_EQ(game.saved(), save);
}

TEST(FinderScreen, AnotherPlayerTakesOverTheChipsAndThePoints) {
    FinderGame game(GameSubtype::Movies1);
    game.start();
    game.trace(planet);
    game.app().prefObject.setPref(pref::defaultSolPlayer, PlayerId::P3);
    dynamic_cast<FinderScreen&>(*game.platform.scenes().current()).refreshPlayerNamesAndIcons();
    game.trace(ladder);
    // Six squares of PLANET, found under the earlier player, and six of LADDER.
    EXPECT_EQ(game.chipsOf("p3"), 12);
    EXPECT_TRUE(game.showsText("6,000"));
    EXPECT_EQ(game.saved().value().playerarray.pid, PlayerId::P3);
}

TEST(FinderScreen, TheMiniCollectionSavesNothingAndAsksBeforeItIsLeft) {
    FinderGame game(GameSubtype::Mini, {.date = {2013, 1, 10}});
    game.start();
    game.playToRoundThree();
    // Looks in the essential collection's slot as well, in case the mini game had been saved
    // there.
    for (const GameSubtype subtype : {GameSubtype::Mini, GameSubtype::Essential})
        EXPECT_FALSE(game.app().saveObject.returnIfSavedGame(GameMode::Finder, subtype));

    game.press("closeBtn");
    EXPECT_THAT(game.peek().alert.value().buttons, ElementsAre("QUIT", "DON'T QUIT"));
    EXPECT_FALSE(game.showsPicture("gfx/letters/"));
    game.wait(60000);
    // Buttons are numbered from one, so this is DON'T QUIT; the choice of 1 further down quits.
    game.platform.alerts().choose(2);
    game.trace(paintbrush);
    // 10 letters at 5x, doubled, are 10,000. Had the minute under the alert counted, the multiple
    // would have been 3 and the points 6,000.
    EXPECT_TRUE(game.showsText("You scored 10,000 in the final round"));
    EXPECT_THAT(game.sounds(), Contains("minigameend"));
    game.waitForButton("miniActionBtn");
    game.wait(1600);
    EXPECT_THAT(game.sounds(), Contains("cheer_end"));

    game.press("playagainBtnt");
    game.waitForBoard();
    game.press("closeBtn");
    game.platform.alerts().choose(1);
    game.waitForLanding();
}

TEST(FinderScreen, ATabletsPanelsHaveHintButtonsThatGiveWayToThePoints) {
    FinderGame game;
    // Must come before `enter`, which builds the screen for the kind of device set here.
    game.app().Constants.isIPhone = false;
    const auto hintButtons = [&](bool active) {
        std::vector<drive::Look::Button> buttons = game.peek().buttons;
        std::erase_if(buttons,
                      [&](const auto& button) { return button.id != "hintBtn" || button.active != active; });
        return buttons;
    };
    game.enter();
    EXPECT_THAT(hintButtons(true), IsEmpty());
    game.waitForBoard();
    EXPECT_FALSE(game.showsPicture("cluepanel"));
    EXPECT_TRUE(game.showsPicture("clock_bkg"));
    ASSERT_EQ(hintButtons(true).size(), 2U) << "The panel's and the screen's";

    game.swipeToNextPanel();
    // Both buttons have the id hintBtn, so this one is picked by its place on the screen.
    game.tap(hintButtons(true).front().box.centre());
    game.wait(350);
    EXPECT_TRUE(game.showsText("L A _ _ _ _"));
    game.trace(ladder);
    EXPECT_TRUE(game.showsText("2,400 Points"));
    // The answered panel shows its points where its button was, which leaves the screen's own
    // button.
    EXPECT_EQ(hintButtons(true).size(), 1U);
    // Gives the panels time to slide on to an open clue, whose button brings the number back to
    // two; the pause menu then disables both.
    game.wait(2000);
    game.press("pauseBtn");
    EXPECT_EQ(hintButtons(false).size(), 2U);

    game.pressWhenReady("homeBtn");
    game.leaveAndResume();
    game.waitForBoard();
    game.swipeToNextPanel();
    // The points of an answered panel must be rebuilt from the save, not just drawn when the
    // answer is found.
    EXPECT_TRUE(game.showsText("2,400 Points"));
}

}  // namespace
}  // namespace glyphspin::test
