/*
 * Turns a puzzle file into the three rounds of a Finder game, or into nothing if any needed part
 * is wrong. The elements are first sorted by round and stripped of their prefix, and then each
 * round's grid, clue and answers are read and checked against that round's grid size. A failure at
 * any level is passed up as an empty result, so callers never see a partly filled puzzle.
 */
#include "finder/xml_finder.h"

#include "board/puzzleXml.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

constexpr std::string_view endMark = "glyfinder";

/// Sorts elements such as "r2_Grid" by round, each under the name that follows the separator.
std::optional<PerRound<XmlElement>> fieldsByRound(const XmlElement& root) {
    PerRound<XmlElement> rounds;
    // The element is copied because its name and letters are edited. For "r2_Grid", the digit "2"
    // marks it as a round's element, "r2" picks the round, and erasing three characters leaves
    // "Grid".
    for (XmlElement element : root.children) {
        // A name without a digit after the "r" is skipped, but a digit that names no round makes
        // the whole file unreadable.
        if (!element.name.starts_with('r') || !stripZeroesReturnNum(element.name.substr(1, 1))) continue;
        const auto round = fromText<FinderRound>(element.name.substr(0, 2));
        if (!round) return std::nullopt;
        element.name.erase(0, 3);
        if (element.name == "Grid") element.attributes["v"] = upperCase(element.attribute("v"));
        rounds[*round].children.push_back(std::move(element));
    }
    return rounds;
}

std::optional<FinderAnswer> readAnswer(const XmlElement& element, FinderRound round) {
    auto placed = readPlacedWord(element.attribute("a"), element.attribute("p"), finderGrid(round));
    const auto direction = fromText<AnswerDirection>(element.attribute("d"));
    // Only round 1 requires the attribute to be present.
    const bool lacksClue = round == FinderRound::R1 && !element.attributes.contains("c");
    if (!placed || !direction || lacksClue) return std::nullopt;
    return FinderAnswer{std::move(placed->word), std::move(placed->squares), *direction,
                        cutToLength(element.attribute("c"), longestFinderClue)};
}

std::optional<FinderRoundData> readRound(const XmlElement& fields, FinderRound round) {
    auto letters = readLetterGrid(fields, finderGrid(round));
    if (!letters) return std::nullopt;

    FinderRoundData data{std::move(*letters), cutToLength(fields.field("Clue"), longestFinderClue)};
    for (const XmlElement& element : fields.children) {
        // Answers are recognised by their first letter alone and keep the order of the file, which
        // becomes the slot order.
        if (!element.name.starts_with('a')) continue;
        auto answer = readAnswer(element, round);
        if (!answer) return std::nullopt;
        data.answers.push_back(std::move(*answer));
    }
    if (data.answers.empty() || std::ssize(data.answers) > mostAnswersPerRound) return std::nullopt;
    // Rounds 2 and 3 show one shared clue, so it must be there.
    if (round != FinderRound::R1 && !fields.child("Clue")) return std::nullopt;
    return data;
}

}  // namespace

std::optional<FinderPuzzle> parseFinderXML(std::string_view text) {
    const auto root = readPuzzleXml(text, endMark);
    if (!root || !root->child(endMark)) return std::nullopt;
    const auto fields = fieldsByRound(*root);
    if (!fields) return std::nullopt;

    FinderPuzzle puzzle;
    for (const FinderRound round : allFinderRounds) {
        auto data = readRound((*fields)[round], round);
        if (!data) return std::nullopt;
        puzzle[round] = std::move(*data);
    }
    return puzzle;
}

}  // namespace glyphspin
