#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "board/letterGrid.h"
#include "platform/random.h"
#include "puzzlegen/collections.h"
#include "state/offGridWords.h"
#include "wordlists/wordLists.h"

namespace glyphspin::puzzlegen {

using wordlists::Words;

/// What every generator works with. Whatever goes wrong is thrown as std::runtime_error and ends the run.
struct Workshop {
    std::filesystem::path contentFolder;
    std::filesystem::path puzzlesFolder;
    wordlists::WordLists words;
    /// As the game reads them from its resources, so that the two cannot judge a line differently.
    OffGridWords offGrid;

    /// The lines of a hand-written file, without the empty ones and those that begin with "#".
    std::vector<std::string> contentLines(std::string_view name) const;

    void write(std::string_view name, std::string_view text) const;

    /// How many rows, columns and diagonals spell a word that must not stand on a grid, read either way.
    int offencesOn(const LetterGrid& letters) const;
    bool isDecent(const LetterGrid& letters) const { return offencesOn(letters) == 0; }
};

/// Every puzzle has random numbers of its own, so that changing one leaves the others as they are.
Random randomFor(const Collection& collection, int index);

/// The pieces of a content line between separators, without the blanks around them.
std::vector<std::string> fieldsOf(std::string_view line, char separator);

}  // namespace glyphspin::puzzlegen
