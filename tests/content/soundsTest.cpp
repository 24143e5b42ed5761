/*
 * Checks the game's sound files as samples. Before each test the fixture loads every named sound
 * into a map, as doubles from -1 to 1, and checks its format; the tests then measure peaks,
 * loudness and likeness with the helpers above it.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <span>

#include "state/soundNames.h"
#include "support/folders.h"

namespace glyphspin::test {
namespace {

constexpr int sampleRate = 44100;

using Wave = std::span<const double>;

// Stops at the end of the shorter wave, so the rest of the longer one counts for nothing.
double dot(Wave a, Wave b) {
    return std::inner_product(a.begin(), a.begin() + std::min(std::ssize(a), std::ssize(b)), b.begin(), 0.0);
}

// Needs a wave that is not empty. Samples from -0.6 to 0.5 give 0.6.
double peakOf(Wave wave) {
    const auto [lowest, highest] = std::ranges::minmax(wave);
    return std::max(-lowest, highest);
}

/// The RMS of the loudest tenth of a second, in decibels.
double levelOf(Wave wave) {
    constexpr std::size_t window = sampleRate / 10;
    double most = 0;
    // Windows of 4410 samples start 441 apart, so a loud moment is not split between two; those
    // near the end are shorter.
    for (std::size_t start = 0; start < wave.size(); start += window / 10) {
        const Wave piece = wave.subspan(start, std::min(window, wave.size() - start));
        most = std::max(most, dot(piece, piece));
    }
    // A factor of 10, not 20, as this is the mean square: a steady 0.1 gives 0.01, so -20. A sound
    // shorter than the window is still divided by all of it, and so reads softer.
    return 10 * std::log10(most / window);
}

class ShippedSounds : public testing::Test {
protected:
    void SetUp() override {
        for (const std::string name : TextForms<Sound>::texts) {
            SF_INFO info{};
            SNDFILE* file =
                sf_open((resourcesFolder() / ("zz_" + name + "_wav.wav")).c_str(), SFM_READ, &info);
            ASSERT_NE(file, nullptr) << name;
            auto& wave = waves[name];
            wave.resize(info.frames);
            sf_read_double(file, wave.data(), info.frames);
            sf_close(file);
            // Checked after the file is closed, so that a failure here leaves no handle open.
            ASSERT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16) << name;
            ASSERT_EQ(info.channels, 1) << name;
            ASSERT_EQ(info.samplerate, sampleRate) << name;
            // More than 441 samples, which the slices of 3 and 20 in the tests rely on.
            ASSERT_GT(info.frames, sampleRate / 100) << name;
        }
    }

    std::map<std::string, std::vector<double>> waves;
};

TEST_F(ShippedSounds, AreShortAndNeitherClipNorClick) {
    for (const auto& [name, wave] : waves) {
        SCOPED_TRACE(name);
        EXPECT_LT(wave.size(), 2.5 * sampleRate);
        EXPECT_LT(peakOf(wave), 0.55) << "no room to overlap another sound";
        EXPECT_LT(peakOf(Wave(wave).first(3)), 0.001);
        EXPECT_LT(peakOf(Wave(wave).last(20)), 0.001);
    }
}

TEST_F(ShippedSounds, AreMatchedInLevelWithTapsTheSoftest) {
    for (const auto& [name, wave] : waves) {
        EXPECT_GT(levelOf(wave), -35) << name;
        EXPECT_LT(levelOf(wave), -17) << name;
    }
    for (const char* tap : {"click", "tick_light", "tap_light", "tock", "thump2"}) {
        EXPECT_LT(waves.at(tap).size(), sampleRate / 8) << tap;
        EXPECT_LT(levelOf(waves.at(tap)), levelOf(waves.at("wordmade_3")) - 4) << tap;
    }
}

TEST_F(ShippedSounds, AreAllDifferent) {
    for (auto a = waves.begin(); a != waves.end(); ++a) {
        // Stopping before a compares each pair once, and no sound with itself.
        for (auto b = waves.begin(); b != a; ++b) {
            // Dividing by both energies takes volume out: a copy at half volume still scores 1,
            // and an inverted one -1, hence the abs below.
            const double likeness =
                dot(a->second, b->second) / std::sqrt(dot(a->second, a->second) * dot(b->second, b->second));
            EXPECT_LT(std::abs(likeness), 0.95) << a->first << " and " << b->first;
        }
    }
}

}  // namespace
}  // namespace glyphspin::test
