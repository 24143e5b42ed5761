#pragma once

#include <filesystem>
#include <span>

#include "artgen/catalogue.h"
#include "artgen/kit/typesetter.h"

namespace glyphspin::artgen {

/// Draws each picture at both resolutions, on all cores, and writes the files that would change.
/// Throws, naming every picture that failed.
void writePictures(std::span<const Picture> pictures, const FontFolder& fonts,
                   const std::filesystem::path& resources);

/// Deletes whatever lies under gfx/ and is not one of the pictures, so that a renamed picture is missed.
void removeOtherPictures(std::span<const Picture> pictures, const std::filesystem::path& resources);

/// Lays the pictures out side by side with their names, for a look at them all at once.
void writeContactSheet(std::span<const Picture> pictures, const FontFolder& fonts,
                       const std::filesystem::path& file);

}  // namespace glyphspin::artgen
