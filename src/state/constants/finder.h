#pragma once

#include <array>
#include <string_view>

#include "platform/geometry.h"
#include "state/constants/dialogue.h"
#include "state/constants/screen.h"

/// The Finder screen. Whatever is not a box is placed by its top-left corner, unless it says otherwise.
namespace glyphspin::constants::finder {

// The bottom row, which the Frenzy screens share: the score panel and three buttons.

inline constexpr Point scorepanelpt{6, 427};
inline constexpr Point scorepanelpt_ip5{6, 470};
inline constexpr std::string_view helpbtngfx = "gfx/btn/solo_help_btn";
inline constexpr Box helpbtnpoint{149, 426, 55, 52};
inline constexpr Box helpbtnpoint_ip5 = helpbtnpoint.moved(scorepanelpt_ip5 - scorepanelpt);
inline constexpr std::string_view dictionarybtngfx = "gfx/btn/solo_dictionary_btn";
inline constexpr Box dictionarybtnpoint{204, 426, 57, 52};
inline constexpr Box dictionarybtnpoint_ip5 = dictionarybtnpoint.moved(scorepanelpt_ip5 - scorepanelpt);
inline constexpr std::string_view pausebtngfx = "gfx/btn/solo_pause_btn";
inline constexpr Box pausebtnpoint{261, 426, 55, 52};
inline constexpr Box pausebtnpoint_ip5 = pausebtnpoint.moved(scorepanelpt_ip5 - scorepanelpt);

using dialogue::TextPlace;

/// The board stands on the left, with a column beside it that is as wide as the round's grid allows.
struct RoundLayout {
    Point finderstagepos;
    float letterspacing;
    /// The middle of the collection's logo.
    Point littlelogopt;
    TextPlace roundtitlepoint;
    /// The round's clue; in round 1, whose clues are on the panels, a word on what to do.
    TextPlace cluetextpoint;
    Point clearbtnpoint;
    Point hintbtnpoint;
};

struct Layout {
    /// Ends the names of the pictures that are drawn for one height of screen.
    std::string_view suffix;
    Box bgpoint;
    /// The traced-word strip.
    Box stagepoint;
    std::array<RoundLayout, 3> rounds;
    /// Of Clear and Hint.
    Size btnsize;
    /// Where the answer panels end.
    float panelbottom;
    Point timerobjpt;
    /// The middle of the row.
    Point panelindicatorpt;
    /// Banners cover the word strip. They must keep clear of the buttons, which a touch on them would reach.
    Point timedialoguept;
};

// clang-format off
inline constexpr Layout layout{
    .suffix = "",
    .bgpoint = bgpoint,
    .stagepoint = {8, 22, 270, 42},
    .rounds = {{
        {{10, 71}, 38, {280, 92}, {{247, 120, 66, 26}, 17}, {{6, 302, 308, 28}, 11, palette::mist}, {247, 190}, {247, 248}},
        {{10, 71}, 33.5F, {250, 92}, {{188, 120, 124, 26}, 20}, {{194, 178, 112, 96}, 18, palette::ink}, {184, 288}, {250, 288}},
        {{10, 71}, 57, {280, 92}, {{247, 120, 66, 26}, 17}, {{16, 307, 288, 34}, 14, palette::ink}, {247, 190}, {247, 248}},
    }},
    .btnsize = {66, 56},
    .panelbottom = 396,
    .timerobjpt = {6, 399},
    .panelindicatorpt = {264, 412},
    .timedialoguept = {-7, 13},
};

/// The logo and the title move to a row of their own, and the boards grow into their place.
inline constexpr Layout layout_ip5{
    .suffix = "_ip5",
    .bgpoint = bgpoint_ip5,
    .stagepoint = {8, 22, 304, 42},
    .rounds = {{
        {{10, 72}, 41.5F, {43, -1}, {{84, -16, 152, 30}, 25}, {{6, 331, 308, 34}, 13, palette::mist}, {264, 124}, {264, 200}},
        {{10, 72}, 38, {43, -1}, {{84, -16, 152, 30}, 25}, {{216, 94, 92, 204}, 18, palette::ink}, {208, 310}, {263, 310}},
        {{10, 72}, 62.25F, {43, -1}, {{84, -16, 152, 30}, 25}, {{16, 333, 288, 44}, 16, palette::ink}, {264, 124}, {264, 200}},
    }},
    .btnsize = {53, 70},
    .panelbottom = 436,
    .timerobjpt = {6, 440},
    .panelindicatorpt = {264, 453},
    .timedialoguept = {-7, 14},
};
// clang-format on

// The round's number and the layout's suffix end the names of these two.
inline constexpr std::string_view bggfxr = "gfx/finder/bg_r";
inline constexpr std::string_view boardlogogfxr = "gfx/finder/boardlogo_r";
/// The collection ends its name.
inline constexpr std::string_view littlelogogfx = "gfx/finder/logo_";
inline constexpr Size littlelogosize{70, 44};
inline constexpr std::string_view clearbtngfx = "gfx/btn/finder_clear_btn";
inline constexpr std::string_view hintbtngfx = "gfx/btn/finder_hint_btn";
inline constexpr std::string_view ftoverlaygfx = "gfx/finder/overlay_";
inline constexpr Box ftoverlaypt = bgpoint_ip5;

/// A picture, or the start of the names of a set, and its place.
struct Placed {
    std::string_view gfx;
    Box box;
};

/// A longer row of page indicators is drawn smaller.
inline constexpr float panelindicatorwidth = 102;

// The round timer, from its own corner.

inline constexpr Placed timerbkgpt{"gfx/finder/timer_bkg.png", {0, 0, 206, 26}};
inline constexpr Placed bonusmultipt{"gfx/finder/multiplier_", {2, 2, 32, 22}};
/// The bar slides its whole length out of this box.
inline constexpr Placed progressbarpt{"gfx/finder/progress_", {40, 8, 91, 10}};
inline constexpr std::string_view progressmaskgfx = "gfx/finder/progress_mask.png";
inline constexpr TextPlace clockpospt{{158, 2, 43, 21}, 17, white};
/// Only the tablet has it.
inline constexpr Placed bonusbkgpt{"gfx/finder/clock_bkg.png", {156, 2, 48, 22}};

// An answer panel, from its own corner.

struct PanelLayout {
    Placed panelpt;
    Box blackbarpt;
    Box arrowpt;
    Box barmultipt;
    /// The tiles are centred in it, and drawn smaller if there are too many.
    Box ansboxpoint;
};

inline constexpr float panelspacex = 320;
/// Round 1 makes room for a clue.
inline constexpr PanelLayout panelr1{{"gfx/finder/cluepanel_", {0, 0, 320, 66}},
                                     {14, 6, 76, 14},
                                     {14, 20, 76, 14},
                                     {276, 9, 32, 22},
                                     {22, 38, 276, 23}};
inline constexpr PanelLayout panelr23{{"gfx/finder/panel_", {0, 0, 320, 51}},
                                      {14, 5, 76, 14},
                                      {122, 5, 76, 14},
                                      {282, 3.5F, 25, 17},
                                      {22, 23, 276, 23}};
inline constexpr std::string_view blackbargfx = "gfx/finder/length_";
inline constexpr std::string_view arrowgfx = "gfx/finder/arrow_";
/// No answer has more letters than the largest grid.
inline constexpr int mostLetters = 40;

inline constexpr TextPlace cluetextpointr1{{92, 4, 179, 30}, 13};
/// A clue of one line draws the tiles up towards it by this much.
inline constexpr float onelinededuct = 1;

inline constexpr std::string_view ansboxgfx = "gfx/finder/tile_";
inline constexpr Size ansboxsize{22, 23};
inline constexpr float ansboxxspacing = 23;

// The tablet's panel gives the end of the row to a hint button, which later makes way for the points.

inline constexpr std::string_view panelhintbtngfx = "gfx/btn/finder_panel_hint_btn";
inline constexpr Size panelhintbtnsize{72, 29};
inline constexpr float underHintCorrectfontsize = 12;

}  // namespace glyphspin::constants::finder
