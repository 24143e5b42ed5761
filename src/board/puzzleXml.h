#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/letterGrid.h"
#include "state/gameRecords.h"

namespace glyphspin {

/// An element of a puzzle file. These files keep every value in an attribute.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<XmlElement> children;

    /// With its entities decoded; empty when there is no such attribute.
    std::string attribute(const std::string& key) const;
    /// The last child of that name, or null.
    const XmlElement* child(std::string_view childName) const;
    /// The attribute `v` of that child; empty when there is none.
    std::string field(std::string_view childName) const;
};

/// A text of the file that the game lays out, cut to its first `longest` characters. Laying out a text far
/// longer than any puzzle needs would hold the game up for seconds.
[[nodiscard]] std::string cutToLength(std::string text, std::size_t longest);

/// The elements and attributes that a puzzle file may have up to its end, counted together. The largest
/// puzzle that the readers take has some 400; converting millions would hold the game up for seconds.
inline constexpr int mostXmlNodes = 4'000;

/// The root element with two levels below it, cut off after its first child named `last`.
/// None when the text is not XML, or has more than `mostXmlNodes` before the cut.
[[nodiscard]] std::optional<XmlElement> readPuzzleXml(std::string_view text, std::string_view last);

/// Rows of capital letters joined by commas. None unless they fill the grid exactly.
[[nodiscard]] std::optional<LetterGrid> readLetterRows(std::string_view rows, Grid grid);

/// The fields Width, Height and Grid of an element. None unless all three describe `grid`.
[[nodiscard]] std::optional<LetterGrid> readLetterGrid(const XmlElement& fields, Grid grid);

/// The word comes back in capitals. None unless the list has the number of one of the grid's squares for each
/// of its letters, and the word is no longer than the grid has squares.
[[nodiscard]] std::optional<PlacedWord> readPlacedWord(std::string word, std::string_view numbers, Grid grid);

}  // namespace glyphspin
