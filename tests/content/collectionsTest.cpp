#include <gtest/gtest.h>

#include <map>
#include <set>

#include "board/xml.h"
#include "board/xml_challenge.h"
#include "content/shipped.h"
#include "finder/xml_finder.h"
#include "frenzy/xml_frenzy.h"
#include "frenzy/xml_wsf.h"
#include "platform/files.h"
#include "state/collections.h"
#include "support/folders.h"

namespace glyphspin::test {
namespace {

std::vector<LetterGrid> gridsOf(GameMode mode, const std::string& text) {
    if (mode == GameMode::Frenzy) return {parseFrenzyXML(text).value().letters};
    if (mode == GameMode::Wsf) return {parseSkelbyFrenzyXML(text).value().letters};
    if (mode == GameMode::Finder) {
        const FinderPuzzle puzzle = parseFinderXML(text).value();
        return {puzzle[FinderRound::R1].letters, puzzle[FinderRound::R2].letters,
                puzzle[FinderRound::R3].letters};
    }
    const std::string cards = readFile(resourcesFolder() / "puzzles/glyphspin_boards.xml").text.value();
    return {parseGLYBoardXML(cards, parseChallengeXML(text).value().cardOrder).value().letters};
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

TEST(ShippedCollections, RepeatNoGridAndSpellNothingOffensive) {
    std::set<std::string> seen;
    for (const Collection& collection : allCollections) {
        for (const ShippedPuzzle& puzzle : shippedPuzzles(collection.mode, collection.subtype)) {
            SCOPED_TRACE(puzzle.filename);
            for (const LetterGrid& grid : gridsOf(collection.mode, puzzle.text)) {
                EXPECT_TRUE(seen.insert(grid.letters).second);
                for (const auto& lines : {grid.rows(), grid.columns()}) {
                    for (const std::string& line : lines)
                        EXPECT_FALSE(vocabulary().spellsBlocked(line)) << line;
                }
            }
        }
    }
}

}  // namespace
}  // namespace glyphspin::test
