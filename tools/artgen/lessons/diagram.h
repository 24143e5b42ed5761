#pragma once

#include <span>
#include <string_view>

#include "artgen/kit/canvas.h"
#include "board/chipGroups.h"
#include "board/letterGrid.h"
#include "state/gameRecords.h"

namespace glyphspin::artgen {

/// Draws one of the game's own pictures, as large as fits in the middle of the box. Throws if there is none
/// of that name.
void drawPicture(Canvas& canvas, std::string_view name, Box box);

/// A hand whose finger points at `tip` from the lower right.
void drawFinger(Canvas& canvas, Point tip, float size = 44);

/// The part of a board that shows.
struct View {
    Square first;
    Grid size;
};

inline constexpr View wholeBoard{{1, 1}, boardGrid};

/// A board, and whatever is then laid on it. Squares that are out of view are passed over.
class Diagram {
public:
    /// `side` is that of one square.
    Diagram(Canvas& canvas, const LetterGrid& letters, Point centre, float side);
    /// Draws nothing, for a board that another picture shows.
    Diagram(Canvas& canvas, Grid grid, Point centre, float side);
    /// The big board, dealt as in `positions::deal`.
    Diagram(Canvas& canvas, View view, Point centre, float side);

    Box boxOf(Square square) const;

    /// Dims every square but those of the words.
    void spotlight(std::span<const PlacedWord> words) const;
    void mark(std::string_view picture, const Squares& squares) const;
    void chips(std::span<const PlacedWord> words, PlayerId player = PlayerId::P1) const;
    void trace(const Squares& squares, PlayerId player = PlayerId::P1) const;
    /// The highlight of a drag.
    void straight(const Squares& squares) const;
    /// Frames two squares that meet at a corner.
    void pointOut(Square a, Square b) const;
    void finger(Square square) const;
    /// A bar along each of two edges that are to be joined.
    void edges(Sides sides, Color color) const;

private:
    bool inView(Square square) const;

    Canvas& canvas_;
    View view_;
    Box box_;
};

}  // namespace glyphspin::artgen
