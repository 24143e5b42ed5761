/*
 * Gives tests a parsed sample puzzle and an empty game record, which they fill by placing words on
 * the puzzle's letters.
 */
#pragma once

#include <gmock/gmock.h>

#include "frenzy/xml_frenzy.h"
#include "frenzy/xml_wsf.h"
#include "support/frenzySample.h"

namespace glyphspin::test {

/// A game on the sample puzzle, without a screen.
class SampleGame : public testing::Test {
protected:
    void make(const std::string& word, bool isDouble = false) {
        // A straight line is preferred; a trace that may bend is the fallback.
        const Squares straight = findStraightAnswer(word, puzzle.letters);
        std::ignore = game.recordFrenzyWordAndPositions(
            word, straight.empty() ? findThisAnswer(word, puzzle.letters) : straight, isDouble);
    }

    void fillShortSlots() {
        // As a double, NET takes two slots.
        make("NET", true);
        for (const char* word : shortSampleWords) make(word);
    }

    FrenzyPuzzle puzzle = parseFrenzyXML(frenzySample).value();
    FrenzyRecord game;
};

}  // namespace glyphspin::test
