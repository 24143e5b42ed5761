#pragma once

#include <string>
#include <string_view>

namespace glyphspin::artgen {

class Canvas;

/// The bytes of a picture file: a JPEG if the name ends in ".jpg", else a PNG.
std::string encode(const Canvas& canvas, std::string_view name);

}  // namespace glyphspin::artgen
