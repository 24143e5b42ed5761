#pragma once

#include <optional>
#include <string_view>

#include "dialogs/postedPicture.h"
#include "state/grid.h"

namespace glyphspin {

class App;
class LetterBoardBase;

struct PostingStyle {
    /// The side of a tile on a high-resolution screen.
    float smallTile = 24;
    /// Leaves out the chips of other words.
    bool wordChipsOnly = false;
};

/// The squares that a word's picture shows: a narrow or low word gets some of its surroundings.
SquareBounds postedBounds(Grid grid, const Squares& word);

/// The picture to post: the word that the board kept for posting, as it lies there, beside the game's icon
/// and the caption. None when no word was kept.
std::optional<PostedPicture> buildPostedPicture(App& app, const LetterBoardBase& board,
                                                std::string_view caption, const PostingStyle& style = {});

}  // namespace glyphspin
