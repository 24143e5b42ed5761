#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/xml.h"
#include "board/xml_challenge.h"
#include "content/shipped.h"
#include "finder/xml_finder.h"
#include "frenzy/xml_frenzy.h"
#include "frenzy/xml_wsf.h"
#include "platform/files.h"
#include "state/collections.h"
#include "support/folders.h"
#include "support/gridReadings.h"

namespace glyphspin::test {
namespace {

std::string shippedCards() {
    return readFile(resourcesFolder() / "puzzles/glyphspin_boards.xml").text.value();
}

std::vector<LetterGrid> gridsOf(GameMode mode, const std::string& text) {
    if (mode == GameMode::Frenzy) return {parseFrenzyXML(text).value().letters};
    if (mode == GameMode::Wsf) return {parseSkelbyFrenzyXML(text).value().letters};
    if (mode == GameMode::Finder) {
        const FinderPuzzle puzzle = parseFinderXML(text).value();
        return {puzzle[FinderRound::R1].letters, puzzle[FinderRound::R2].letters,
                puzzle[FinderRound::R3].letters};
    }
    return {parseGLYBoardXML(shippedCards(), parseChallengeXML(text).value().cardOrder).value().letters};
}

/// The lines, each read as a player reads it, that spell a word that must not stand on a grid.
std::vector<std::string> offGridLinesOf(const LetterGrid& grid) {
    std::vector<std::string> offGrid;
    std::ranges::copy_if(naturalLinesOf(grid), std::back_inserter(offGrid),
                         [](const std::string& line) { return vocabulary().offGrid().offends(line); });
    return offGrid;
}

TEST(ShippedCollections, HoldTheirPuzzlesWithoutGapsOrOverlaps) {
    const std::map<std::string, std::size_t> fewest{
        {"finder_essential", 40},     {"finder_collection1", 40}, {"finder_movies1", 20},
        {"finder_mini", 10},          {"frenzy_essential", 60},   {"frenzy_collection1", 200},
        {"frenzy_magic1", 30},        {"wsf_essential", 60},      {"challenge_essential", 40},
        {"challenge_collection1", 40}};
    std::set<std::string> served;
    for (const Collection& collection : allCollections) {
        const std::string name = concatenatedGameName(collection.mode, collection.subtype);
        const auto puzzles = shippedPuzzles(collection.mode, collection.subtype);
        EXPECT_GE(puzzles.size(), fewest.at(name)) << name;
        for (const ShippedPuzzle& puzzle : puzzles) {
            EXPECT_TRUE(served.insert(puzzle.filename).second) << puzzle.filename << " is served twice";
        }
    }
}

TEST(ShippedCollections, RepeatNoGrid) {
    std::set<std::string> seen;
    for (const Collection& collection : allCollections) {
        for (const ShippedPuzzle& puzzle : shippedPuzzles(collection.mode, collection.subtype)) {
            for (const LetterGrid& grid : gridsOf(collection.mode, puzzle.text)) {
                EXPECT_TRUE(seen.insert(grid.letters).second) << puzzle.filename;
            }
        }
    }
}

// Every grid as the player sees it: each round of Finder, each Challenge board as dealt, and every card face,
// since the board game deals them in any order.
TEST(ShippedGrids, SpellNoOffGridWordInAnyDirection) {
    const std::vector<std::string> none;
    for (const Collection& collection : allCollections) {
        for (const ShippedPuzzle& puzzle : shippedPuzzles(collection.mode, collection.subtype)) {
            for (const LetterGrid& grid : gridsOf(collection.mode, puzzle.text)) {
                EXPECT_EQ(offGridLinesOf(grid), none) << puzzle.filename;
            }
        }
    }
    CardOrder anyOrder;
    anyOrder.fill(1);
    const CardFaces faces = parseGLYBoardXML(shippedCards(), anyOrder).value().faces;
    for (std::size_t face = 0; face < faces.size(); ++face) {
        EXPECT_EQ(offGridLinesOf(faces[face]), none) << "card face " << face + 1;
    }
}

TEST(ShippedGrids, AreReadAlongEveryLineAsAPlayerReadsIt) {
    // The same word along each direction in turn: rightwards, leftwards, down, up, then the diagonals. Each
    // is found on the line read the natural way, whichever way the word runs.
    const std::pair<const char*, const char*> cases[] = {
        {"RAPEXXXXXXXXXXXX", "RAPE"}, {"EPARXXXXXXXXXXXX", "EPAR"}, {"RXXXAXXXPXXXEXXX", "RAPE"},
        {"EXXXPXXXAXXXRXXX", "EPAR"}, {"RXXXXAXXXXPXXXXE", "RAPE"}, {"EXXXXPXXXXAXXXXR", "EPAR"},
        {"XXXRXXAXXPXXEXXX", "EPAR"}, {"XXXEXXPXXAXXRXXX", "RAPE"},
    };
    for (const auto& [letters, line] : cases)
        EXPECT_EQ(offGridLinesOf({faceGrid, letters}), std::vector<std::string>{line}) << letters;
    // DEEP holds PEE backwards, and may stand wherever it reads the natural way.
    for (const char* letters :
         {"DEEPXXXXXXXXXXXX", "DXXXEXXXEXXXPXXX", "DXXXXEXXXXEXXXXP", "XXXPXXEXXEXXDXXX"}) {
        EXPECT_EQ(offGridLinesOf({faceGrid, letters}), std::vector<std::string>{}) << letters;
    }
}

}  // namespace
}  // namespace glyphspin::test
