#pragma once

#include "state/constants/scorepanel.h"

/// Where a tablet's score panels differ from a phone's. The name stands on a light plate.
namespace glyphspin::constants::scorepanel::tablet {

// The board game, in which every seat has the same panel and keeps its place.
inline constexpr std::array<Point, 3> seatpoints{{{6, 376}, {6, 410}, {6, 444}}};
inline constexpr std::string_view bkggfx = "gfx/scorepanel/seat_";
inline constexpr Box bkgpoint{0, 0, 140, 34};
inline constexpr Box iconpoint{4, 4, 26, 26};
inline constexpr Box nameplate{33, 4, 102, 12};
inline constexpr PanelText seattext{
    {{37, 10}, 10.5F, Align::Left, 94}, {{35, 24}, 9, Align::Left, 60}, {{134, 23.5F}, 14, Align::Right, 36}};

// The one-player modes, whose panel is as large as a phone's.
inline constexpr std::string_view solbkggfx = "gfx/scorepanel/solo_";
inline constexpr Box solnameplate{48, 5, 87, 13};
inline constexpr PanelText soltext{
    {{52, 11.5F}, 11, Align::Left, 79}, {{51, 25}, 9, Align::Left, 83}, {{51, 37.5F}, 16, Align::Left, 83}};

// The full table of a Challenge.
inline constexpr std::string_view challengebottomgfx = "gfx/scorepanel/challenge_full_table.png";
inline constexpr Box challengebottompt{0, 50, 200, 52};
inline constexpr TableRow playerrow{{{56, 78}, 11, Align::Center, 40},
                                    TextPoint{{112, 78}, 11, Align::Center, 64},
                                    {{171, 78}, 11, Align::Center, 46}};
inline constexpr TableRow quarlerow{{{56, 92}, 11, Align::Center, 40},
                                    TextPoint{{112, 92}, 11, Align::Center, 64},
                                    {{171, 92}, 11, Align::Center, 46}};

}  // namespace glyphspin::constants::scorepanel::tablet
