#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/fonts.h"
#include "platform/geometry.h"

/// The score panels. A panel is placed by its top-left corner, and all its points are taken from there.
namespace glyphspin::constants::scorepanel {

/// The places of the board game's panels in turn order: the full panel, then the small ones.
inline constexpr std::array<Point, 2> scorepanels2player{{{6, 376}, {6, 428}}};
inline constexpr std::array<Point, 3> scorepanels3player{{{6, 376}, {6, 428}, {6, 453}}};

struct TextPoint {
    Point point;
    float fontsize;
    Align justify;
    /// A longer text is set smaller.
    float width;
};

struct PanelText {
    TextPoint name;
    TextPoint title;
    /// The number, or the clock.
    TextPoint value;
};

// The full panel: that of the player on turn, and of every one-player mode.
inline constexpr std::string_view bkggfx = "gfx/scorepanel/panel_";
inline constexpr Box bkgpoint{0, 0, 140, 50};
inline constexpr Box iconpoint{6, 5, 39, 39};

inline constexpr TextPoint namepoint{{51, 13}, 13, Align::Left, 83};
inline constexpr PanelText letterstext{
    namepoint, {{51, 34}, 12, Align::Left, 48}, {{133, 32}, 23, Align::Right, 34}};
inline constexpr PanelText clocktext{
    namepoint, {{51, 34}, 12, Align::Left, 83}, {{133, 32}, 23, Align::Right, 52}};
inline constexpr PanelText findertext{
    namepoint, {{51, 34}, 11, Align::Left, 34}, {{134, 32.5F}, 20, Align::Right, 48}};
inline constexpr PanelText frenzytext{
    namepoint, {{51, 34}, 11, Align::Left, 34}, {{130, 33}, 20, Align::Right, 58}};
inline constexpr PanelText challengetext{{{51, 10.5F}, 12, Align::Left, 83},
                                         {{51, 22.5F}, 9.5F, Align::Left, 83},
                                         {{51, 36}, 17, Align::Left, 83}};

/// Lies behind the clock of the Frenzy modes.
inline constexpr std::string_view elapsedtimegfx = "gfx/scorepanel/elapsed_time.png";
inline constexpr Box elapsedtimeblackbar{50, 22, 85, 22};

// The small panel of a player who waits.
inline constexpr std::string_view inactivebkggfx = "gfx/scorepanel/waiting_";
inline constexpr Box inactivebkgpoint{0, 0, 140, 23};
inline constexpr TextPoint inactivenamepoint{{24, 11}, namepoint.fontsize, Align::Left, 72};
inline constexpr TextPoint inactivevaluepoint{{133, 11}, namepoint.fontsize, Align::Right, 36};

// The table that hangs below the Challenge panel, which makes that panel 140 by 96.
inline constexpr std::string_view challengebottomgfx = "gfx/scorepanel/challenge_table.png";
inline constexpr Box challengebottompt{0, 38, 140, 58};

struct TableRow {
    TextPoint words;
    /// Only a tablet has room for it.
    std::optional<TextPoint> bonus;
    TextPoint score;
};

inline constexpr TableRow playerrow{
    {{66, 71}, 12, Align::Center, 30}, {}, {{110, 71}, 12, Align::Center, 48}};
inline constexpr TableRow quarlerow{
    {{66, 85}, 12, Align::Center, 30}, {}, {{110, 85}, 12, Align::Center, 48}};

}  // namespace glyphspin::constants::scorepanel
