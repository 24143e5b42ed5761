#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "artgen/kit/icon.h"

namespace glyphspin::artgen {

/// Frames a board, and cuts the clear window through which it shows from behind the background.
void drawBoardWindow(Canvas& canvas, Box window);

/// The empty table that fills the canvas, with a place marked out for each card.
void drawCardTable(Canvas& canvas, int cardsAcross, int cardsDown);

/// Fills the canvas with the name of a game over that of its collection.
void drawLittleLogo(Canvas& canvas, Icon icon, std::string_view game, std::string_view collection);

/// A piece of a board, on which the capital letters carry chips. Returns the box that it fills.
Box drawChippedTiles(Canvas& canvas, Point centre, float pitch, const std::vector<std::string_view>& rows);

/// Lights up two opposite sides of such a piece.
void drawGoalSides(Canvas& canvas, Box tiles);
void drawGoalTopBottom(Canvas& canvas, Box tiles);

struct OverlayStep {
    Icon icon;
    std::string_view text;
};

/// A first-time overlay with up to five steps, in the screen's coordinates. Returns the room that is left
/// above the steps for an example.
Box drawOverlay(Canvas& canvas, std::string_view title, std::span<const OverlayStep> steps);

}  // namespace glyphspin::artgen
