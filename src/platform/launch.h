#pragma once

#include <filesystem>
#include <string>

#include "platform/geometry.h"

namespace glyphspin {

/// The game's folder among the user's data.
std::filesystem::path defaultDocumentsFolder();

/// The resources beside the program, or else those installed with it.
std::filesystem::path defaultResourcesFolder();

/// Throws std::runtime_error, with one line for the player, unless the folder holds the resources.
void requireResources(const std::filesystem::path& folder);

/// Reads a size in pixels such as "640x960". Throws std::runtime_error when it is no sensible size.
Size parseDisplaySize(const std::string& text);

}  // namespace glyphspin
