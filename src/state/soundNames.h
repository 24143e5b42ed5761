#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "state/gameTypes.h"

namespace glyphspin {

// clang-format off
/// Spelled as the sound files are named.
enum class Sound {
    dadatones, dubletones, tripletones, quadtones, slideup, baddink, badoboe, chimes_up, chinagong,
    chinagong2, click, dink1, dink2, downtone, drumhollow, drumroll, explode1, harpup, highgood,
    hollowthonk, lastword, lightaccent, organtone, reveal_low, snaplock, splosh, swish1, swish2, swish3,
    swish4, swish5, tada_ending, tap_light, thump, thump1, thump2, thump3, thwack, thwack2, tick_light,
    time_beep, time_beep_softer, time_beep4, tock, twinkle, twinklebells, zoomtone, updinks_3, updinks_4,
    updinks_5, updinks_6, updinks_7, updinks_8, updinks_9, whack, wordmade_3, wordmade_4, wordmade_5,
    wordmade_6, wordmade_7, wordmade_8, cheer_end, clearword, rotateboard, rotateboard2, togametrans,
    minigameend
};

template <>
struct TextForms<Sound> {
    static constexpr std::array texts{
        "dadatones", "dubletones", "tripletones", "quadtones", "slideup", "baddink", "badoboe",
        "chimes_up", "chinagong", "chinagong2", "click", "dink1", "dink2", "downtone", "drumhollow",
        "drumroll", "explode1", "harpup", "highgood", "hollowthonk", "lastword", "lightaccent",
        "organtone", "reveal_low", "snaplock", "splosh", "swish1", "swish2", "swish3", "swish4", "swish5",
        "tada_ending", "tap_light", "thump", "thump1", "thump2", "thump3", "thwack", "thwack2",
        "tick_light", "time_beep", "time_beep_softer", "time_beep4", "tock", "twinkle", "twinklebells",
        "zoomtone", "updinks_3", "updinks_4", "updinks_5", "updinks_6", "updinks_7", "updinks_8",
        "updinks_9", "whack", "wordmade_3", "wordmade_4", "wordmade_5", "wordmade_6", "wordmade_7",
        "wordmade_8", "cheer_end", "clearword", "rotateboard", "rotateboard2", "togametrans", "minigameend"};
};
// clang-format on

static_assert(textOf(Sound::minigameend) == "minigameend", "The two lists must run in step");

/// The member `steps` places after `first` in a numbered family of sounds.
constexpr Sound soundAfter(Sound first, int steps) {
    return static_cast<Sound>(static_cast<int>(first) + steps);
}

/// For an accepted word of this many letters, held between 3 and 8.
constexpr Sound wordmadeSound(int letters) {
    return soundAfter(Sound::wordmade_3, std::clamp(letters, 3, 8) - 3);
}

/// For a straight word of this many letters, held between 3 and 9.
constexpr Sound updinksSound(int letters) {
    return soundAfter(Sound::updinks_3, std::clamp(letters, 3, 9) - 3);
}

/// There are thumps 1 to 3; any other number is silent.
constexpr std::optional<Sound> thumpSound(int number) {
    if (number < 1 || number > 3) return std::nullopt;
    return soundAfter(Sound::thump1, number - 1);
}

}  // namespace glyphspin
