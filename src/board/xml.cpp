/*
 * Reads the card faces from XML and composes the big board from them. `parseGLYBoardXML` checks
 * the order, reads the faces and passes both to `layOutCards`, which does no checks of its own.
 * `dealRandomCards` makes an order that can be laid out in the same way.
 */
#include "board/xml.h"

#include <algorithm>
#include <numeric>

#include "board/puzzleXml.h"
#include "platform/random.h"

namespace glyphspin {

std::optional<CardFaces> readCardFaces(std::string_view text) {
    const auto root = readPuzzleXml(text, "Boards");
    const XmlElement* boards = root ? root->child("Boards") : nullptr;
    if (!boards || boards->children.size() != cardFaceCount) return std::nullopt;

    CardFaces faces;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        auto face = readLetterRows(boards->children[i].attribute("v"), faceGrid);
        if (!face) return std::nullopt;
        faces[i] = std::move(*face);
    }
    return faces;
}

std::optional<BoardData> parseGLYBoardXML(std::string_view text, const CardOrder& order) {
    // `layOutCards` uses each number less one as an index, so a bad one must stop here.
    if (!namesOnlyFaces(order)) return std::nullopt;
    const auto faces = readCardFaces(text);
    if (!faces) return std::nullopt;
    return layOutCards(*faces, order);
}

CardOrder dealRandomCards(Random& random) {
    std::vector<int> pool(cardFaceCount);
    std::iota(pool.begin(), pool.end(), 1);
    CardOrder order{};
    for (int& face : order) {
        face = random.pick(pool);
        // Numbers that differ by a multiple of `cardCount` are sides of one card. Removing them
        // all, the picked one included, keeps that card from being dealt again.
        std::erase_if(pool, [face](int other) { return other % cardCount == face % cardCount; });
    }
    return order;
}

bool namesOnlyFaces(const CardOrder& order) {
    return std::ranges::all_of(order, [](int face) { return face >= 1 && face <= cardFaceCount; });
}

BoardData layOutCards(const CardFaces& faces, const CardOrder& order) {
    constexpr Grid places{boardGrid.width / faceGrid.width, boardGrid.height / faceGrid.height};
    BoardData board{faces, order, {boardGrid, {}}};
    for (int row = 0; row < boardGrid.height; ++row) {
        for (int col = 0; col < boardGrid.width; ++col) {
            // For row 5 and column 6, both from 0, the card is the second of the second row of
            // cards, and the letter is at row 2, column 3 of its face.
            const int face = order[row / faceGrid.height * places.width + col / faceGrid.width];
            board.letters.letters +=
                faces[face - 1].at({row % faceGrid.height + 1, col % faceGrid.width + 1});
        }
    }
    return board;
}

}  // namespace glyphspin
