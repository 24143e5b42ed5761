#include "board/cleanDeal.h"

#include <algorithm>

namespace glyphspin {
namespace {

// About a quarter of the shipped faces' deals fail, so this many failures in a row mean faces that cannot
// pass.
constexpr int mostDraws = 1000;

}  // namespace

std::optional<CleanDeal> dealCleanCards(const CardFaces& faces, const OffGridWords& offGrid, Random& random) {
    for (int draws = 1; draws <= mostDraws; ++draws) {
        const CardOrder order = dealRandomCards(random);
        if (!spellsOffGridWord(layOutCards(faces, order).letters, offGrid)) return CleanDeal{order, draws};
    }
    return std::nullopt;
}

bool spellsOffGridWord(const LetterGrid& letters, const OffGridWords& offGrid) {
    return std::ranges::any_of(letters.straightLines(),
                               [&](const std::string& line) { return offGrid.offends(line); });
}

}  // namespace glyphspin
