/*
 * Builds the whole outline in the constructor from pictures centred on the squares, so a changed
 * trace needs a new outline.
 */
#include "board/wordOutline.h"

#include "board/boardPictures.h"
#include "board/letterBoardBase.h"
#include "platform/picture.h"

namespace glyphspin {

WordOutline::WordOutline(Platform& platform, const LetterBoardBase& board, const Squares& trace,
                         PlayerId player)
    : Group(platform) {
    const float side = board.layout().spacing * constants::letterboard::outlineScale;
    const auto centreOf = [&](Square square) { return board.boxOf(square).centre(); };
    const auto put = [&](const std::string& picture, Square square) {
        add<Picture>(picture, Box::around(centreOf(square), {side, side}));
    };
    // Each link is two pictures, one on either square, pointing at each other. Three squares give
    // four of them; a single square has none.
    for (std::size_t i = 1; i < trace.size(); ++i) {
        const Direction direction = returnDirectionNum(centreOf(trace[i - 1]), centreOf(trace[i]));
        put(connectorPicture(player, direction), trace[i - 1]);
        put(connectorPicture(player, opposite(direction)), trace[i]);
    }
    // The rings are added last so that they lie over the link ends.
    for (const Square square : trace) put(ringPicture(player), square);
}

}  // namespace glyphspin
