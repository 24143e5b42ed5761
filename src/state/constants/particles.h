/*
 * Gives the picture paths for two particle bursts, which share one struct so that code written for
 * one set can take the other, and for the confetti, which is a single picture.
 */
#pragma once

#include <string_view>

#include "state/constants/effects.h"

namespace glyphspin::constants::particles {

/// The pictures of one burst.
struct BurstPictures {
    // The views own no text, so a path put here must outlive the set, as a string literal does.
    std::string_view shapes2;
    std::string_view shapes;
    /// The star, or the X.
    std::string_view emblem;
    std::string_view trails;
    std::string_view flare;
    std::string_view cluster;
    // Both sets below take this path from effects.h, so it is changed there.
    std::string_view sparkles;
};

// Values go in by position and all have one type, so two swapped paths would still compile and
// show the wrong pictures.
inline constexpr BurstPictures greenstars{"gfx/sfx/greenstars/shapes2_p1.png",
                                          "gfx/sfx/greenstars/shapes_p1.png",
                                          "gfx/sfx/greenstars/large_star_p1.png",
                                          "gfx/sfx/greenstars/trails_p1.png",
                                          "gfx/sfx/greenstars/flare_p1.png",
                                          "gfx/sfx/greenstars/cluster_p1.png",
                                          effects::greenstarsgfx};

inline constexpr BurstPictures redx{"gfx/sfx/redx/shapes2_red.png", "gfx/sfx/redx/shapes_red.png",
                                    "gfx/sfx/redx/large_x_red.png", "gfx/sfx/redx/trails_red.png",
                                    "gfx/sfx/redx/flare_red.png",   "gfx/sfx/redx/cluster_red.png",
                                    effects::redsparklesgfx};

inline constexpr std::string_view confettigfx = "gfx/sfx/confetti/confetti.png";

}  // namespace glyphspin::constants::particles
