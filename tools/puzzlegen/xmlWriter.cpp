/*
 * Turns a tree of Element values into indented XML text by way of a pugixml document, and formats
 * lists for its attributes. The tree is walked depth first, so attributes and children come out in
 * the order they are held.
 */
#include "puzzlegen/xmlWriter.h"

#include <pugixml.hpp>

#include <sstream>

#include "state/textUtils.h"

namespace glyphspin::puzzlegen {
namespace {

void append(pugi::xml_node parent, const Element& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    // pugixml copies both strings and escapes them on saving, so a value may hold quotes or
    // ampersands.
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    for (const Element& child : element.children) append(node, child);
}

}  // namespace

Element field(std::string name, std::string value) {
    return {std::move(name), {{"v", std::move(value)}}};
}

std::string xmlText(const Element& root) {
    pugi::xml_document document;
    append(document, root);
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

std::string commaList(const std::vector<std::string>& items) {
    return join(items, ",");
}

std::string squareList(const Squares& squares, Grid grid) {
    std::vector<std::string> numbers;
    for (const Square square : squares) numbers.push_back(std::to_string(grid.numberOf(square)));
    return commaList(numbers);
}

}  // namespace glyphspin::puzzlegen
