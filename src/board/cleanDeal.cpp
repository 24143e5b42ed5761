#include "board/cleanDeal.h"

#include <algorithm>

namespace glyphspin {
namespace {

// About 15 in 16 of the shipped faces' deals fail (0.937 of 100,000), so that this many failures in a row
// come about once in 10^28.1 deals: they mean faces that cannot pass.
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
