/*
 * Checks how the landing screen brings in its bars, slides its drawers, shows the players and
 * leads on to a game. Most tests compare the ids of the active buttons, and the tops of the three
 * bars that move, with what a state should give. FrontDoor is pressable from the start, while the
 * first test uses a plain Game to watch the splash give way. Reading sounds() empties it, so a
 * bare call drops earlier sounds before the ones to be compared.
 */
#include <gmock/gmock.h>

#include "frontend/landingscreen.h"
#include "play/frontDoor.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using Ids = std::vector<std::string>;

// These five answer whenever the landing screen is at rest, whichever drawer is open. The id
// qvmbar stays the same whether the bar shows the author or the board game.
const Ids bars{"solbar", "mpbar", "identbar", "hiscoresbar", "qvmbar"};
const Ids onePlayerButtons{"finderBtn",      "frenzyBtn",       "challengeBtn",
                           "ws_frenzyBtn",   "findermovieBtn",  "frenzycoll1Btn",
                           "findercoll1Btn", "frenzymagic1Btn", "challengecoll1Btn"};
const Ids boardGameButtons{"mp2Btn", "mp3Btn", "mps2Btn", "mps3Btn"};

// Takes its list by value, so the shared constants stay as they are.
Ids withBars(Ids ids) {
    ids.insert(ids.end(), bars.begin(), bars.end());
    return ids;
}

// A button can be present with a box and still be inactive, as the bars are while they slide in.
Ids activeButtons(Harness& game) {
    Ids ids;
    for (const auto& button : game.peek().buttons) {
        if (button.active) ids.push_back(button.id);
    }
    return ids;
}

// Listed from the top bar down. y grows downwards, so a bar that has risen has a smaller value.
std::array<float, 3> drawerTops(Harness& game) {
    return {game.button("solbar").box.y, game.button("mpbar").box.y, game.button("identbar").box.y};
}

// The cast to a reference throws if another scene is current, which fails the test at once.
LandingScreen& landingOf(Harness& game) {
    return dynamic_cast<LandingScreen&>(*game.platform.scenes().current());
}

TEST(LandingScreenTest, FollowsTheSplashAndAnswersOnceItsBarsAreIn) {
    // The lowest bar comes to rest 8 above the given bottom, so at 472 on the small screen and 516
    // on the tall one.
    for (const auto& [size, bottom] : {std::pair{smallScreen, 480.F}, std::pair{tallScreen, 524.F}}) {
        Game game({.size = size});
        game.waitUntil([&] { return game.peek().scene == "landingscreen"; }, "the landing screen");
        EXPECT_THAT(game.sounds(), ElementsAre("reveal_low"));
        EXPECT_THAT(game.peek().buttons, IsEmpty()) << "They start below the screen";

        game.wait(750);
        // By now the bars are already in their final place, as the next check shows, but they must
        // not answer until a little later.
        EXPECT_THAT(activeButtons(game), IsEmpty());
        EXPECT_EQ(game.button("qvmbar").box.bottom(), bottom - 8);
        game.wait(100);
        EXPECT_THAT(activeButtons(game), UnorderedElementsAreArray(bars));
        EXPECT_EQ(game.button("identbar").box.bottom(), game.button("hiscoresbar").box.y);
    }
}

TEST(LandingScreenTest, EveryBarMovesTheDrawersFromEveryState) {
    // rise tells how far solbar, mpbar and identbar stand above their rest. A drawer opens beneath
    // its own bar and lifts the bars above it too: for mp, solbar and mpbar both go up by 134
    // while identbar stays.
    struct State {
        std::array<float, 3> rise;
        Ids buttons;
    };
    const State closed{{0, 0, 0}, {}};
    const State sol{{226, 0, 0}, onePlayerButtons};
    const State mp{{134, 134, 0}, boardGameButtons};
    const State ident{{134, 134, 134}, {"changeIdentityBtn"}};
    // Each row starts from the state the row before it left, so the order matters. The twelve rows
    // cover each change between the four states once. swish4 goes with opening a drawer from
    // closed or moving to a lower bar, swish1 with closing or moving to a higher one: sol to ident
    // gives swish4, ident to sol gives swish1.
    const std::tuple<const char*, const State&, const char*> tour[] = {
        {"solbar", sol, "swish4"},      {"mpbar", mp, "swish4"},   {"identbar", ident, "swish4"},
        {"identbar", closed, "swish1"}, {"mpbar", mp, "swish4"},   {"solbar", sol, "swish1"},
        {"identbar", ident, "swish4"},  {"mpbar", mp, "swish1"},   {"mpbar", closed, "swish1"},
        {"identbar", ident, "swish4"},  {"solbar", sol, "swish1"}, {"solbar", closed, "swish1"},
    };

    FrontDoor game;
    const auto rest = drawerTops(game);
    game.sounds();
    for (int step = 0; const auto& [bar, state, sound] : tour) {
        SCOPED_TRACE(step++);
        game.press(bar);
        game.wait(200);
        // In mid-slide even the bars are off. They answer again by 280 after the press.
        EXPECT_THAT(activeButtons(game), IsEmpty());
        game.wait(80);
        EXPECT_THAT(activeButtons(game), UnorderedElementsAreArray(withBars(state.buttons)));
        EXPECT_THAT(drawerTops(game),
                    ElementsAre(rest[0] - state.rise[0], rest[1] - state.rise[1], rest[2] - state.rise[2]));
        EXPECT_THAT(game.sounds(), ElementsAre("click", sound));
    }
}

TEST(LandingScreenTest, ADialogShutsTheDrawersAndKeepsEverythingOff) {
    FrontDoor game;
    const auto rest = drawerTops(game);
    game.press("mpbar");
    game.waitForButton("mp2Btn");
    game.sounds();

    // The first round starts with a drawer open, so its closing swish1 comes before the dialog's
    // swish4. In the second round the drawers are already shut and swish1 is missing.
    for (const Ids& sounds : {Ids{"click", "swish1", "swish4"}, Ids{"click", "swish4"}}) {
        game.press("qvmbar");
        game.wait(500);
        EXPECT_EQ(game.sounds(), sounds);
        EXPECT_EQ(drawerTops(game), rest);
        EXPECT_THAT(activeButtons(game), ElementsAre("homeBtn"));
        game.press("homeBtn");
        game.wait(200);
        // Home has been pressed but the dialog is still leaving, so the bars must wait.
        EXPECT_FALSE(game.canPress("solbar"));
        game.wait(200);
        EXPECT_THAT(activeButtons(game), UnorderedElementsAreArray(bars));
        game.sounds();
    }
}

TEST(LandingScreenTest, ShowsThePlayersWithLongNamesCut) {
    FrontDoor game;
    // Preferences alone do not change the screen here, so the names are refreshed after they are
    // set. The row of W's is the widest case that stays uncut.
    game.preferences().setPref(pref::playerName(PlayerId::P1), "WWWWWWWWWWWWWWWW");
    game.preferences().setPref(pref::playerName(PlayerId::P2), "Seventeen letters");
    game.preferences().setPref(pref::playerName(PlayerId::P3), "Aéééééééééééééééé");
    game.preferences().setPref(pref::playerIcon(PlayerId::P2), 12);
    landingOf(game).refreshPlayerNamesAndIcons();
    game.press("identbar");
    game.waitForButton("changeIdentityBtn");

    const auto names = game.peek().texts;
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[0].text, "WWWWWWWWWWWWWWWW");
    // A cut name keeps up to 14 bytes before the dots. "Seventeen lett" is exactly 14. In the next
    // name A takes one byte and each é two, so six of them make 13 and a seventh would pass the
    // limit.
    EXPECT_EQ(names[1].text, "Seventeen lett...");
    EXPECT_EQ(names[2].text, "Aéééééé...") << "fourteen bytes at most, and no character split";
    // Even the widest name must stay on the screen and clear of its neighbour.
    EXPECT_GE(names[0].box.x, 0);
    EXPECT_LT(names[0].box.right(), names[1].box.x);
    EXPECT_TRUE(game.showsPicture("avatar/p2_12.png"));
    EXPECT_FALSE(game.showsPicture("avatar/p2_2.png"));
}

TEST(LandingScreenTest, TheAuthorBarTakesTurnsWithTheBoardGameFromTheFifthLaunch) {
    // The folder outlives each game in the loop, which is how the count of launches carries over.
    // Launches 5 and 7 show the board game, 6 the author again.
    const TempFolder documents;
    for (int launch = 1; launch <= 7; ++launch) {
        FrontDoor game({.size = smallScreen, .documents = documents.path()});
        EXPECT_TRUE(game.showsPicture(launch == 5 || launch == 7 ? "boardgame_bar" : "author_bar")) << launch;
    }
}

TEST(LandingScreenTest, InTheMiniSeasonTenButtonsShareTheDrawer) {
    FrontDoor game({.date = miniSeason});
    game.press("solbar");
    game.waitForButton("finderminiBtn");

    Ids buttons = onePlayerButtons;
    buttons.push_back("finderminiBtn");
    EXPECT_THAT(activeButtons(game), UnorderedElementsAreArray(withBars(buttons)));
    // With a tenth button in the drawer, the buttons shrink to four fifths: 102 becomes 81.6.
    EXPECT_FLOAT_EQ(game.button("findercoll1Btn").box.width, 102 * 0.8F);

    // The mini button's picture reaches over the right edge of Finder's.
    const Box finder = game.button("finderBtn").box;
    // The tap lands 8 inside Finder's right edge, within the overlap, so the subtype tells which
    // of the two buttons took it.
    game.tap({finder.right() - 8, finder.centre().y});
    EXPECT_EQ(game.app().GBL.gamesubtype, GameSubtype::Essential);
}

TEST(LandingScreenTest, LeadsThroughEachFirstTimeSceneOnce) {
    // The order matters, since each visit changes what later ones meet. challengeBtn leads to
    // di_firsttime_play at first and to transScreen when it comes round again, while
    // challengecoll1Btn still has a first-time scene of its own in between.
    const std::pair<const char*, const char*> visits[] = {
        {"ws_frenzyBtn", "transScreen"}, {"challengeBtn", "di_firsttime_play"},
        {"finderBtn", "transScreen"},    {"challengecoll1Btn", "di_firstchallenge"},
        {"challengeBtn", "transScreen"},
    };
    FrontDoor game;
    for (const auto& [button, next] : visits) {
        game.choose(button);
        EXPECT_EQ(game.sceneName(), next) << button;
        game.goHome();
    }
}

TEST(LandingScreenTest, AVisitLeavesNothingBehind) {
    FrontDoor game;
    game.preferences().changeFirstInstructGlobal(false);
    // Counted on the landing screen before the visit and compared there after it, so anything the
    // game screen fails to release shows up as a difference.
    const LiveCounts before = game.peek().live;
    game.choose("mp3Btn");
    game.waitForScene("gamescreen");
    game.goHome();
    EXPECT_EQ(game.peek().live, before);
}

}  // namespace
}  // namespace glyphspin::test
