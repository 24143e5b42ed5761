/*
 * Plays the board modes as a user would, by waiting for buttons and pressing them, so that tests
 * can speak of words and squares. A known puzzle is loaded at construction; saving its cards as a
 * game and resuming that game gives a board on which its answers can be played. Playing a word
 * brings its squares into view one by one, taps them, then presses enter.
 */
#include "play/bigBoardGame.h"

#include "board/challengeScore.h"
#include "state/constants/letterboard.h"
#include "state/gameChoices.h"
#include "state/sceneNames.h"

namespace glyphspin::test {

// The puzzle is read through the platform that the Game base has already set up; value() throws if
// the file is missing or does not parse.
BigBoardGame::BigBoardGame(const Launch& launch)
    : Game(launch),
      puzzle(
          parseChallengeXML(platform.resources.read("puzzles/glychallenge120101.xml").text.value()).value()) {
    app().prefObject.changeFirstInstructGlobal(false);
    for (const auto& [player, name] :
         {std::pair{PlayerId::P1, "Ann"}, {PlayerId::P2, "Bob"}, {PlayerId::P3, "Cy"}})
        app().prefObject.setPref(pref::playerName(player), name);
}

int BigBoardGame::authorsScore(const std::vector<std::string>& moreWords) const {
    std::vector<std::string> words = moreWords;
    for (const auto& answers : {puzzle.across, puzzle.down}) {
        for (const PlacedWord& answer : answers) words.push_back(answer.word);
    }
    return challengeTotal(words);
}

void BigBoardGame::enter(GameMode mode) {
    waitForScene(scene::landingscreen);
    const std::string_view drawer = isBoardGame(mode) ? "mpbar" : "solbar";
    const std::string_view choice = gameChoice(mode, GameSubtype::Essential).id;
    // The mode's button lies in the drawer, so the drawer has to be opened first.
    for (const std::string_view id : {drawer, choice}) {
        waitForButton(id);
        press(id);
    }
    waitForScene(scene::gameScreenOf(mode));
}

void BigBoardGame::pressAndPlay(std::string_view id) {
    waitForButton(id);
    press(id);
    waitForBoard();
    wait(500);
}

// The save must be written before entering, since it is what the resume prompt offers. Its players
// have no words yet, so play starts from an empty board.
void BigBoardGame::enterWithKnownCards(GameMode mode, int clockSeconds) {
    MPGameSave save{.cardarray = puzzle.cardOrder};
    for (const PlayerId seat : seatsOf(mode))
        save.players[seat] = {seat, app().player(seat).name(), {}, clockSeconds};
    app().saveObject.saveMPGame(mode, save);
    enter(mode);
    pressAndPlay("resumeBtn");
}

void BigBoardGame::handOverTo(PlayerId player) {
    for (const std::string_view id :
         std::array<std::string_view, 4>{"pauseBtn", "identityBtn", textOf(player), "closeBtn"}) {
        waitForButton(id);
        press(id);
    }
    pressAndPlay("resumeBtn");
}

bool BigBoardGame::magnified() {
    return showsPicture(constants::letterboard::horizontalbar.indicator);
}

void BigBoardGame::bringIntoView(Square target) {
    // On a tablet the touch that zooms in would select the square too.
    if (!magnified() && app().Constants.isIPhone) tapSquare(target);
    while (!square(target).inView) {
        const Point middle = platform.stage().toStage(constants::letterboard::stagepospt.centre());
        const Point away = square(target).centre - middle;
        // The drag is 140 points long, against the offset: for a square 200 points right of the
        // middle the finger goes 140 left, which leaves the square 60 away.
        drag(middle, middle - away * (140 / returnDist(away)));
        // A board already against its edge stays put, and without this check the loop would not
        // end.
        if (square(target).centre - middle == away) throw std::runtime_error("the board does not move");
    }
}

void BigBoardGame::traceAnywhere(const Squares& squares) {
    for (const Square next : squares) {
        bringIntoView(next);
        tapSquare(next);
    }
}

void BigBoardGame::play(const Squares& squares) {
    traceAnywhere(squares);
    press("enterBtn");
    wait(400);
}

std::string BigBoardGame::lettersAndOwners() {
    std::string all;
    for (const auto& square : peek().squares) all += square.letter + square.owner + " ";
    return all;
}

}  // namespace glyphspin::test
