/*
 * Drives a Frenzy or Wsf game through its screens on behalf of the tests. Construction launches
 * the game and writes the sample over the file that would be dealt next, so the board that `begin`
 * enters is a known one. Words are then looked up in the sample's letters and traced, or dragged
 * in Wsf. Those letters stay the sample's: once another puzzle is dealt, `play` would still aim at
 * the sample's squares, and `showsSample` turns false.
 */
#pragma once

#include <gmock/gmock.h>

#include "frenzy/xml_frenzy.h"
#include "frenzy/xml_wsf.h"
#include "state/app.h"
#include "state/gameChoices.h"
#include "support/frenzySample.h"
#include "support/harness.h"

namespace glyphspin::test {

/// The whole game, with the first-time help off and the sample as the next puzzle of a Frenzy collection.
class FrenzyGame : public Game {
public:
    explicit FrenzyGame(GameMode mode, GameSubtype subtype = GameSubtype::Essential,
                        const Launch& launch = {})
        : Game(launch), mode_(mode), subtype_(subtype) {
        app().prefObject.changeFirstInstructGlobal(false);
        samplePath = replaceNextPuzzle(frenzySample);
    }

    /// Returns the file.
    std::filesystem::path replaceNextPuzzle(std::string_view text) {
        const auto file = documentsFolder() / std::filesystem::path(nextPuzzle().file.filename).filename();
        EXPECT_TRUE(replaceFile(file, text));
        return file;
    }

    NextPuzzleInfo nextPuzzle() const { return app().contentMgr.returnNextPuzzleData(mode_, subtype_); }
    std::optional<FrenzyGameSave> save() const {
        return app().saveObject.returnSavedFrenzyData(mode_, subtype_);
    }

    /// From the landing screen to the mode's own.
    void enter() {
        const std::string_view choice = gameChoice(mode_, subtype_).id;
        waitForButton("solbar");
        press("solbar");
        waitForButton(choice);
        press(choice);
        waitForScene(mode_ == GameMode::Wsf ? "gamescreenwsf" : "gamescreenfrenzy");
    }

    void begin() {
        enter();
        waitForBoard();
        // `waitForClock` counts from here, so its seconds are absolute: with 5 seconds already
        // played, `waitForClock(30)` waits about 25 more.
        began_ = platform.now();
    }

    /// Until a clock that has run since `begin` shows these seconds.
    void waitForClock(int seconds) { wait(began_ + seconds * 1000 + 300 - platform.now()); }

    void choose(std::string_view dialogButton) {
        // Pauses before the press so that the dialog is up, and after it so that its effect has
        // come; the two take 0.8 seconds of game time.
        wait(400);
        press(dialogButton);
        wait(400);
    }

    void leaveAndReturn() {
        press("closeBtn");
        waitForScene("landingscreen");
        enter();
    }

    /// Along a straight line where the letters lie on one.
    Squares squaresOf(const std::string& word) const {
        // A Wsf drag gives the two end squares and nothing between them, so a straight placing is
        // preferred to a winding one.
        const Squares straight = findStraightAnswer(word, letters_);
        return straight.empty() ? findThisAnswer(word, letters_) : straight;
    }

    void play(const std::string& word) {
        const Squares squares = squaresOf(word);
        if (mode_ == GameMode::Wsf)
            return drag(square(squares.front()).centre, square(squares.back()).centre);
        trace(squares);
        press("enterBtn");
    }

    bool showsSample() { return lettersShown() == letters_.letters; }
    auto chipsOf(const char* owner) {
        return std::ranges::count(peek().squares, owner, &drive::Look::Square::owner);
    }

    std::filesystem::path samplePath;

private:
    GameMode mode_;
    GameSubtype subtype_;
    LetterGrid letters_ = parseFrenzyXML(frenzySample).value().letters;
    Millis began_ = 0;
};

}  // namespace glyphspin::test
