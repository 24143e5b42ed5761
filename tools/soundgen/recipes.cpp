/*
 * Builds the list of sound effects, each a name, a level and samples put together from the
 * instruments. The recipes are grouped into families of one signature, which allRecipes calls in
 * turn and joins into one vector. The samples are computed as a family builds its list, so the
 * whole set has been synthesised and is held in memory before the caller sees the first recipe. In
 * a mix, a part gives its sound, then its gain, then its start in seconds, and the start times are
 * what fit the parts to one another.
 */
#include "soundgen/recipes.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "soundgen/instruments.h"

namespace glyphspin::soundgen {
namespace {

// Every note is from the pentatonic scale of C, so that sounds which overlap agree.
constexpr double c4 = 261.63, d4 = 293.66, e4 = 329.63, g4 = 392.00, a4 = 440.00;
// Halving a frequency lowers a note by an octave and doubling raises it, so the other octaves
// follow from the one above: c3 is 130.815 and c7 is 2093.04.
constexpr double c3 = c4 / 2, e3 = e4 / 2, g3 = g4 / 2, a3 = a4 / 2;
constexpr double c5 = c4 * 2, d5 = d4 * 2, e5 = e4 * 2, g5 = g4 * 2, a5 = a4 * 2;
constexpr double c6 = c4 * 4, d6 = d4 * 4, e6 = e4 * 4, g6 = g4 * 4, a6 = a4 * 4;
constexpr double c7 = c4 * 8, d7 = d4 * 8, e7 = e4 * 8, g7 = g4 * 8;

// The more often a sound is heard, the quieter it is.
constexpr double faint = -31;
// A lower number is quieter. Recipes shift these steps by a little where needed, as in `faint -
// 3`, which gives -34, the quietest level used here.
constexpr double soft = -26;
constexpr double clear = -21;
constexpr double full = -18;

/// Fingers on buttons and letters, and cards landing. These are dry, so that they keep up with quick play.
std::vector<Recipe> touches() {
    // In snaplock the first block lasts 0.03 s and the second starts at 0.045, so the gap of 0.015
    // s lets them be heard as two clicks.
    return {
        {"click", faint, mix({{woodBlock(c6, 0.05)}, {knock(3000, 0.012), 0.3}})},
        {"tick_light", faint - 3, woodBlock(g6, 0.03)},
        {"tap_light", faint, marimba(a5, 0.07)},
        {"tock", faint, woodBlock(d5, 0.08)},
        {"dink1", soft - 2, chime(e6, 0.16)},
        {"dink2", soft - 2, chime(a6, 0.2)},
        {"snaplock", faint, mix({{woodBlock(a5, 0.03), 0.6}, {woodBlock(e6, 0.06), 1, 0.045}})},
        {"thump", soft, drum(c3, 0.2)},
        {"thump1", soft, drum(g3, 0.14)},
        // Also heard for every letter added to a word, so it has more of a note than the others.
        {"thump2", soft, mix({{drum(c4, 0.11)}, {marimba(c5, 0.1), 0.5}})},
        {"thump3", soft, drum(e3, 0.17)},
        {"thwack", soft, mix({{woodBlock(g4, 0.1)}, {knock(1500, 0.05), 0.5}})},
        {"thwack2", soft - 2, mix({{woodBlock(e4, 0.07)}, {knock(900, 0.07), 0.6}})},
        {"whack", soft, mix({{drum(a3, 0.13)}, {knock(1900, 0.1), 0.7}})},
        {"hollowthonk", soft, mix({{marimba(d4, 0.2)}, {woodBlock(a4, 0.09), 0.5}})},
        {"drumhollow", soft, inRoom(mix({{drum(a3, 0.35)}, {marimba(e4, 0.25), 0.4}}))},
    };
}

/// Things that slide, turn and zoom.
std::vector<Recipe> movements() {
    // Each glide runs from its first pitch to its second, so swapping them reverses the motion.
    // The two rotateboard sounds mirror each other in this way: the noise rises or falls, its
    // crest moves from 0.6 to 0.4, and the harp plays the same four notes backwards. In slideup
    // the chime enters at 0.22 s, before the slide of 0.28 s has ended on the same note, so no gap
    // is heard.
    return {
        {"swish1", faint, swish({1900, 700}, 0.26, 0.3)},
        {"swish2", faint - 2, swish({2400, 1400}, 0.12, 0.3)},
        {"swish3", faint, swish({1200, 400}, 0.32, 0.2)},
        {"swish4", faint, swish({600, 1900}, 0.24, 0.55)},
        {"swish5", faint, swish({900, 3400}, 0.38, 0.7)},
        {"clearword", soft,
         mix({{swish({3000, 800}, 0.22, 0.2), 0.3}, {phrase(marimba, {a5, e5, c5}, 0.04, 0.12)}})},
        {"slideup", soft, inRoom(mix({{slide({c5, c6}, 0.28)}, {chime(c6, 0.3), 0.7, 0.22}}))},
        {"zoomtone", soft - 2, mix({{slide({g4, g5}, 0.18)}, {swish({800, 2000}, 0.18, 0.5), 0.2}})},
        {"rotateboard", soft,
         mix({{swish({400, 1500}, 0.5, 0.6), 0.4}, {phrase(harp, {c4, g4, c5, e5}, 0.13, 0.35), 1, 0.04}})},
        {"rotateboard2", soft,
         mix({{swish({1500, 400}, 0.5, 0.4), 0.4}, {phrase(harp, {e5, c5, g4, c4}, 0.13, 0.35), 1, 0.04}})},
        {"splosh", soft,
         mix({{knock(1300, 0.35), 0.4},
              {droplet(e4, 0.16)},
              {phrase(droplet, {d5, a4, g5}, 0.06, 0.08), 0.4, 0.08}})},
    };
}

/// Refusals and the clock. They are low and round: a remark, not a telling-off.
std::vector<Recipe> warnings() {
    // Start times decide whether the notes join. The second oboe note starts at 0.12 s, just after
    // the first has ended at 0.11, while the second slide of downtone starts at 0.17 s, inside the
    // first one's 0.2, and takes over from the pitch where that one ends. The four beeps last 0.08
    // s at steps of 0.13, which leaves 0.05 s of silence between them.
    return {
        {"baddink", clear - 2, phrase(marimba, {e4, d4}, 0.085, 0.22)},
        {"badoboe", clear - 3, mix({{oboe(d4, 0.11)}, {oboe(a3, 0.2), 1, 0.12}})},
        {"downtone", clear - 2, inRoom(mix({{slide({a4, e4}, 0.2)}, {slide({e4, a3}, 0.32), 1, 0.17}}), 0.1)},
        {"time_beep", clear - 2, beep(a5, 0.14)},
        {"time_beep_softer", soft, beep(g5, 0.11)},
        {"time_beep4", clear - 2, phrase(beep, {c6, c6, c6, c6}, 0.13, 0.08)},
        {"explode1", clear,
         inRoom(
             mix({{drum(c3, 0.6)}, {knock(260, 0.9)}, {knock(700, 0.55), 0.6}, {knock(2000, 0.25), 0.25}}))},
        {"chinagong", clear, inRoom(gong(c3, 1.9))},
        {"chinagong2", clear - 2, inRoom(gong(g3, 1.4))},
    };
}

/// Hints, finds and other small pleasures.
std::vector<Recipe> accents() {
    // The harp run of harpup has ten notes 0.042 s apart, so its top note starts at 9 * 0.042 =
    // 0.378 s. The drum and knock of drumroll start at 0.38 to meet it; a change to the harp's
    // step or number of notes has to move them as well.
    return {
        {"dadatones", clear, inRoom(mix({{marimba(g4, 0.2)}, {chord(marimba, {c5, e5}, 0.5), 0.7, 0.13}}))},
        {"dubletones", clear, inRoom(phrase(bell, {g5, c6}, 0.11, 0.6))},
        {"tripletones", clear, inRoom(phrase(bell, {d5, g5, a5}, 0.1, 0.55))},
        {"quadtones", clear, inRoom(phrase(bell, {e5, a5, d6, g6}, 0.1, 0.8), 0.3)},
        {"highgood", clear, inRoom(mix({{chime(c6, 0.3)}, {chord(bell, {e6, g6}, 0.7), 0.7, 0.09}}))},
        {"lightaccent", soft, inRoom(chord(chime, {g5, d6}, 0.4))},
        {"twinkle", soft, inRoom(phrase(chime, {g6, c7, e7}, 0.05, 0.28))},
        {"twinklebells", soft - 2, inRoom(phrase(bell, {e6, a6, g6, d7}, 0.045, 0.3))},
        {"chimes_up", clear - 2, inRoom(phrase(chime, {c6, e6, g6, a6, c7, e7, g7}, 0.07, 0.6), 0.3)},
        {"harpup", clear, inRoom(phrase(harp, {c4, e4, g4, a4, c5, d5, e5, g5, a5, c6}, 0.042, 0.75))},
        {"organtone", clear, inRoom(chord(organ, {c4, g4, c5, e5}, 0.7))},
        // Played with the harp, and lands on its top note.
        {"drumroll", clear - 3,
         inRoom(mix({{roll(0.36)}, {drum(c3, 0.3), 1.2, 0.38}, {knock(5000, 0.5), 0.25, 0.38}}))},
    };
}

/// Beginnings and endings.
std::vector<Recipe> fanfares() {
    // By the lengths given here, the last part of minigameend to finish is its bell, at 0.72 + 0.8
    // = 1.52 s, which leaves little to spare. The long chord of tada_ending and the bells of
    // cheer_end both start at 0.17 s, so those two numbers belong together.
    return {
        {"reveal_low", clear - 2,
         inRoom(mix({{phrase(harp, {c3, g3, e4, g4}, 0.09, 1.3)}, {bell(d5, 1.0), 0.35, 0.36}}), 0.3)},
        {"togametrans", clear,
         inRoom(mix({{swish({500, 2600}, 0.4, 0.7), 0.15},
                     {phrase(marimba, {g4, c5, e5}, 0.09, 0.3)},
                     {chord(bell, {c5, g5, d6}, 0.8), 0.5, 0.3}}))},
        {"lastword", full,
         inRoom(mix({{phrase(marimba, {c5, e5, g5, e5, g5}, 0.085, 0.3)},
                     {chord(bell, {c5, e5, g5, c6}, 1.0), 0.5, 0.45}}))},
        {"tada_ending", full,
         inRoom(mix({{chord(horn, {g3, d4, g4}, 0.14)},
                     {chord(horn, {c4, e4, g4, c5}, 1.0), 1, 0.17},
                     {drum(c3, 0.5), 1.5, 0.17},
                     {chord(bell, {c6, g6}, 1.1), 0.6, 0.17}}))},
        // Must be over within 1.6 seconds, when the cheer follows it.
        {"minigameend", full,
         inRoom(mix({{phrase(marimba, {c5, e5, g5, a5, g5, e5}, 0.11, 0.3)},
                     {phrase(harp, {c4, g3, e4}, 0.22, 0.4), 0.7},
                     {chord(horn, {e4, g4, c5}, 0.6), 0.4, 0.72},
                     {bell(c6, 0.8), 0.7, 0.72}}))},
        // Often starts together with the ta-da, so its own notes wait for that chord.
        {"cheer_end", clear,
         inRoom(mix({{applause(2.2), 0.5},
                     {phrase(bell, {c5, e5, g5, c6, e6, g6}, 0.085, 0.9), 0.45, 0.17},
                     {slide({g6, c7}, 0.25), 0.12, 0.8}}),
                0.35)},
    };
}

/// One rising note for each letter of a word, the last left to ring.
Samples climb(Instrument instrument, double first, int letters, double step) {
    // Ordered from low to high, because a climb takes neighbouring entries. For three letters from
    // c5 at a step of 0.075 it plays c5 at 0 s and d5 at 0.075, then e5 at 0.15 for longer.
    constexpr std::array scale{c5, d5, e5, g5, a5, c6, d6, e6, g6, a6, c7};
    // The comparison is exact, so `first` must be one of the constants listed in the scale, not a
    // frequency worked out in some other way.
    const auto* const lowest = std::ranges::find(scale, first);
    // Holds all notes but the last. The scale must reach `letters - 1` entries beyond `first`:
    // nine letters from e5, at index 2, end on index 10, which is c7 and the last entry. A longer
    // word or a higher start needs a longer scale.
    const std::vector<double> leadIn(lowest, lowest + letters - 1);
    return inRoom(mix({{phrase(instrument, leadIn, step, 0.22), 0.8},
                       {instrument(lowest[letters - 1], 0.5), 1, step * (letters - 1)}}));
}

std::vector<Recipe> words() {
    std::vector<Recipe> recipes;
    for (int letters = 3; letters <= 8; ++letters) {
        recipes.push_back({"wordmade_" + std::to_string(letters), clear, climb(marimba, c5, letters, 0.075)});
    }
    for (int letters = 3; letters <= 9; ++letters) {
        recipes.push_back({"updinks_" + std::to_string(letters), clear - 1, climb(chime, e5, letters, 0.06)});
    }
    return recipes;
}

}  // namespace

std::vector<Recipe> allRecipes() {
    std::vector<Recipe> recipes;
    for (auto family : {touches, movements, warnings, accents, fanfares, words}) {
        // The family's vector is a temporary, so its recipes can be moved out instead of copying
        // their names and samples.
        std::ranges::move(family(), std::back_inserter(recipes));
    }
    return recipes;
}

}  // namespace glyphspin::soundgen
