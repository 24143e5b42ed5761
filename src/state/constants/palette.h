#pragma once

#include <array>

#include "platform/geometry.h"

/// The game's colours, shared by the pictures and by the text that is laid over them.
namespace glyphspin::constants::palette {

// Backgrounds and panels, darkest first.
inline constexpr Color night{9, 22, 44};
inline constexpr Color navy{15, 40, 74};
inline constexpr Color deep{22, 66, 106};
inline constexpr Color ocean{43, 106, 148};
inline constexpr Color teal{18, 122, 134};

// Text on those: cream for the main thing, mist for the lesser, aqua and gold to pick something out.
inline constexpr Color cream{255, 247, 228};
inline constexpr Color mist{184, 214, 230};
inline constexpr Color aqua{112, 222, 216};
inline constexpr Color gold{255, 205, 96};

// Tiles and paper, and the text on them.
inline constexpr Color sand{243, 225, 188};
inline constexpr Color tan{198, 164, 112};
inline constexpr Color ink{34, 30, 38};
inline constexpr Color softInk{104, 88, 74};

/// The one warm accent, kept for the main action.
inline constexpr Color accent{255, 160, 52};
inline constexpr Color good{64, 190, 120};
inline constexpr Color bad{232, 80, 76};

inline constexpr Color blue{48, 132, 240};
inline constexpr Color red{230, 66, 72};
inline constexpr Color yellow{252, 200, 36};
/// The colours of the first, second and third player.
inline constexpr std::array players{blue, red, yellow};

}  // namespace glyphspin::constants::palette
