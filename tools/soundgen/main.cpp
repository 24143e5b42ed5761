// Synthesises the game's sound effects into the folder given.

#include <fmt/core.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "soundgen/recipes.h"

namespace glyphspin::soundgen {
namespace {

/// What libsndfile writes, kept in memory so that the file is then replaced as every other file is.
struct MemoryFile {
    std::string bytes;
    // One position serves reads, writes and seeks alike, as in an ordinary file. libsndfile goes
    // back to complete the WAV header once the length is known, so appending alone would not do.
    sf_count_t at = 0;

    static MemoryFile& of(void* file) { return *static_cast<MemoryFile*>(file); }
    sf_count_t size() const { return std::ssize(bytes); }
};

SF_VIRTUAL_IO memoryAccess() {
    return {
        .get_filelen = [](void* file) { return MemoryFile::of(file).size(); },
        .seek =
            [](sf_count_t offset, int whence, void* data) {
                MemoryFile& file = MemoryFile::of(data);
                const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.at : file.size();
                // Stops at the start but not at the end: a position past the end is kept, and the
                // next write fills the gap.
                return file.at = std::max<sf_count_t>(0, base + offset);
            },
        .read =
            [](void* out, sf_count_t count, void* data) {
                MemoryFile& file = MemoryFile::of(data);
                // Past the end the difference is negative, and the clamp turns it into 0, which
                // reads as end of file.
                const sf_count_t got = std::clamp<sf_count_t>(file.size() - file.at, 0, count);
                std::memcpy(out, file.bytes.data() + file.at, got);
                file.at += got;
                return got;
            },
        .write =
            [](const void* in, sf_count_t count, void* data) {
                MemoryFile& file = MemoryFile::of(data);
                // Grows only when the write passes the end. With 1000 bytes held, 4 bytes written
                // at 40 overwrite in place, while 4 written at 998 make the size 1002.
                if (file.at + count > file.size()) file.bytes.resize(file.at + count);
                std::memcpy(file.bytes.data() + file.at, in, count);
                file.at += count;
                return count;
            },
        .tell = [](void* file) { return MemoryFile::of(file).at; },
    };
}

[[nodiscard]] bool writeWave(const std::filesystem::path& path, const Samples& sound) {
    SF_INFO format{.samplerate = sampleRate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SF_VIRTUAL_IO access = memoryAccess();
    MemoryFile wave;
    SNDFILE* file = sf_open_virtual(&access, SFM_WRITE, &format, &wave);
    if (!file) return false;
    const bool written = sf_write_double(file, sound.data(), std::ssize(sound)) == std::ssize(sound);
    // Closing comes first so that the handle is released even after a short write, and because it
    // completes the header in `wave.bytes`. The target is replaced only when both steps succeeded.
    return sf_close(file) == 0 && written && replaceFile(path, wave.bytes);
}

// Stops at the first failure and leaves the files already written in place. The result is the exit
// status.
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
