/*
 * Holds the icons as short path strings and paints them in one colour. `drawIcon` looks up the
 * strings with `glyphOf`, parses them, and strokes or fills the result on a 24-unit square that
 * the canvas scales into the box. Line widths are in the same units, so they grow and shrink with
 * the icon. A translucent colour takes a detour through a layer, because the parts of an icon
 * overlap.
 */
#include "artgen/kit/icon.h"

namespace glyphspin::artgen {
namespace {

/// Paths on a square of 24.
struct Glyph {
    // Stroked at `weight` and not filled. Either string may be empty when an icon needs only the
    // other.
    std::string_view lines;
    // Filled, then outlined at a fixed width that `weight` has no effect on.
    std::string_view solid;
    float weight = 2.4F;
};

// There is no default label, so a compiler that warns about unhandled enumerators can point out an
// icon that has no case.
Glyph glyphOf(Icon icon) {
    switch (icon) {
        case Icon::ArrowDown: return {"M12 4 V20 M5 13 L12 20 L19 13", "", 3};
        case Icon::ArrowLeft: return {"M20 12 H4 M11 5 L4 12 L11 19", "", 3};
        case Icon::ArrowRight: return {"M4 12 H20 M13 5 L20 12 L13 19", "", 3};
        case Icon::ArrowUp: return {"M12 20 V4 M5 11 L12 4 L19 11", "", 3};
        case Icon::ArrowsAcross: return {"M2 12 H22 M7 7 L2 12 L7 17 M17 7 L22 12 L17 17", "", 2.6F};
        case Icon::ArrowsUpDown: return {"M12 2 V22 M7 7 L12 2 L17 7 M7 17 L12 22 L17 17", "", 2.6F};
        case Icon::Bolt: return {"", "M14 2 L5 13.5 H11 L10 22 L19 10.5 H13 Z"};
        case Icon::Book:
            return {"",
                    "M2.5 5 Q7 3.8 10.5 6.3 V20 Q7 17.6 2.5 18.6 Z M21.5 5 Q17 3.8 13.5 6.3 V20 Q17 17.6 "
                    "21.5 18.6 Z"};
        case Icon::Bulb:
            return {"M9.6 19 H14.4 M11 22 H13",
                    "M9.3 15.8 C9 13.3 5.8 12.3 5.8 8.4 C5.8 0.6 18.2 0.6 18.2 8.4 C18.2 12.3 15 13.3 14.7 "
                    "15.8 Z",
                    2};
        case Icon::Check: return {"M4 13 L9.5 18.5 L20 6.5", "", 3.6F};
        case Icon::ChevronDown: return {"M5 9 L12 16 L19 9", "", 3.2F};
        case Icon::ChevronLeft: return {"M15 5 L8 12 L15 19", "", 3.2F};
        case Icon::ChevronRight: return {"M9 5 L16 12 L9 19", "", 3.2F};
        case Icon::ChevronUp: return {"M5 15 L12 8 L19 15", "", 3.2F};
        case Icon::Clear: return {"M8 5 H22 V19 H8 L2 12 Z M11.5 9.2 L17 14.8 M17 9.2 L11.5 14.8", "", 2.2F};
        case Icon::Clock: return {"O12 12 9.4 M12 6.8 V12 L15.6 14.4", ""};
        case Icon::Close: return {"M5.5 5.5 L18.5 18.5 M18.5 5.5 L5.5 18.5", "", 3.4F};
        case Icon::Crown:
            return {"M5 20.3 H19", "M2.8 7 L8 11.5 L12 4 L16 11.5 L21.2 7 L19.3 16.6 H4.7 Z", 2.2F};
        case Icon::Film:
            return {"R3 3.5 18 17 2 M7.5 4 V20 M16.5 4 V20 M3 9 H7 M3 15 H7 M17 9 H21 M17 15 H21 M8 12 H16",
                    "", 2};
        case Icon::Flag: return {"M5 3 V22", "M6 4.5 C10 1.5 14 7.5 20 4 V14 C14 17.5 10 11.5 6 14.5 Z"};
        case Icon::Gift:
            return {"M12 7 C6 8 5.5 2.5 8.5 2.5 Q11 2.5 12 7 C18 8 18.5 2.5 15.5 2.5 Q13 2.5 12 7",
                    "R3 8.5 7.5 3.3 0 R13.5 8.5 7.5 3.3 0 R4.6 14.2 5.9 7 0 R13.5 14.2 5.9 7 0", 1.7F};
        case Icon::Globe: return {"O12 12 9.6 E12 12 4.2 9.6 M3.4 8.8 H20.6 M3.4 15.2 H20.6", "", 1.9F};
        // Reading each R as x, y, width, height and corner radius, the squares span 3.5 to 10.3
        // and 13.7 to 20.5, which leaves a margin of 3.5 all round.
        case Icon::Grid:
            return {"", "R3.5 3.5 6.8 6.8 1 R13.7 3.5 6.8 6.8 1 R3.5 13.7 6.8 6.8 1 R13.7 13.7 6.8 6.8 1"};
        // The control points at x = -4 and 28 lie outside the square, but the curves they pull
        // only reach about 3.4 and 20.6.
        case Icon::Heart: return {"", "M12 20.5 C-4 10 6 -0.5 12 7.5 C18 -0.5 28 10 12 20.5 Z"};
        case Icon::Help: return {"M7 8.2 C7 2 17 2 17 8 C17 11.6 12 11.4 12 15.2", "O12 20.6 1.5", 3.3F};
        case Icon::Home: return {"", "M12 3 L22 12 H19 V20.5 H14.8 V14 H9.2 V20.5 H5 V12 H2 Z"};
        case Icon::Hourglass:
            return {"M5.5 3 H18.5 M5.5 21 H18.5 M7 3 C7 13 17 11 17 21 M17 3 C17 13 7 11 7 21",
                    "M8.5 20 L12 16.5 L15.5 20 Z M9.6 8.4 H14.4 L12 11 Z", 2};
        case Icon::Info: return {"O12 12 9.6 M12 11.4 V17", "O12 7.4 0.9", 2.3F};
        case Icon::Link:
            return {"M5 18 L9.5 8 L15 15 L19.5 5.5", "O4.5 18.5 2.3 O9.5 8 2.3 O15 15.5 2.3 O19.8 5 2.3", 2};
        case Icon::Magnifier: return {"O10 10 6.8 M15.3 15.3 L21 21", "", 2.8F};
        case Icon::Pause: return {"", "R6 4.5 3.8 15 0.6 R14.2 4.5 3.8 15 0.6"};
        case Icon::Pencil:
            return {"",
                    "M3.5 20.5 L4.5 15.8 L13.4 6.9 L17.1 10.6 L8.2 19.5 Z M15.3 5 L17.3 3 L21 6.7 L19 8.7 Z"};
        case Icon::People:
            return {"",
                    "O8.5 8 3.3 M1.8 20 C1.8 11.8 15.2 11.8 15.2 20 Z O17.2 8.6 2.6 "
                    "M16.2 14.2 Q22.4 13.6 22.6 20 H18 Q18 16.4 16.2 14.2 Z"};
        case Icon::Person: return {"", "O12 7.3 3.9 M4.3 20.6 C4.3 11.8 19.7 11.8 19.7 20.6 Z"};
        case Icon::Play: return {"", "M7 4 L20 12 L7 20 Z"};
        case Icon::Restart: return {"A12 12.5 8.2 -135 160", "M3.2 3.6 L3.4 10 L9.8 9.6 Z", 2.8F};
        // One half is the other turned by 180 degrees about (12, 12): the arc from 195 to 320
        // becomes 15 to 140, and the corner (21, 4) becomes (3, 20). Change both halves together
        // to keep the symmetry.
        case Icon::Rotate:
            return {"A12 12 8.4 195 320 A12 12 8.4 15 140", "M21 4 V9.6 H15.4 Z M3 20 V14.4 H8.6 Z", 2.6F};
        case Icon::Share: return {"M17.5 5.5 L6 12 L17.5 18.5", "O18 5.2 2.7 O5.6 12 2.7 O18 18.8 2.7", 2};
        case Icon::Skip: return {"M18.5 5.5 V18.5", "M5 5 L15 12 L5 19 Z", 2.8F};
        case Icon::SoundOff:
            return {"M16 9 L22 15 M22 9 L16 15", "M2.5 9.2 H6.5 L11.8 4.6 V19.4 L6.5 14.8 H2.5 Z", 2.2F};
        // The speaker is the same path as in `SoundOff`; keep the two equal so that the icons
        // match.
        case Icon::SoundOn:
            return {"A12 12 5 -42 42 A12 12 9.6 -46 46", "M2.5 9.2 H6.5 L11.8 4.6 V19.4 L6.5 14.8 H2.5 Z",
                    2.2F};
        case Icon::Sparkle:
            return {"",
                    "M10 5 Q11 12.5 18 13.5 Q11 14.5 10 22 Q9 14.5 2 13.5 Q9 12.5 10 5 Z "
                    "M18.5 2 Q19 5 22 5.5 Q19 6 18.5 9 Q18 6 15 5.5 Q18 5 18.5 2 Z"};
        case Icon::Star:
            return {"",
                    "M12 2.6 L14.9 8.8 L21.6 9.6 L16.6 14.2 L18 20.9 L12 17.6 L6 20.9 L7.4 14.2 L2.4 9.6 "
                    "L9.1 8.8 Z"};
        case Icon::Trash: return {"M4 6 H20 M9.5 5.5 V3 H14.5 V5.5", "M6.2 9.6 H17.8 L16.8 21 H7.2 Z", 2};
        case Icon::Trophy:
            return {"M7 5.5 H3 Q3 11.5 8.5 11.8 M17 5.5 H21 Q21 11.5 15.5 11.8 M12 14 V19",
                    "M7 3 H17 V9 C17 16 7 16 7 9 Z M8.5 19 H15.5 L16.5 21 H7.5 Z", 2};
        case Icon::ZoomIn: return {"O10 10 7.4 M15.6 15.6 L21.2 21.2 M7 10 H13 M10 7 V13", ""};
        case Icon::ZoomOut: return {"O10 10 7.4 M15.6 15.6 L21.2 21.2 M7 10 H13", ""};
    }
    // Reached only by a value that is none of the enumerators; the glyph is then blank.
    return {};
}

}  // namespace

void drawIcon(Canvas& canvas, Icon icon, Box box, Color color) {
    const Glyph glyph = glyphOf(icon);
    const Path solid = Path::parse(glyph.solid);
    // Everything is drawn opaque first, since strokes and fills overlap. At an alpha of 120 the
    // overlaps would otherwise build up to about 0.72 while the rest stayed at 0.47.
    const Color opaque = color.withAlpha(255);
    const auto draw = [&] {
        canvas.stroke(Path::parse(glyph.lines), opaque, glyph.weight);
        canvas.fill(solid, opaque);
        // Half of the 1.3 falls outside the shape, so solids come out 0.65 larger on every side.
        // Paths must leave room for that: the squares of `Grid` are 3.4 apart as written and 2.1
        // as drawn.
        canvas.stroke(solid, opaque, 1.3F);  // Rounds the corners.
    };
    // An opaque colour needs no layer. In a box of 15 by 28 the square is 15 wide, a scale of
    // 0.625, so a weight of 2.4 comes out as 1.5.
    canvas.fitted(box, 24, [&] { color == opaque ? draw() : canvas.faded(color.a / 255.F, draw); });
}

}  // namespace glyphspin::artgen
