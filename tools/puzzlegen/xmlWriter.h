#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/letterGrid.h"

namespace glyphspin::puzzlegen {

/// An element of a puzzle file. These files keep every value in an attribute.
struct Element {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
};

/// `<name v="value"/>`
Element field(std::string name, std::string value);

/// A whole file.
std::string xmlText(const Element& root);

std::string commaList(const std::vector<std::string>& items);

/// The numbers of the squares, joined by commas.
std::string squareList(const Squares& squares, Grid grid);

}  // namespace glyphspin::puzzlegen
