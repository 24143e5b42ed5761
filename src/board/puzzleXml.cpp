#include "board/puzzleXml.h"

#include <pugixml.hpp>

#include <algorithm>

#include "platform/utf8.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

/// Takes the node and `levelsBelow` levels of elements under it, and at its own level stops after the first
/// child named `last`. Every attribute and every element below the node costs one of `left`; false once they
/// run out.
bool take(pugi::xml_node node, int levelsBelow, std::string_view last, int& left, XmlElement& element) {
    element.name = node.name();
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (--left < 0) return false;
        element.attributes[attribute.name()] = attribute.value();
    }
    if (levelsBelow == 0) return true;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (--left < 0 || !take(child, levelsBelow - 1, {}, left, element.children.emplace_back()))
            return false;
        if (element.children.back().name == last) break;
    }
    return true;
}

}  // namespace

std::string XmlElement::attribute(const std::string& key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? std::string() : found->second;
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children.rbegin(), children.rend(), childName, &XmlElement::name);
    return found == children.rend() ? nullptr : &*found;
}

std::string XmlElement::field(std::string_view childName) const {
    const XmlElement* element = child(childName);
    return element ? element->attribute("v") : std::string();
}

std::string cutToLength(std::string text, std::size_t longest) {
    // A text has no more characters than bytes, so one that is short enough stays exactly as it was.
    if (text.size() <= longest) return text;
    return utf8::firstCharacters(text, longest);
}

std::optional<XmlElement> readPuzzleXml(std::string_view text, std::string_view last) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return std::nullopt;

    XmlElement root;
    int left = mostXmlNodes;
    if (!take(document.document_element(), 2, last, left, root)) return std::nullopt;
    return root;
}

std::optional<LetterGrid> readLetterRows(std::string_view rows, Grid grid) {
    // Room for the rows and a comma or two after each; a longer text is not split only to be refused.
    if (std::ssize(rows) > grid.height * (grid.width + 2)) return std::nullopt;
    LetterGrid letters{grid, {}};
    for (const std::string& row : split(rows, ',')) {
        if (std::ssize(row) != grid.width || !isCapitalWord(row)) return std::nullopt;
        letters.letters += row;
    }
    if (std::ssize(letters.letters) != grid.count()) return std::nullopt;
    return letters;
}

std::optional<LetterGrid> readLetterGrid(const XmlElement& fields, Grid grid) {
    if (stripZeroesReturnNum(fields.field("Width")) != grid.width) return std::nullopt;
    if (stripZeroesReturnNum(fields.field("Height")) != grid.height) return std::nullopt;
    return readLetterRows(fields.field("Grid"), grid);
}

std::optional<PlacedWord> readPlacedWord(std::string word, std::string_view numbers, Grid grid) {
    // A trace takes each square once at most.
    if (std::ssize(word) > grid.count()) return std::nullopt;
    word = upperCase(word);
    auto squares = squaresAt(grid, posArrayFromPosString(numbers));
    if (!isCapitalWord(word) || !squares || squares->size() != word.size()) return std::nullopt;
    return PlacedWord{std::move(word), std::move(*squares)};
}

}  // namespace glyphspin
