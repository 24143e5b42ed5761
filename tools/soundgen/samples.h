#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

// Times are in seconds and frequencies in hertz throughout.
namespace glyphspin::soundgen {

inline constexpr int sampleRate = 44100;

/// One channel of sound; full scale is 1.
using Samples = std::vector<double>;

constexpr std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * sampleRate);
}

/// One ingredient of a mix.
struct Layer {
    Samples samples;
    double gain = 1;
    double start = 0;
};

/// Adds the layer to `sound`, which grows as needed.
void add(Samples& sound, const Layer& layer);
Samples mix(std::initializer_list<Layer> layers);

/// A frequency that moves at an even musical pace over the length of a sound.
struct Glide {
    double from = 0;
    double to = from;

    /// `progress` runs from 0 to 1.
    double at(double progress) const;
};

/// Keeps the band around `centre`. The greater `sharpness` is, the narrower the band.
Samples bandPass(Samples sound, Glide centre, double sharpness);

// Envelopes. Each begins and ends at silence.

/// Rises over `attack`, then dies away as a struck thing does.
Samples decaying(Samples sound, double attack);
/// Rises over `attack`, holds, and falls over `release`.
Samples sustained(Samples sound, double attack, double release);
/// Grows until the share `crest` of the length has passed, then shrinks.
Samples swelling(Samples sound, double crest);

/// Adds the echoes of a small room, `wet` times as strong as the sound itself.
Samples inRoom(const Samples& sound, double wet = 0.2);

/// Makes a sound ready to ship: no rumble, no inaudible tail, silence at both ends, and its loudest tenth of
/// a second at `level` (RMS, in decibels of full scale).
Samples mastered(Samples sound, double level);

}  // namespace glyphspin::soundgen
