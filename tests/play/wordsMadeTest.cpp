/*
 * Drives the sliding panel of made words through whole games, with the buttons and touches a
 * player has, and checks what is drawn and heard. The fixture is itself the game: it makes the
 * panel on the live game screen, slides it, and reads the rows, the blinking squares and the
 * scroll position back from the drawing. A test has to create the panel before it slides it.
 * Together the tests cover holding a row, dragging a long column, masking the author's words, a
 * mode without columns and a time-out.
 */
#include <gmock/gmock.h>

#include "board/gameScreen.h"
#include "play/bigBoardGame.h"
#include "state/constants/wordsmade.h"

namespace glyphspin::test {
namespace {

using constants::wordsmade::vertspacing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum PlayerId;

struct WordsMadeTest : testing::Test, BigBoardGame {
    WordsMadePanel& createPanel() { return live<GameScreen>().createWordsMadePanel(); }

    // The same press sends the panel up or down, so a test must keep track of which way it goes.
    // The wait lets the slide finish before anything is looked up.
    void slide() {
        press("panelBtn");
        wait(300);
    }

    bool isUp() { return showsPicture("wordsmade_bkg"); }

    /// The frontmost text that reads so.
    Point row(std::string_view word) {
        const auto texts = peek().texts;
        const auto found = std::ranges::find(texts.rbegin(), texts.rend(), word, &drive::Look::Text::text);
        if (found == texts.rend()) throw std::runtime_error("no such row");
        return found->box.centre();
    }

    // Read from the drawing and not asked of the panel: an item that bears the hint's shader is
    // matched by its centre to a square of the board.
    Squares blinking() {
        const auto shade = platform.assets.picture(std::string(constants::letterboard::hintshadergfx));
        const auto squares = peek().squares;
        Squares found;
        for (const DrawItem& item : platform.stage().drawList()) {
            if (item.image != shade) continue;
            const Point centre = item.state.transform(item.box.centre());
            const auto under = std::ranges::find(squares, centre, &drive::Look::Square::centre);
            // The position found counts from 0 and squareAt from 1, so the first square in the
            // list is number 1.
            found.push_back(boardGrid.squareAt(static_cast<int>(under - squares.begin()) + 1));
        }
        return found;
    }

    long yellowRows() {
        return std::ranges::count(platform.stage().drawList(), Color{255, 255, 0}, &DrawItem::color);
    }

    /// Which of the words W1, W2 and so on show, between the arrows that do.
    std::string window() {
        std::string shown = showsPicture("arrow_top") ? "^" : "";
        for (const auto& label : peek().texts) {
            // Two characters with a leading W keep the headings out. This works for W1 to W9; a
            // W10 would be left out.
            if (label.text.size() == 2 && label.text[0] == 'W') shown += label.text[1];
        }
        return shown + (showsPicture("arrow_bottom") ? "v" : "");
    }
};

// Word n lies on the single square {n, n}, so the square that blinks tells which word is held.
std::vector<ListedWord> numbered(int count) {
    std::vector<ListedWord> words;
    for (int n = 1; n <= count; ++n) words.push_back({"W" + std::to_string(n), {{n, n}}});
    return words;
}

TEST_F(WordsMadeTest, ListsEachSeatsWordsAndBlinksTheOneThatIsHeld) {
    app().prefObject.setPref(pref::playerName(P3), "James");
    enterWithKnownCards(GameMode::Mp3);
    EXPECT_FALSE(showsPicture("wordsmade")) << "the game never makes one by itself";
    const PlacedWord& anns = puzzle.across[0];
    const PlacedWord& bobs = puzzle.down[0];
    // Ann's word is made before the panel exists and Bob's after, so the list has to show both
    // earlier words and later ones.
    play(anns.squares);
    createPanel();
    play(bobs.squares);
    slide();
    EXPECT_TRUE(showsText("Ann's Words: " + anns.word + " Bob's Words: " + bobs.word + " James' Words:"));
    EXPECT_FALSE(canPress("pauseBtn") || square({1, 1}).inView);

    // A hold can end with a lifted finger or a cancelled touch, and both must put out the squares
    // and the yellow row.
    const std::array<Action, 2> endings{[&] { up({300, 100}); }, [&] { cancel(); }};
    for (const Action& endHold : endings) {
        // Drops the sounds heard so far, so that the next call returns just that of the touch.
        sounds();
        down(row(bobs.word));
        EXPECT_THAT(sounds(), ElementsAre("highgood"));
        EXPECT_EQ(blinking(), bobs.squares);
        // The squares are lit at once, dark at 400 and lit again at 700. A single look could not
        // tell blinking from a steady light.
        wait(400);
        EXPECT_THAT(blinking(), IsEmpty());
        wait(300);
        EXPECT_EQ(blinking(), bobs.squares);
        EXPECT_EQ(yellowRows(), 1);
        endHold();
        EXPECT_THAT(blinking(), IsEmpty());
        EXPECT_EQ(yellowRows(), 0);
    }

    slide();
    EXPECT_FALSE(isUp());
    press("pauseBtn");
    EXPECT_FALSE(canPress("panelBtn"));
    pressAndPlay("newpuzzleBtn");
    slide();
    EXPECT_TRUE(showsText("Ann's Words: Bob's Words: James' Words:"));
}

TEST_F(WordsMadeTest, ADragScrollsALongColumnAndARebuildReturnsToTheFirstRows) {
    enterWithKnownCards(GameMode::Mp2);
    WordsMadePanel& panel = createPanel();
    // The second pass runs on the screen as turned at the end of the first. The column then runs
    // the other way, so the finger's path is multiplied by -1.
    for (const float downwards : {1.0F, -1.0F}) {
        SCOPED_TRACE(downwards > 0 ? "upright" : "turned");
        const auto dragRows = [&](std::string_view word, float rows) {
            drag(row(word), row(word) + Point{0, downwards * rows * vertspacing});
            return window();
        };
        slide();
        panel.restoreSavedPlayerWordList(P2, numbered(6));
        // Six rows fit, so there is nowhere to scroll.
        EXPECT_EQ(dragRows("W6", -3), "123456");
        panel.restoreSavedPlayerWordList(P2, numbered(8));
        // A drag of 1.2 rows settles on a whole row. Eight words with six in view leave two rows
        // to scroll, so the drag of five after it stops with W3 on top.
        EXPECT_EQ(dragRows("W2", -1.2F), "^234567v");
        EXPECT_EQ(dragRows("W6", -5), "^345678");
        EXPECT_EQ(dragRows("W3", 5), "123456v");
        EXPECT_EQ(dragRows("W6", -5), "^345678");

        down(row("W8"));
        EXPECT_THAT(blinking(), ElementsAre(Square{8, 8}));
        // Adding a word rebuilds the column under the finger. The hold ends there, and the move
        // and lift that follow scroll nothing.
        panel.addWordToMadeList(P2, {"W9"});
        EXPECT_THAT(blinking(), IsEmpty());
        move({100, 200});
        up({100, 200});
        EXPECT_EQ(window(), "123456v");

        dragRows("W6", -2);
        panel.resetWordsMadeForNewGame();
        EXPECT_EQ(window(), "");
        slide();
        press("rotateScreenBtn");
        waitForBoard();
    }
}

TEST_F(WordsMadeTest, TheAuthorsWordsStaySecretUntilTheChallengeIsOver) {
    enter(GameMode::Challenge);
    createPanel();
    // The panel exists before the board has come, and its button must stay dead until then.
    EXPECT_FALSE(canPress("panelBtn"));
    waitForBoard();
    const PlacedWord& first = puzzle.across[0];
    play(first.squares);
    handOverTo(P3);
    slide();
    EXPECT_TRUE(showsText("Cy's Words: " + first.word + " 1,000 Quarle Venmark's Words: XXXXXX 1,000"));
    sounds();
    down(row("XXXXXX"));
    EXPECT_THAT(sounds(), ElementsAre("baddink"));
    EXPECT_THAT(blinking(), IsEmpty());
    cancel();
    slide();

    // Starts at 1 because across[0] is already on the board.
    for (std::size_t i = 1; i < puzzle.across.size(); ++i) play(puzzle.across[i].squares);
    for (const PlacedWord& word : puzzle.down) play(word.squares);
    slide();
    EXPECT_FALSE(canPress("playagainBtnt"));
    EXPECT_TRUE(showsText("Quarle Venmark's Words: " + first.word));
    down(row(first.word));
    EXPECT_EQ(blinking(), first.squares);
    cancel();
    slide();
    EXPECT_FALSE(canPress("enterBtn")) << "the game is still over";

    pressAndPlay("playagainBtnt");
    slide();
    EXPECT_TRUE(showsText("Cy's Words: Quarle Venmark's Words: XX"));
}

TEST_F(WordsMadeTest, StaysOutOfSightInAModeThatHasNoColumns) {
    enter(GameMode::Finder);
    waitForBoard();
    createPanel();
    press("pauseBtn");
    pressAndPlay("newpuzzleBtn");
    EXPECT_FALSE(showsPicture("wordsmade"));
}

TEST_F(WordsMadeTest, ATimeOutSendsItDownAndEndsTheHold) {
    enterWithKnownCards(GameMode::Mps3, 3);
    createPanel().addWordToMadeList(P1, numbered(1).front());
    slide();
    down(row("W1"));
    // The hold must be running here, or the empty results below would prove nothing.
    ASSERT_THAT(blinking(), SizeIs(1));
    waitForButton("continueBtn");
    wait(200);
    EXPECT_FALSE(isUp() || canPress("panelBtn") || canPress("enterBtn"));
    EXPECT_THAT(blinking(), IsEmpty());
    // A second look 300 later, because a blink that still ran could have been in its dark phase at
    // the first.
    wait(300);
    EXPECT_THAT(blinking(), IsEmpty());

    pressAndPlay("continueBtn");
    slide();
    EXPECT_TRUE(isUp());
}

}  // namespace
}  // namespace glyphspin::test
