#pragma once

#include <stdexcept>

#include "board/xml.h"
#include "platform/files.h"

namespace glyphspin::artgen {

/// From the file that the game reads, so that the printed letters are the ones that count.
inline CardFaces readCardFaces() {
    const std::filesystem::path file = GLYPHSPIN_BOARD_CARDS;
    const auto faces =
        glyphspin::readCardFaces(Folder(file.parent_path()).read(file.filename().string()).text.value_or(""));
    if (!faces) throw std::runtime_error("cannot read " + file.string());
    return *faces;
}

}  // namespace glyphspin::artgen
