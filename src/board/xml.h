#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "board/letterGrid.h"
#include "state/gameTypes.h"

namespace glyphspin {

class Random;

/// The letters on one face of a card of the big board.
inline constexpr Grid faceGrid{4, 4};

/// Face n is entry n - 1.
using CardFaces = std::array<LetterGrid, cardFaceCount>;

/// The big board as it has been dealt.
struct BoardData {
    CardFaces faces;
    CardOrder cardOrder{};
    LetterGrid letters;
};

/// The faces of the board-card file. None when it is unreadable.
[[nodiscard]] std::optional<CardFaces> readCardFaces(std::string_view text);

/// Reads the board-card file and lays its faces out in the given order, which may repeat a card.
/// None when the file is unreadable or the order names a face that does not exist.
[[nodiscard]] std::optional<BoardData> parseGLYBoardXML(std::string_view text, const CardOrder& order);

/// Every card once, each on a random side, in random order.
CardOrder dealRandomCards(Random& random);

/// Whether every number of the order is that of a face.
bool namesOnlyFaces(const CardOrder& order);

/// The board that the faces make in an order that names only faces.
BoardData layOutCards(const CardFaces& faces, const CardOrder& order);

}  // namespace glyphspin
