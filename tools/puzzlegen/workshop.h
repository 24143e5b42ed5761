#pragma once

#include <filesystem>
#include <functional>
#include <optional>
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
    /// The one source of the words kept off grids: as the game reads them from its resources, so that the two
    /// cannot judge a line differently. puzzlegen refuses to run when they are not what `words` makes of
    /// content/words now.
    OffGridWords offGrid;
    /// Hears the name of each file whose puzzle is made afresh, because the file was missing or failed.
    std::function<void(std::string_view name)> madeAfresh = [](std::string_view) {};

    /// The lines of a hand-written file, without the empty ones and those that begin with "#".
    std::vector<std::string> contentLines(std::string_view name) const;

    void write(std::string_view name, std::string_view text) const;

    /// The text of a file already in the puzzles folder, if there is one.
    std::optional<std::string> keptText(std::string_view name) const;

    /// The puzzle that a file already in the puzzles folder holds, read as the game reads it; none when there
    /// is no such file or the game cannot read it.
    template <typename Puzzle>
    std::optional<Puzzle> readKept(std::string_view name,
                                   std::optional<Puzzle> (*read)(std::string_view)) const {
        const std::optional<std::string> text = keptText(name);
        return text ? read(*text) : std::nullopt;
    }

    /// What `judge` gives for the puzzle that the file already holds while that passes, and otherwise what
    /// `make` makes afresh. Saved games name puzzles by file, so a puzzle outlasts a change to the word lists
    /// for as long as it still passes the checks that a new one must.
    template <typename Puzzle, typename Judge, typename Make>
    auto keptOrMade(std::string_view name, std::optional<Puzzle> (*read)(std::string_view),
                    const Judge& judge, const Make& make) const -> decltype(make()) {
        if (const auto puzzle = readKept(name, read)) {
            if (auto kept = judge(*puzzle)) return std::move(*kept);
        }
        auto made = make();
        madeAfresh(name);
        return made;
    }

    /// How many rows, columns and diagonals spell a word that must not stand on a grid, each read as a player
    /// reads it.
    int offencesOn(const LetterGrid& letters) const;
    bool isDecent(const LetterGrid& letters) const { return offencesOn(letters) == 0; }
};

/// Every puzzle has random numbers of its own, so that changing one leaves the others as they are.
Random randomFor(const Collection& collection, int index);

/// The pieces of a content line between separators, without the blanks around them.
std::vector<std::string> fieldsOf(std::string_view line, char separator);

}  // namespace glyphspin::puzzlegen
