/*
 * Opens the panels shown at the end of a game or round and checks their buttons, their texts and
 * their place on the screen. Presses travel from the panel to Opener, which notes them in order.
 * The layout tests read boxes back from the running screen and compare them with each other or
 * with the layout constants. The sponsor test also follows the alert between the button and the
 * opened address.
 */
#include "dialogs/di_endgamechallenge.h"
#include "dialogs/di_endgamefrenzy.h"
#include "dialogs/di_endgamemp.h"
#include "dialogs/opener.h"
#include "state/constants/dialogueGameOver.h"
#include "state/constants/scorepanel.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const EndTexts texts{"WELL DONE!", "That was quick."};
// The order matters: the test of the columns takes out the bonus word row by its position, and the
// elapsed time is the one row without a note.
const std::vector<TimeRow> rows{{"Actual Elapsed Time:", "1:02:10", ""},
                                {"Hint Time Addition:", "+  3:20", "(10 Hints)"},
                                {"Deduction for Double Words:", "–  1:15", "(5 Doubles)"},
                                {"Deduction for Bonus Words:", "–  2:00", "(12 Bonus Words)"},
                                {"Deduction for 100% of Grid:", "–  0:30", "(Perfect 100%)"},
                                {"Final Time:", " **  0:00", "(MIN of 0:00)"}};

// Finds a text by its exact wording and returns the first match. A missing text throws, so the
// test fails with its name instead of measuring an empty box.
Box boxOf(Opener& game, std::string_view text) {
    for (const auto& shown : game.peek().texts) {
        if (shown.text == text) return shown.box;
    }
    throw std::runtime_error("not shown: " + std::string(text));
}

TEST(EndPanel, EveryFormPostsAndStaysThenLeavesByPlayAgainOrHome) {
    const std::function<void(Opener&)> forms[] = {
        [](Opener& game) { game.open<BoardGameEndPanel>(game, texts); },
        [](Opener& game) { game.open<ChallengeEndPanel>(game, texts); },
        [](Opener& game) { game.open<FrenzyEndPanel>(game, texts, rows, GameMode::Frenzy); },
        [](Opener& game) { game.open<FinderEndPanel>(game, texts, GameSubtype::Essential); },
    };
    for (const auto& open : forms) {
        Opener game;
        open(game);
        game.press("postfacebookBtnt");
        // Posting leaves the panel up with its three buttons working, so the player can still
        // choose how to leave.
        EXPECT_THAT(game.activeButtons(), ElementsAre("homeBtn", "playagainBtnt", "postfacebookBtnt"));
        game.press("playagainBtnt");
        game.wait(350);
        EXPECT_THAT(game.dialogs(), IsEmpty());

        open(game);
        game.press("homeBtn");
        EXPECT_THAT(game.activeButtons(), IsEmpty());
        // The list has been growing since the first opening, so it covers both visits to the
        // panel.
        EXPECT_THAT(game.heard, ElementsAre("post", "again", "home"));
    }
}

TEST(EndPanel, TheWidestNamesShrinkIntoTheirPlaces) {
    // W stands for the widest letter, so a name full of them is the hardest case for the layout.
    const std::string name(maxNameLength, 'W');
    const std::string body = name + " took too long and time expired. " + name + " is the winner!";
    Opener game;
    game.open<BoardGameEndPanel>(game, EndTexts{name + " WINS THE GAME!", body});
    EXPECT_TRUE(game.showsText(body));
    const auto& layout = constants::dialogue::gameovermp;
    for (const auto& [text, box] : game.peek().texts) {
        // This text is left out of the check, which asks the others to end above the button row.
        if (text == "Post the Winning Word!") continue;
        EXPECT_LE(box.width, layout.body.box.width) << text;
        EXPECT_LE(box.bottom(), layout.buttonRow.y) << text;
    }
}

TEST(EndPanel, TheBigBoardsFormsLeaveTheScorePanelInView) {
    const Point place = constants::scorepanel::scorepanels3player.front();
    for (const Size size : {normalScreen, tallScreen}) {
        Opener game({.size = size});
        const Point title = place + constants::scorepanel::challengetext.title.point;
        // Turns a stage position into a screenshot pixel: the distance from the top left corner of
        // the visible screen, at two pixels a unit.
        const Point pixel = (title - game.platform.device.screen().topLeft()) * 2;
        // Takes a new screenshot at each call, so it can be compared before and after the panels
        // open.
        const auto colour = [&] {
            return game.screenshot().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        };
        const Color uncovered = colour();
        // Both panels are opened one over the other, so one look at the pixel shows whether either
        // of them covers the score panel.
        game.open<BoardGameEndPanel>(game, texts);
        game.open<ChallengeEndPanel>(game, texts);
        EXPECT_EQ(colour(), uncovered);
    }
}

TEST(FrenzyEndPanel, TheColumnsLineUpRowByRowAboveTheButtons) {
    for (const GameMode mode : {GameMode::Frenzy, GameMode::Wsf}) {
        std::vector<TimeRow> shown = rows;
        // Removes the bonus word row, which this mode is shown without.
        if (mode == GameMode::Wsf) shown.erase(shown.begin() + 3);
        Opener game;
        game.open<FrenzyEndPanel>(game, texts, shown, mode);
        EXPECT_EQ(game.canPress("postfacebookBtnt"), mode == GameMode::Frenzy);

        float above = boxOf(game, texts.body).bottom();
        for (const TimeRow& row : shown) {
            const Box label = boxOf(game, row.label);
            const Box time = boxOf(game, row.time);
            // The exchange yields the bottom of the line above and stores this one's for the next
            // row. The first label is measured against the body text, and after the loop the last
            // bottom is compared with the buttons.
            EXPECT_GE(label.y, std::exchange(above, label.bottom())) << row.label;
            EXPECT_LT(label.right(), time.x) << row.label;
            EXPECT_NEAR(time.centre().y, label.centre().y, 0.01);
            if (row.note.empty()) continue;
            EXPECT_LT(time.right(), boxOf(game, row.note).x);
            EXPECT_NEAR(boxOf(game, row.note).centre().y, label.centre().y, 0.01);
        }
        EXPECT_LT(above, game.button("homeBtn").box.y);
    }
}

TEST(FinderRoundPanel, OffersOnlyContinue) {
    Opener game;
    game.open<FinderRoundPanel>(game, texts);
    EXPECT_THAT(game.activeButtons(), ElementsAre("continueBtn"));
    game.press("continueBtn");
    EXPECT_THAT(game.heard, ElementsAre("next round"));
}

TEST(FinderEndPanel, TheMiniCollectionsSponsorStaysUntilPost) {
    Opener game;
    auto& panel = game.open<FinderEndPanel>(game, texts, GameSubtype::Mini);
    // The sponsor button may come later than the 350 ms that open() waits.
    game.waitForButton("miniActionBtn");
    // Answer 2 declines with a thump and opens nothing, answer 1 opens the sponsor's address with
    // a twinkle. The button is pressed again after the first answer, so it has to outlast it.
    const std::tuple<int, const char*, Words> answers[] = {
        {2, "thump", {}}, {1, "twinkle", {game.app().Constants.sponsorURL.url}}};
    for (const auto& [answer, sound, opened] : answers) {
        game.press("miniActionBtn");
        game.platform.alerts().choose(answer);
        game.runFrame();
        const drive::Look look = game.look();
        EXPECT_THAT(look.sounds, ElementsAre("click", sound));
        EXPECT_EQ(look.opened, opened);
    }
    panel.toggleButtons(false);
    EXPECT_THAT(game.activeButtons(), IsEmpty());

    panel.toggleButtons(true);
    game.press("postfacebookBtnt");
    // After a post, switching the buttons back on brings the usual three but no longer the
    // sponsor's.
    panel.toggleButtons(true);
    EXPECT_THAT(game.activeButtons(), ElementsAre("homeBtn", "playagainBtnt", "postfacebookBtnt"));
}

}  // namespace
}  // namespace glyphspin::test
