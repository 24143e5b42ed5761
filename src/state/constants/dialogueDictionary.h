/*
 * Places the dictionary dialog: a lookup button and an entry field in one row, with the page area
 * beneath them.
 */
#pragma once

#include "state/constants/dialogue.h"

namespace glyphspin::constants::dialogue {

inline constexpr std::string_view dictionarybkggfx = "gfx/dialogue/dictionary_bkg.png";
inline constexpr Box dictionarybkgpt{2, 20, 316, 458};

inline constexpr Box dictionaryclosebtnpt{266, 26, 42, 42};
inline constexpr std::string_view dictionarylookupbtngfx = "gfx/btn/dictionary_lookup_btn";
inline constexpr Box dictionarylookupbtnpt{16, 78, 114, 46};

inline constexpr Box dictionaryentryrect{136, 80, 166, 40};
inline constexpr TextPlace dictionaryentrytxt{dictionaryentryrect, 18, palette::ink};

// Starts 6 below the lookup button, whose foot is at 78 + 46 = 124, so a taller button would need
// this moved down.
inline constexpr Box dictionarywebrect{18, 130, 284, 332};
/// It lies under the page, and is read when none shows.
inline constexpr TextPlace dictionaryinfotxt{dictionarywebrect.inset(12)};

}  // namespace glyphspin::constants::dialogue
