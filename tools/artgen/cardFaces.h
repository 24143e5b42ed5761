#pragma once

#include <stdexcept>

#include "board/xml.h"
#include "platform/files.h"

namespace glyphspin::artgen {

/// From the file that the game reads, so that the printed letters are the ones that count.
inline CardFaces readCardFaces() {
    const std::filesystem::path file = GLYPHSPIN_BOARD_CARDS;
    CardOrder anyOrder;
    anyOrder.fill(1);
    const auto data = parseGLYBoardXML(
        Folder(file.parent_path()).read(file.filename().string()).text.value_or(""), anyOrder);
    if (!data) throw std::runtime_error("cannot read " + file.string());
    return data->faces;
}

}  // namespace glyphspin::artgen
