/*
 * Turns the written Finder drafts into puzzle files, one for each day of a collection. Each draft
 * first claims its answers in a set shared by all the sources, so none can come up twice in the
 * whole game. A puzzle already on file is kept while its answers, clues and grids still hold;
 * otherwise its three rounds are laid out anew. Either way the result is written out as XML. A
 * problem in the drafts throws and ends the run, leaving the files written before it in place.
 */
#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "puzzlegen/families.h"
#include "puzzlegen/finderContent.h"
#include "puzzlegen/finderLayout.h"
#include "puzzlegen/xmlWriter.h"

namespace glyphspin::puzzlegen {
namespace {

// Ties a collection to the content file its drafts come from and to the name its puzzle titles
// carry.
struct Source {
    Collection collection;
    std::string_view file;
    std::string_view title;
};

constexpr std::array sources{
    Source{finderMini, "finder/mini.txt", "Mini"},
    Source{finderEssential, "finder/essential.txt", "Essential"},
    Source{finderCollection1, "finder/collection1.txt", "Collection 1"},
    Source{finderMovies1, "finder/movies1.txt", "Movies"},
};

// Puts the content file in front of the problem, since that is where the cure lies.
[[noreturn]] void fail(const Source& source, std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: {}", source.file, problem));
}

// Adds the answers of all three rounds to `used`, which lives as long as the run. A repeat
// therefore fails within a puzzle, between puzzles and between collections.
void claimAnswers(const Source& source, const FinderDraft& draft, std::set<std::string>& used) {
    for (const Words& answers : {draft.round1Answers(), draft.round2.answers, draft.round3.answers}) {
        for (const std::string& answer : answers) {
            if (!used.insert(answer).second) fail(source, fmt::format("{} is an answer twice", answer));
        }
    }
}

// The three rounds draw on one stream of luck. The braces evaluate them from left to right, so
// round 1 draws first, and changing the order would change the grids.
FinderPuzzle layOut(const Workshop& workshop, const Source& source, const FinderDraft& draft, Random random) {
    const auto roundOf = [&](FinderRound round, const Words& answers, std::string clue) {
        auto data = layOutFinderRound(workshop, round, answers, random);
        if (!data) {
            fail(source, fmt::format("{} do not fit the grid of round {}; try shorter answers, or ones that "
                                     "share more letters",
                                     commaList(answers), numberOf(round)));
        }
        // The round's own clue. Round 1 passes an empty one, because there each answer has a clue
        // of its own.
        data->clue = std::move(clue);
        return *data;
    };
    FinderPuzzle puzzle{{roundOf(FinderRound::R1, draft.round1Answers(), ""),
                         roundOf(FinderRound::R2, draft.round2.answers, draft.round2.text),
                         roundOf(FinderRound::R3, draft.round3.answers, draft.round3.text)}};
    // Clues go to answers by position, so the laid-out answers must stand in the order of the
    // draft.
    for (std::size_t i = 0; i < draft.round1.size(); ++i) {
        puzzle[FinderRound::R1].answers[i].clue = draft.round1[i].text;
    }
    return puzzle;
}

/// The clues of a round as a file holds them, in the form of a draft's.
std::vector<FinderClue> cluesOf(const FinderRoundData& data, FinderRound round) {
    std::vector<FinderClue> clues;
    for (const FinderAnswer& answer : data.answers) {
        if (round == FinderRound::R1) {
            clues.push_back({{answer.word}, answer.clue});
        } else {
            // The shared entry is made with the first answer. A round without answers thus gives
            // an empty list, which matches no draft.
            if (clues.empty()) clues.push_back({{}, data.clue});
            clues.back().answers.push_back(answer.word);
        }
    }
    return clues;
}

/// Whether a puzzle that a file holds still has the draft's answers and clues, and its grids still pass.
/// Saved games resume only on the same answers in the same squares.
bool isKeptFor(const Workshop& workshop, const FinderPuzzle& puzzle, const FinderDraft& draft) {
    // Answers are compared in order, so swapping two in the draft makes the puzzle anew, as does
    // rewording a clue.
    return std::ranges::all_of(allFinderRounds, [&](FinderRound round) {
        return cluesOf(puzzle[round], round) == draft.cluesOf(round) &&
               isSoundFinderRound(workshop, round, puzzle[round]);
    });
}

void appendRound(std::vector<Element>& elements, FinderRound round, const FinderRoundData& data) {
    const auto named = [round](std::string_view name) { return fmt::format("{}_{}", textOf(round), name); };
    const Grid grid = data.letters.grid;
    elements.push_back(field(named("Width"), std::to_string(grid.width)));
    elements.push_back(field(named("Height"), std::to_string(grid.height)));
    elements.push_back(field(named("Grid"), commaList(data.letters.rows())));
    // Left out for round 1, whose clues go with the answers below.
    if (!data.clue.empty()) elements.push_back(field(named("Clue"), data.clue));
    for (const FinderAnswer& answer : data.answers) {
        Element element{named("answer"),
                        {{"a", answer.word},
                         {"d", std::string(textOf(answer.direction))},
                         {"p", squareList(answer.squares, grid)}}};
        if (!answer.clue.empty()) element.attributes.emplace_back("c", answer.clue);
        elements.push_back(std::move(element));
    }
}

std::string fileText(const Source& source, int index, const FinderPuzzle& puzzle) {
    // Players see numbers from 1, so index 0 becomes #1.
    std::vector elements{field("Title", fmt::format("Finder {} #{}", source.title, index + 1)),
                         field("Date", source.collection.dateOf(index))};
    for (const FinderRound round : allFinderRounds) appendRound(elements, round, puzzle[round]);
    elements.push_back({"glyfinder"});
    return xmlText({.name = "puzzle", .children = std::move(elements)});
}

}  // namespace

void makeFinderPuzzles(const Workshop& workshop) {
    std::set<std::string> used;
    for (const Source& source : sources) {
        const Collection& collection = source.collection;
        const auto drafts = readFinderDrafts(workshop, source.file);
        // Every index needs a draft, and the list of collections announces its dates from the same
        // count. A mismatch either way stops before this collection writes a file.
        if (std::ssize(drafts) != collection.count) {
            fail(source, fmt::format("it holds {} puzzles, but tools/puzzlegen/collections.h counts {}",
                                     drafts.size(), collection.count));
        }
        for (int index = 0; index < collection.count; ++index) {
            const FinderDraft& draft = drafts[index];
            // Claimed before the file is looked at, so that the answers of kept puzzles count as
            // used too.
            claimAnswers(source, draft, used);
            const std::string name = collection.fileOf(index);
            const FinderPuzzle puzzle = workshop.keptOrMade(
                name, parseFinderXML,
                [&](const FinderPuzzle& kept) {
                    return isKeptFor(workshop, kept, draft) ? std::optional(kept) : std::nullopt;
                },
                [&] { return layOut(workshop, source, draft, randomFor(collection, index)); });
            // Written even when the puzzle is kept, which brings its title and layout up to date.
            workshop.write(name, fileText(source, index, puzzle));
        }
    }
}

}  // namespace glyphspin::puzzlegen
