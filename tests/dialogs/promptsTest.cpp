/*
 * Checks three small dialogs that ask the player something: the minutes of a timed game, going on
 * after the time ran out, and resuming a saved game. Each is opened through Opener, and what it
 * tells its listener is compared with the presses. The last test measures the longest description
 * a saved game can have.
 */
#include "dialogs/opener.h"
#include "state/constants/dialoguePrompts.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(MinutesDialog, StoresAndTellsEveryChangeButNotARepeat) {
    Opener game;
    game.open<MinutesDialog>(game);
    EXPECT_EQ(game.button("8").state, true);
    // The dialog starts at 8, so pressing 8 changes nothing, and neither does the second 10. That
    // leaves 10 and 5 to be told, with 5 the value kept.
    for (const char* id : {"8", "10", "10", "5", "beginNewBtn"}) game.press(id);
    EXPECT_THAT(game.heard, ElementsAre("10", "5", "begin timed"));
    EXPECT_EQ(game.app().prefObject.getPref(pref::speedGameMinutes), 5);
    EXPECT_THAT(game.activeButtons(), IsEmpty());
}

TEST(TimeExpiredDialog, ASecondTapDoesNotContinueTwice) {
    Opener game;
    game.open<TimeExpiredDialog>(game, "Ann just ran out of time!", "Bob, it is now your turn.");
    // The two sentences are joined by a space into one text.
    EXPECT_TRUE(game.showsText("Ann just ran out of time! Bob, it is now your turn."));
    game.press("continueBtn");
    game.press("continueBtn");
    EXPECT_THAT(game.heard, ElementsAre("play on"));
}

TEST(ResumeDialog, EitherAnswerSwitchesBothOff) {
    const std::tuple<GameMode, const char*, const char*, const char*> cases[] = {
        {GameMode::Mps2, "resumesaved", "resumeBtn", "restore"},
        {GameMode::Finder, "resumepuzzle", "beginnewBtn", "begin new"},
    };
    for (const auto& [mode, kind, id, result] : cases) {
        Opener game;
        game.open<ResumeDialog>(game, Words{}, mode);
        EXPECT_THAT(game.dialogs(), ElementsAre(kind));
        game.press(id);
        EXPECT_THAT(game.heard, ElementsAre(result));
        EXPECT_THAT(game.activeButtons(), IsEmpty());
    }
}

TEST(ResumeDialog, TheLongestDescriptionStaysInItsPlaceAndLosesNoWord) {
    const std::string name(maxNameLength, 'W');
    const Words lines{"-- The placement of all chips on the board.",
                      "-- The Players: " + name + " and " + name,
                      "   and " + name,
                      "-- The Times: " + name + " (10:00) and " + name + " (EXPIRED)",
                      "   and " + name + " (10:00)",
                      "-- Be ready " + name + "!  It's your turn."};
    Opener game;
    game.open<ResumeDialog>(game, lines, GameMode::Mps3);

    // The negative inset widens the place by 2 on each side as a tolerance.
    const Box room = constants::dialogue::resumesavetext.box.inset(-2);
    std::string given;
    std::string shown;
    for (const std::string& line : lines) given += line;
    for (const auto& [text, box] : game.peek().texts) {
        // Collects each text on the screen, so the comparison below also fails if the dialog shows
        // anything besides the description.
        shown += text;
        // Two opposite corners inside the place mean that the whole box is inside.
        EXPECT_TRUE(room.contains(box.topLeft()) && room.contains({box.right(), box.bottom()})) << text;
    }
    // Spaces are left out on both sides, because wrapping may drop them at a line's end. Letters
    // lost or doubled still show.
    std::erase(given, ' ');
    std::erase(shown, ' ');
    EXPECT_EQ(shown, given);
}

}  // namespace
}  // namespace glyphspin::test
