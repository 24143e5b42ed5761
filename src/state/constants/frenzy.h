#pragma once

#include <string_view>

#include "platform/geometry.h"

/// The screen of both Frenzy modes. Its bottom row is the Finder screen's.
namespace glyphspin::constants::frenzy {

/// In seconds.
struct TimeAdders {
    /// Added to the final time for each hint.
    int hintadder;
    /// Taken off for each double, once for using every square, and for each word of seven letters or more.
    int dbldeduct;
    int bonus100deduct;
    int longbonusdeduct;
};

inline constexpr TimeAdders timeadders{20, 15, 30, 10};
/// How long a Magic Word stops the clock.
inline constexpr int magicFreezeSeconds = 10;

struct Layout {
    /// Ends the names of the pictures that are drawn for this layout alone.
    std::string_view suffix;
    /// Has room for three lines.
    Box infotextpt;
    float infofontsize;
    Box worddisplaypt;
    /// The board's top-left corner.
    Point stagepospt;
    float letterspacing;
    /// The middle of the collection's logo.
    Point littlelogopt;
    Box hintbtnpoint;
    Box clearbtnpoint;
    Box enterbtnpoint;
    /// The corner of the page in view; on a tablet, that of the first panel.
    Point panelholderpt;
    /// The middle of the row.
    Point panelindicatorpt;
    /// Banners cover the word strip, and leave the clock, the board and the slots in view.
    Point timeddialoguexy;

    constexpr Box board() const { return {stagepospt.x, stagepospt.y, 6 * letterspacing, 6 * letterspacing}; }
    constexpr Box clearAndEnter() const { return clearbtnpoint.united(enterbtnpoint); }
};

inline constexpr Layout layout{
    .suffix = "",
    .infotextpt = {12, 21, 258, 42},
    .infofontsize = 12.5F,
    .worddisplaypt = {6, 66, 308, 42},
    .stagepospt = {10, 116},
    .letterspacing = 36,
    .littlelogopt = {275, 134},
    .hintbtnpoint = {234, 159, 82, 53},
    .clearbtnpoint = {234, 212, 82, 53},
    .enterbtnpoint = {234, 265, 82, 73},
    .panelholderpt = {0, 339},
    .panelindicatorpt = {160, 414},
    .timeddialoguexy = {-7, 59},
};

/// The logo moves to a row of its own, and the board and the text grow.
inline constexpr Layout layout_ip5{
    .suffix = "_ip5",
    .infotextpt = {10, 20, 300, 48},
    .infofontsize = 14,
    .worddisplaypt = {6, 72, 308, 42},
    .stagepospt = {10, 123},
    .letterspacing = 41,
    .littlelogopt = {160, -3},
    .hintbtnpoint = {262, 117, 55, 86},
    .clearbtnpoint = {262, 203, 55, 86},
    .enterbtnpoint = {262, 289, 55, 86},
    .panelholderpt = {0, 378},
    .panelindicatorpt = {160, 455},
    .timeddialoguexy = {-7, 65},
};

inline constexpr Layout layout_tablet{
    .suffix = "_tablet",
    .infotextpt = layout.infotextpt,
    .infofontsize = layout.infofontsize,
    .worddisplaypt = {4, 66, 200, 42},
    .stagepospt = {8, 116},
    .letterspacing = 32,
    .littlelogopt = {104, 398},
    .hintbtnpoint = {3, 316, 62, 56},
    .clearbtnpoint = {65, 316, 62, 56},
    .enterbtnpoint = {127, 316, 78, 56},
    .panelholderpt = {207, 65},
    .timeddialoguexy = layout.timeddialoguexy,
};

/// From one of a tablet's panels to the one below it.
inline constexpr float panelspacey = 72;

inline constexpr std::string_view bgbase = "gfx/frenzy/bg";
inline constexpr std::string_view boardlogogfx = "gfx/frenzy/boardlogo.jpg";
inline constexpr std::string_view littlelogobase = "gfx/frenzy/logo_";
inline constexpr Size littlelogosize{80, 44};
inline constexpr std::string_view hintbtngfx = "gfx/btn/frenzy_hint_btn";
inline constexpr std::string_view clearbtngfx = "gfx/btn/frenzy_clear_btn";
inline constexpr std::string_view enterbtngfx = "gfx/btn/frenzy_enter_btn";
inline constexpr std::string_view ftoverlaygfx = "gfx/frenzy/overlay.png";

/// A word-slot panel, from its own corner.
struct WordGroupLayout {
    std::string_view blackbarbase;
    Box blackbarpt;
    Box wordcountpt;
    struct {
        float col1x;
        float col2x;
        /// The middle of the first row.
        float starty;
        float spacey;
        /// A longer word is set smaller.
        float width;
    } wordlistpts;
    /// Where the sparkles and the double's badge burst.
    Point greenpt;
    Point doublept;
};

inline constexpr WordGroupLayout phoneWordGroup{"gfx/frenzy/bar_",     {16, 2, 62, 60}, {253, 10, 44, 44},
                                                {90, 174, 14, 18, 76}, {160, 30},       {240, 22}};
/// It has no background, so its bar takes in the paper that the words stand on.
inline constexpr WordGroupLayout tabletWordGroup{"gfx/frenzy/tablet_bar_", {0, 0, 111, 71}, {87, 2, 20, 20},
                                                 {6, 57, 28, 16, 49},      {55, 36},        {55, 28}};

inline constexpr std::string_view panelbase = "gfx/frenzy/panel_";
inline constexpr Box panelpt{0, -4, 320, 74};
inline constexpr std::string_view wordcountbase = "gfx/frenzy/count_";

}  // namespace glyphspin::constants::frenzy
