// Synthesises the game's sound effects into the folder given.

#include <fmt/core.h>
#include <sndfile.h>

#include <filesystem>

#include "soundgen/recipes.h"

namespace glyphspin::soundgen {
namespace {

[[nodiscard]] bool writeWave(const std::filesystem::path& path, const Samples& sound) {
    SF_INFO format{.samplerate = sampleRate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
    if (!file) return false;
    const bool written = sf_write_double(file, sound.data(), std::ssize(sound)) == std::ssize(sound);
    return sf_close(file) == 0 && written;
}

int writeSounds(const std::filesystem::path& folder) {
    for (const Recipe& recipe : allRecipes()) {
        const std::filesystem::path path = folder / fmt::format("zz_{}_wav.wav", recipe.name);
        if (!writeWave(path, mastered(recipe.sound, recipe.level))) {
            fmt::print(stderr, "soundgen: cannot write {}\n", path.string());
            return 1;
        }
    }
    return 0;
}

}  // namespace
}  // namespace glyphspin::soundgen

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: soundgen FOLDER\n");
        return 2;
    }
    return glyphspin::soundgen::writeSounds(argv[1]);
}
