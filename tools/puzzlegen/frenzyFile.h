#pragma once

#include <string>
#include <vector>

#include "puzzlegen/wordSearch.h"
#include "puzzlegen/workshop.h"
#include "puzzlegen/xmlWriter.h"
#include "state/gameRecords.h"

// What the generators of Frenzy and of Word Skelby Frenzy share.
namespace glyphspin::puzzlegen {

/// The words of a list within a range of lengths that are spelled the American way and are not just another
/// word with -S, -ED, -ER, -EST or -ING. These make the satisfying answers and the fair hints.
Words plainWords(const Words& words, int shortest, int longest, const wordlists::WordLists& lists);

/// How far a grid is from a pleasant mix: many different letters, none too often, and enough vowels.
int monotonyOf(const LetterGrid& letters);

LetterGrid randomFrenzyGrid(Random& random);

/// A grid that may be shipped, with the answers that the word lists give it.
struct FrenzyGrid {
    LetterGrid letters;
    Words answers;
};

/// `extras` are further fields, which the reader expects before the answers.
std::string frenzyFileText(const FrenzyGrid& grid, const std::vector<Element>& extras = {});

}  // namespace glyphspin::puzzlegen
