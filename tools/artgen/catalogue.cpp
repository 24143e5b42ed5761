/*
 * Checks each picture before it joins the list: the name must end in ".png" or ".jpg", both sides
 * must be above zero and no earlier picture may have the name. A refused picture throws and leaves
 * the list unchanged.
 */
#include "artgen/catalogue.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace glyphspin::artgen {

void Catalogue::add(std::string_view name, Size size, Drawing draw) {
    if (!name.ends_with(".png") && !name.ends_with(".jpg")) {
        throw std::runtime_error(fmt::format("{} is neither a PNG nor a JPEG name", name));
    }
    if (size.width <= 0 || size.height <= 0) throw std::runtime_error(fmt::format("{} has no size", name));
    if (std::ranges::find(pictures_, name, &Picture::name) != pictures_.end()) {
        throw std::runtime_error(fmt::format("{} is in the catalogue twice", name));
    }
    pictures_.push_back({std::string(name), size, std::move(draw)});
}

}  // namespace glyphspin::artgen
