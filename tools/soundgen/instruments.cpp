#include "soundgen/instruments.h"

#include <cmath>
#include <numbers>

#include "platform/random.h"

namespace glyphspin::soundgen {
namespace {

constexpr double turn = 2 * std::numbers::pi;

/// Overtones above this add only harshness.
constexpr double highestOvertone = 11000;

/// A sine wave whose frequency is `pitchAt(time)`.
template <class Pitch>
Samples bending(double length, Pitch pitchAt) {
    Samples sound(samplesIn(length));
    double phase = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        sound[i] = std::sin(phase);
        phase += turn * pitchAt(static_cast<double>(i) / sampleRate) / sampleRate;
    }
    return sound;
}

Samples sine(double pitch, double length) {
    return bending(length, [&](double) { return pitch; });
}

/// A band of noise, about as strong as a sine wave whatever its pitch.
Samples noise(Glide pitch, double length, double sharpness) {
    Random random(static_cast<std::uint64_t>(pitch.from * 1000) + samplesIn(length));
    Samples sound(samplesIn(length));
    const double strength = std::sqrt(sharpness * sampleRate / pitch.at(0.5));
    for (double& sample : sound) sample = strength * (2 * random.fraction() - 1);
    // Filtered twice, for one pass leaves too much hiss.
    return bandPass(bandPass(std::move(sound), pitch, sharpness), pitch, sharpness);
}

/// One of the ways in which a struck body rings, relative to its note.
struct Mode {
    double pitch;
    double gain;
    double length;
};

Samples struck(double pitch, double length, double attack, std::initializer_list<Mode> modes) {
    Samples sound;
    for (const Mode& mode : modes) {
        if (pitch * mode.pitch > highestOvertone) continue;
        add(sound, {decaying(sine(pitch * mode.pitch, length * mode.length), attack), mode.gain});
    }
    return sound;
}

/// A steady note with the given strengths of its harmonics. `vibrato` is a share of the pitch.
Samples blown(double pitch, double length, double vibrato, std::initializer_list<double> harmonics) {
    Samples sound;
    double overtone = 0;
    for (double gain : harmonics) {
        overtone += pitch;
        const auto pitchAt = [&](double time) {
            return overtone * (1 + vibrato * std::sin(turn * 5.5 * time));
        };
        add(sound, {bending(length, pitchAt), gain});
    }
    return sound;
}

}  // namespace

Samples marimba(double pitch, double length) {
    return struck(pitch, length, 0.002, {{1, 1, 1}, {2, 0.08, 0.5}, {4, 0.3, 0.3}, {9.9, 0.06, 0.1}});
}

Samples chime(double pitch, double length) {
    return struck(pitch, length, 0.0015, {{1, 1, 1}, {2.76, 0.2, 0.35}, {5.4, 0.07, 0.15}});
}

// The close pairs of modes beat against each other, which makes bells and gongs shimmer.
Samples bell(double pitch, double length) {
    return struck(pitch, length, 0.002,
                  {{1, 1, 1}, {1.004, 0.3, 1}, {2, 0.4, 0.7}, {3.01, 0.18, 0.45}, {4.2, 0.1, 0.25}});
}

Samples gong(double pitch, double length) {
    const Samples body =
        struck(pitch, length, 0.006, {{1, 1, 1}, {1.012, 0.5, 1}, {1.5, 0.5, 0.8}, {2.02, 0.6, 0.8}});
    const Samples bloom = struck(pitch, length, 0.09,
                                 {{2.52, 0.5, 0.8},
                                  {2.98, 0.4, 0.7},
                                  {3.03, 0.3, 0.7},
                                  {4.17, 0.3, 0.6},
                                  {5.43, 0.2, 0.5},
                                  {6.79, 0.14, 0.5},
                                  {8.21, 0.08, 0.4}});
    return mix({{body}, {bloom}, {knock(pitch * 2, 0.06), 0.3}});
}

Samples harp(double pitch, double length) {
    return struck(
        pitch, length, 0.003,
        {{1, 1, 1}, {2, 0.45, 0.7}, {3, 0.22, 0.5}, {4, 0.1, 0.35}, {5, 0.05, 0.25}, {6, 0.03, 0.2}});
}

Samples woodBlock(double pitch, double length) {
    return mix({{struck(pitch, length, 0.0008, {{1, 1, 1}, {1.83, 0.35, 0.6}, {3.1, 0.15, 0.35}})},
                {knock(pitch * 2, length / 4), 0.2}});
}

Samples drum(double pitch, double length) {
    // The skin is tightest, and so highest, just as it is hit.
    const auto pitchAt = [&](double time) { return pitch * (1 + 0.7 * std::exp(-time / 0.012)); };
    // The upper modes carry the beat on speakers too small for the note itself.
    return mix({{decaying(bending(length, pitchAt), 0.002)},
                {struck(pitch, length, 0.002, {{1.59, 0.35, 0.6}, {2.3, 0.25, 0.45}})},
                {knock(pitch * 4, 0.03), 0.2}});
}

Samples droplet(double pitch, double length) {
    const Glide glide{pitch, pitch * 3};
    return decaying(bending(length, [&](double time) { return glide.at(time / length); }), 0.003);
}

Samples knock(double pitch, double length) {
    return decaying(noise({pitch}, length, 0.8), 0.001);
}

Samples beep(double pitch, double length) {
    return sustained(blown(pitch, length, 0, {1, 0.08, 0.05}), 0.008, length * 0.6);
}

Samples oboe(double pitch, double length) {
    return sustained(blown(pitch, length, 0.004, {0.6, 0.55, 0.8, 0.45, 0.25, 0.1, 0.05}), 0.02, length / 2);
}

Samples organ(double pitch, double length) {
    return sustained(blown(pitch, length, 0.002, {1, 0.6, 0.3, 0.3, 0, 0.1, 0, 0.08}), 0.04, length / 2);
}

Samples horn(double pitch, double length) {
    // Brass is bright as the note speaks and mellows while it is held.
    const Samples mellow = blown(pitch, length, 0.003, {1, 0.5, 0.25, 0.1});
    const Samples bright = blown(pitch, length, 0.003, {0, 0.3, 0.4, 0.35, 0.3, 0.2, 0.12, 0.06});
    return mix({{sustained(mellow, 0.018, length * 0.7)}, {decaying(bright, 0.035), 1.5}});
}

Samples phrase(Instrument instrument, const std::vector<double>& notes, double step, double length) {
    Samples sound;
    double start = 0;
    for (double note : notes) {
        add(sound, {instrument(note, length), 1, start});
        start += step;
    }
    return sound;
}

Samples chord(Instrument instrument, const std::vector<double>& notes, double length) {
    // Spread a little, as hands would play it; this also keeps the peaks of the notes apart.
    return phrase(instrument, notes, 0.007, length);
}

Samples slide(Glide pitch, double length) {
    const auto harmonic = [&](int n) {
        return bending(length, [&](double time) { return n * pitch.at(time / length); });
    };
    return swelling(mix({{harmonic(1)}, {harmonic(2), 0.2}, {harmonic(3), 0.06}}), 0.3);
}

Samples swish(Glide pitch, double length, double crest) {
    return swelling(noise(pitch, length, 1.4), crest);
}

Samples roll(double length) {
    Random random(1);
    Samples sound;
    for (double start = 0; start < length; start += 0.036 + 0.006 * random.fraction()) {
        const double gain = 0.3 + 0.7 * start / length;
        add(sound, {knock(2200 + 600 * random.fraction(), 0.12), 0.6 * gain, start});
        add(sound, {drum(196, 0.09), gain, start});
    }
    return sound;
}

Samples applause(double length) {
    Random random(2);
    Samples sound;
    for (int person = 0; person < 18; ++person) {
        const double pitch = 900 + 1400 * random.fraction();
        const double pace = 0.17 + 0.09 * random.fraction();
        const double gain = 0.4 + 0.6 * random.fraction();
        for (double start = 0.25 * random.fraction(); start < length;
             start += pace * (0.9 + 0.2 * random.fraction())) {
            add(sound, {knock(pitch * (0.9 + 0.2 * random.fraction()), 0.06), gain, start});
        }
    }
    return sustained(std::move(sound), 0.15, length * 0.65);
}

}  // namespace glyphspin::soundgen
