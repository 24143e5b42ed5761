/*
 * Words what a Frenzy game tells its player: the info text, the praise for a word, the end panel
 * and the closing line. infoText picks a helper by the Info value, and praiseFor returns, with its
 * praise, the Info that should be shown beside it. The wording turns on the mode, on whether the
 * puzzle has Magic Words and on the record, which must be up to date before the call. Nothing here
 * keeps state or changes the game.
 */
#include "frenzy/frenzyTexts.h"

#include <fmt/core.h>

#include "state/constants/frenzy.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

using constants::frenzy::timeadders;
using fmt::format;

// Tests the words and not the clue, since FrenzyScreenBase::adoptPuzzle empties only the word list
// for subtypes other than Magic1.
bool isMagic(const FrenzyPuzzle& puzzle) {
    return !puzzle.magicWords.empty();
}

// Starts with a line break, so that it can be put straight after a sentence.
std::string clueLines(const FrenzyPuzzle& puzzle) {
    return format("\nQuarle's 4 Magic Words in the\ngrid relate to: {}.", puzzle.magicClue);
}

std::string openingInfo(const FrenzyPuzzle& puzzle) {
    if (puzzle.mode == GameMode::Wsf)
        return "Find Words of the various lengths shown below.\nWord Skelby words don't weave!";
    if (isMagic(puzzle)) return "Find words of several lengths." + clueLines(puzzle);
    return "Find Weaving Words\nof the lengths\nlisted below.";
}

std::string againInfo(const FrenzyPuzzle& puzzle) {
    if (!isMagic(puzzle)) return "Brand new game.\nGOOD LUCK!";
    return format("Brand new game. GOOD LUCK!\nFind Quarle's 4 Magic Words. They relate to: {}.",
                  puzzle.magicClue);
}

std::string progressInfo(const FrenzyPuzzle& puzzle, const FrenzyRecord& game) {
    const int pct = game.gridPct();
    // Long words count among the answers but fill no slot, so they are added back. With 14 slots,
    // 13 answers and 2 of them long, 14 + 2 - 13 = 3 slots are open.
    const int slotsOpen = frenzySlotCount + game.longBonusWords() - game.returnFrenzyNumAnswers();
    if (pct == 100) {
        return slotsOpen == 1 ? "CONGRATULATIONS! 100%!\nNow find one more word!"
                              : "CONGRATULATIONS! 100%\nYou earned a time deduction!";
    }
    // The last open slot is announced even in a Magic Words puzzle, where the clue otherwise takes
    // the place of the count.
    if (slotsOpen == 1) return format("{}% of letters used.\nFind 1 more word!", pct);
    if (slotsOpen < 4) {
        return format("{}% of letters used.{}", pct,
                      isMagic(puzzle) ? clueLines(puzzle) : format("\nFind {} more words!", slotsOpen));
    }
    // From four open slots up, the number is left out: the player gets the clue or, without Magic
    // Words, a reminder of the ending bonus.
    if (isMagic(puzzle)) return format("{}% of all grid letters used.{}", pct, clueLines(puzzle));
    return format("{}% of all letters used. Use them all for an ending bonus.", pct);
}

std::string magicTally(int found) {
    switch (found) {
        case 0: return "You found NO Magic Words.";
        case 1: return "You found 1 Magic Word.";
        case 4: return "You found ALL the Magic Words!";
        // Reached with 2 or 3, as a puzzle has at most four Magic Words.
        default: return format("You found {} Magic Words.", found);
    }
}

std::string finalInfo(const FrenzyPuzzle& puzzle, const FrenzyRecord& game) {
    const std::string start = format("GAME OVER!\n{}% of ", game.gridPct());
    // The three endings break their lines differently, so the shared start stops in the middle of
    // a sentence.
    if (puzzle.mode == GameMode::Wsf) return start + "all of the letters were used.";
    if (!isMagic(puzzle)) return start + "the letters\nwere used.";
    return start + "the letters were used.\n" + magicTally(magicWordsFound(puzzle, game));
}

// Begins with a blank because it follows another sentence in endBody. The list names all the Magic
// Words, not just those found.
std::string magicSentence(const FrenzyPuzzle& puzzle, int found) {
    const std::string list = puzzle.magicWordsString();
    if (found == 0) return format(" Quarle's 4 Magic Words were {}.", list);
    if (found == 4) return format(" You found ALL of Quarle's Magic Words: {}.", list);
    return format(" You found {} of Quarle's 4 Magic Words: {}.", found, list);
}

std::string endBody(const FrenzyPuzzle& puzzle, const FrenzyRecord& game) {
    const int words = game.returnFrenzyNumAnswers();
    const int pct = game.gridPct();
    const bool straight = puzzle.mode == GameMode::Wsf;
    // With Magic Words, their sentence takes the place of the remark on the time deduction.
    if (isMagic(puzzle)) {
        return (pct == 100 ? format("You found {} words and used 100% of the letters in the grid.", words)
                           : format("You found {} words using {}% of the grid.", words, pct)) +
               magicSentence(puzzle, magicWordsFound(puzzle, game));
    }
    if (pct == 100) {
        return format(
            "You found {} words and used 100% of the letters in the grid ({} second time deduction). {}",
            words, timeadders.bonus100deduct,
            straight ? "Here is the game summary and your final time calculation."
                     : "This is the summary and final time calculation.");
    }
    // The percentage appears twice, so the fields are numbered; fmt does not allow numbered and
    // unnumbered fields in one string.
    return format("You identified {0} words using {1}% of the grid letters (no time deduction for {1}%). {2}",
                  words, pct,
                  straight ? "This is the way your final time has been calculated:"
                           : "This is your final time calculation.");
}

}  // namespace

std::string infoText(Info info, const FrenzyPuzzle& puzzle, const FrenzyRecord& game) {
    switch (info) {
        case Info::Opening: return openingInfo(puzzle);
        case Info::Again: return againInfo(puzzle);
        case Info::Pct: return progressInfo(puzzle, game);
        case Info::Hint:
            return format("Note that each hint adds {} seconds to your Final Time.", timeadders.hintadder);
        case Info::Double:
            // A double that fills the grid is told of the 100% instead of the seconds it takes
            // off.
            if (game.gridPct() == 100) return "CONGRATULATIONS! 100%\nYou earned the time deduction!";
            return format("Each Double Word subtracts {} seconds from your Final Time.",
                          timeadders.dbldeduct);
        case Info::LongBonus:
            return format("Every word of 7+ letters subtracts {} seconds from your Final Time.",
                          timeadders.longbonusdeduct);
        case Info::Final: return finalInfo(puzzle, game);
    }
    // Reached only by a value that the switch does not name.
    return {};
}

Praise praiseFor(const WordCheck& made, GameMode mode, std::string_view playerName) {
    const int n = made.length();
    // Doubles are tested first, so a word of seven letters or more that reads both ways is praised
    // as a double and not as a bonus word.
    if (made.isDouble()) {
        return {{"That's a great DOUBLE word!", format("{}, you scored a {} letter DOUBLE!", playerName, n),
                 format("Your DOUBLE word filled two {} letter slots!", n)},
                made.word + "  &  " + reverseString(made.word),
                Info::Double};
    }
    if (n >= bonusWordLength) {
        return {
            {format("That's a great {} letter word.", n), format("{}, you made a 7+ Bonus Word:", playerName),
             format("That's a knockout {} letter Bonus Word.", n)},
            made.word,
            Info::LongBonus};
    }
    // Longer words have returned by now. In Wsf, words of 3 and 4 letters are "neat" and those of
    // 5 and 6 "fine"; in the other mode they are all "nice".
    const bool straight = mode == GameMode::Wsf;
    const bool straightAndLong = straight && n > 4;
    const std::string_view quality = straightAndLong ? "fine" : straight ? "neat" : "nice";
    return {{format("That's a {} {} letter word.", quality, n),
             straightAndLong ? format("{}, you made a great long word:", playerName)
                             : format("{}, you made this {} letter word:", playerName, n),
             format("You filled a {} letter slot with this:", n)},
            made.word,
            Info::Pct};
}

EndTexts endTexts(const FinalTime& time, const FrenzyPuzzle& puzzle, const FrenzyRecord& game) {
    // seconds() stops at 0, so a clock of 200 seconds with 230 taken off ends up here, as does a
    // sum of exactly 0. This text replaces the whole summary, Magic Words included.
    if (time.seconds() == 0) {
        return {
            "INCREDIBLY PERFECT!",
            "You recorded so many time deductions, your Final Time should be negative! But since the High "
            "Score List can't handle this, we're calling it a 0:00!"};
    }
    return {time.gridPct == 100 ? "EVERY LAST SQUARE!" : "CONGRATULATIONS!", endBody(puzzle, game)};
}

// The final time is given only when there are no doubles; otherwise the line counts them.
std::string closingLine(const FinalTime& time) {
    if (time.doubles == 0) return "YOUR TIME AFTER ADDITIONS/DEDUCTIONS: " + secondsToTime(time.seconds());
    if (time.doubles == 1) return "YOU MADE ONE \"DOUBLE\".";
    return format("YOU MADE {} \"DOUBLES\".", time.doubles);
}

}  // namespace glyphspin
