/*
 * Reads a challenge file into a card order and two lists of placed words. Any failed check gives
 * up the whole puzzle, so a caller does not get part of one.
 */
#include "board/xml_challenge.h"

#include <algorithm>

#include "board/xml.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

/// An entry is a letter and three digits, such as "c017".
std::optional<CardOrder> makeCardOrderArray(std::string_view text) {
    std::vector<int> faces;
    for (const std::string& entry : split(text, ',')) {
        // `substr(1, 3)` would throw on an empty entry, such as the one a trailing comma may
        // leave.
        if (entry.empty()) continue;
        // Skips the letter and drops the leading zeroes: "c017" gives 17.
        const auto face = stripZeroesReturnNum(trimLeadTrailSpaces(entry.substr(1, 3)));
        if (face) faces.push_back(*face);
    }
    CardOrder order{};
    // Entries without a number were left out above, so the count is checked only now, before the
    // copy into the fixed array.
    if (faces.size() != order.size()) return std::nullopt;
    std::ranges::copy(faces, order.begin());
    if (!namesOnlyFaces(order)) return std::nullopt;
    return order;
}

}  // namespace

std::optional<ChallengePuzzle> parseChallengeXML(std::string_view text) {
    const auto root = readPuzzleXml(text, "Answers");
    if (!root) return std::nullopt;
    const auto order = makeCardOrderArray(root->field("CardOrder"));
    const XmlElement* answers = root->child("Answers");
    if (!order || !answers || answers->children.empty() ||
        std::ssize(answers->children) > mostChallengeAnswers)
        return std::nullopt;

    ChallengePuzzle puzzle{*order};
    for (const XmlElement& element : answers->children) {
        // One unreadable answer rejects the file. A direction other than "across", even a missing
        // one, files the word under `down`.
        auto answer = readPlacedWord(element.attribute("w"), element.attribute("p"), boardGrid);
        if (!answer) return std::nullopt;
        (element.attribute("d") == "across" ? puzzle.across : puzzle.down).push_back(std::move(*answer));
    }
    return puzzle;
}

}  // namespace glyphspin
