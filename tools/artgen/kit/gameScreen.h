#pragma once

#include <span>
#include <string_view>

#include "artgen/kit/icon.h"

namespace glyphspin::artgen {

/// Frames a board, and cuts the clear window through which it shows from behind the background.
void drawBoardWindow(Canvas& canvas, Box window);

/// The empty table that fills the canvas, with a place marked out for each card.
void drawCardTable(Canvas& canvas, int cardsAcross, int cardsDown);

/// Fills the canvas with the name of a game over that of its collection.
void drawLittleLogo(Canvas& canvas, Icon icon, std::string_view game, std::string_view collection);

struct OverlayStep {
    Icon icon;
    std::string_view text;
};

/// A first-time overlay with up to five steps, in the screen's coordinates. Returns the room that is left
/// above the steps for an example.
Box drawOverlay(Canvas& canvas, std::string_view title, std::span<const OverlayStep> steps);

}  // namespace glyphspin::artgen
