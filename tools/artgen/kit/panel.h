#pragma once

#include "artgen/kit/canvas.h"

namespace glyphspin::artgen {

/// The navy-to-teal ground of every screen, with faint tiles drifting in it.
void drawBackground(Canvas& canvas, Box box);

enum class PanelStyle {
    Raised,  ///< A blue slab with a shadow of up to `panelShadowRoom` around it. Takes light text.
    Well,    ///< A dark hollow in a panel or in the background. Takes light text.
    Glass,   ///< A faint light wash that groups things. Takes light text.
    Paper,   ///< A cream card with a shadow. Takes ink.
};

inline constexpr float panelShadowRoom = 6;

void drawPanel(Canvas& canvas, Box box, PanelStyle style = PanelStyle::Raised, float radius = 12);

inline constexpr float dialogTitleHeight = 44;

/// A dialog's frame and its shadow, all inside `box`, with a title band unless there is no title.
/// A title of " " leaves the band blank for the game to write on. Returns the room left for the contents.
Box drawDialog(Canvas& canvas, Box box, std::string_view title = {}, float titleHeight = dialogTitleHeight);

/// A screen's or a dialog's heading.
void drawTitle(Canvas& canvas, std::string_view title, Box box, float size = 24);

/// A small label in spaced capitals, for the head of a list or the name of a value.
void drawCaption(Canvas& canvas, std::string_view caption, Box box, TextAlign align = TextAlign::Centre);

/// A thin dividing line that fades out at both ends.
void drawRule(Canvas& canvas, Point from, Point to);

/// A four-pointed glint.
void drawSparkle(Canvas& canvas, Point centre, float radius, Color color = palette::gold);

}  // namespace glyphspin::artgen
