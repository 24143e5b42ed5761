#pragma once

#include <string>
#include <vector>

#include "artgen/kit.h"
#include "state/constants/dialoguePages.h"

namespace glyphspin::artgen {

/// What lies behind every figure. It is flat, so that pictures laid over each other show no seam.
inline constexpr Color figureGround = palette::navy;

/// One thing to learn.
struct Lesson {
    std::string heading;
    std::string body;
    /// Draws on the dark upper part of a page, where the page has one.
    Drawing figure;
};

/// The words of a lesson, in ink.
void drawLessonText(Canvas& canvas, Box box, const Lesson& lesson);

/// Adds pages: each a figure above a card of `textHeight` with the words, a dot for every
/// page and a nudge to swipe. Throws unless there are as many lessons as names.
void addLessonPages(Catalogue& catalogue, Size size, float textHeight, const std::vector<std::string>& names,
                    const std::vector<Lesson>& lessons);
void addPageMask(Catalogue& catalogue, const constants::dialogue::PagePositions& positions);

/// One of the buttons of the game screens.
void drawControl(Canvas& canvas, Box box, std::string_view baseName);

struct Row {
    std::string label;
    std::string value;
    Color color = palette::gold;
};

/// Labels and their values, in rows that share the box equally.
void drawRows(Canvas& canvas, Box box, const std::vector<Row>& rows, float textSize = 16);

}  // namespace glyphspin::artgen
