/*
 * Builds mono sounds as vectors of doubles: `mix` lays ingredients over one another, `bandPass`
 * filters them, the envelopes shape their loudness and `inRoom` adds echoes. Each of these returns
 * a new sound, so calls can nest, while `shape`, `diffuse`, `removeRumble` and `trimTail` change
 * one in place. `mastered` belongs last, since whatever follows it would alter the level it sets.
 */
#include "soundgen/samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glyphspin::soundgen {
namespace {

using std::numbers::pi;

double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

/// A smooth step from 0 to 1 as `x` goes from 0 to 1.
double ease(double x) {
    return x >= 1 ? 1 : (1 - std::cos(pi * x)) / 2;
}

double lengthOf(const Samples& sound) {
    return static_cast<double>(sound.size()) / sampleRate;
}

/// Multiplies the sound by `gainAt(time)`.
template <class Envelope>
void shape(Samples& sound, Envelope gainAt) {
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] *= gainAt(static_cast<double>(i) / sampleRate);
}

/// The echoes between two walls, each a little duller than the one before.
Samples echoes(const Samples& sound, double delay, double tail) {
    const std::size_t lag = samplesIn(delay);
    // Each trip round the loop loses its share of 60 dB, so the echoes fall by that much over
    // `tail`: a delay of 0.0233 in a tail of 0.6 costs 2.33 dB, a gain of about 0.76.
    const double feedback = gainOf(-60 * delay / tail);
    Samples heard(sound.size() + samplesIn(tail));
    double dulled = 0;
    for (std::size_t i = 0; i + lag < heard.size(); ++i) {
        dulled += 0.6 * ((i < sound.size() ? sound[i] : 0) + heard[i] - dulled);
        heard[i + lag] = feedback * dulled;
    }
    return heard;
}

/// An all-pass filter: blurs separate echoes into a wash.
void diffuse(Samples& sound, double delay) {
    Samples line(samplesIn(delay));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // The slot holds what was stored one whole delay ago, so it is read before it is
        // overwritten. The delay must span at least one sample, or there would be no slot.
        double& slot = line[i % line.size()];
        const double delayed = slot;
        slot = sound[i] + 0.6 * delayed;
        sound[i] = delayed - 0.6 * slot;
    }
}

void removeRumble(Samples& sound) {
    constexpr double rate = 2 * pi * 50 / sampleRate;
    double rumble = 0;
    for (double& sample : sound) {
        rumble += rate * (sample - rumble);
        sample -= rumble;
    }
}

void trimTail(Samples& sound) {
    const auto [lowest, highest] = std::ranges::minmax(sound);
    // 48 dB below the peak is about 0.004 of it. The peak itself always passes, so trimming stops
    // there at the latest; the sound must not be empty.
    const double audible = std::max(-lowest, highest) * gainOf(-48);
    while (std::abs(sound.back()) < audible) sound.pop_back();
}

double loudestRms(const Samples& sound) {
    constexpr std::size_t window = samplesIn(0.1);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        energy += sound[i] * sound[i];
        // Dropping the sample that leaves the window keeps a running sum, so the sound is read
        // only once.
        if (i >= window) energy -= sound[i - window] * sound[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

}  // namespace

void add(Samples& sound, const Layer& layer) {
    const std::size_t first = samplesIn(layer.start);
    sound.resize(std::max(sound.size(), first + layer.samples.size()));
    for (std::size_t i = 0; i < layer.samples.size(); ++i) sound[first + i] += layer.gain * layer.samples[i];
}

Samples mix(std::initializer_list<Layer> layers) {
    Samples sound;
    for (const Layer& layer : layers) add(sound, layer);
    return sound;
}

double Glide::at(double progress) const {
    // Equal steps of progress multiply by equal ratios: halfway from 200 to 800 is 400, not 500.
    // Neither end may be 0.
    return from * std::pow(to / from, progress);
}

// A state-variable filter, which stays stable while its centre moves.
Samples bandPass(Samples sound, Glide centre, double sharpness) {
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(sound.size());
        const double g = std::tan(pi * centre.at(progress) / sampleRate);
        const double band = (bandState + g * (sound[i] - lowState)) / (1 + g * (g + 1 / sharpness));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        // The filter's gain at its centre equals `sharpness`; dividing by it leaves the centre at
        // its own loudness.
        sound[i] = band / sharpness;
    }
    return sound;
}

Samples decaying(Samples sound, double attack) {
    const double length = lengthOf(sound);
    shape(sound, [&](double time) { return gainOf(-54 * time / length); });
    return sustained(std::move(sound), attack, length / 8);
}

Samples sustained(Samples sound, double attack, double release) {
    const double length = lengthOf(sound);
    // The two slopes multiply, so they may overlap in a short sound. `attack` must be above 0, or
    // the first sample becomes 0/0.
    shape(sound, [&](double time) { return ease(time / attack) * ease((length - time) / release); });
    return sound;
}

Samples swelling(Samples sound, double crest) {
    const double length = lengthOf(sound);
    return sustained(std::move(sound), length * crest, length * (1 - crest));
}

Samples inRoom(const Samples& sound, double wet) {
    Samples room;
    for (double delay : {0.0233, 0.0293, 0.0347, 0.0419}) add(room, {echoes(sound, delay, 0.6), 0.5});
    for (double delay : {0.0071, 0.0023}) diffuse(room, delay);
    return mix({{sound}, {room, wet}});
}

Samples mastered(Samples sound, double level) {
    // Rumble goes first, so that it counts neither towards the trimming threshold nor the level.
    // The fades follow the trimming, which would otherwise leave a cut edge, and the level is
    // measured once they are in place.
    removeRumble(sound);
    trimTail(sound);
    sound = sustained(sound, 0.0005, std::min(0.08, lengthOf(sound) / 4));
    return mix({{sound, gainOf(level) / loudestRms(sound)}});
}

}  // namespace glyphspin::soundgen
