/*
 * Turns sound files into numbered clips and plays them by number, in one class through SDL_mixer
 * and in the other only as a record of file names. A clip is an index into the vector of the
 * object that loaded it, so it means nothing to another object. When no device opens, the mixer
 * class still checks that files load, but gives clip 0 for each good one and plays nothing.
 */
#include "platform/sdl/sdlAudio.h"

#include "platform/console.h"

namespace glyphspin::sdl {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
/// A deal alone lands sixteen cards within a second.
constexpr int voices = 32;

bool isSound(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* reading = readingOf(file);
    // The 1 lets SDL close the reader, whether or not the file loads.
    const bool loaded =
        reading != nullptr && SDL_LoadWAV_RW(reading, 1, &format, &samples, &length) != nullptr;
    if (loaded) SDL_FreeWAV(samples);
    return loaded;
}

}  // namespace

std::optional<Audio::Clip> SilentAudio::load(const std::filesystem::path& file) {
    if (!isSound(file)) return std::nullopt;
    files_.push_back(file.filename());
    return static_cast<Clip>(files_.size() - 1);
}

void SilentAudio::play(Clip clip) {
    played_.push_back(files_.at(static_cast<std::size_t>(clip)));
}

MixerAudio::MixerAudio()
    : open_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferSamples) == 0) {
    if (open_) {
        Mix_AllocateChannels(voices);
    } else {
        console(std::string("No audio device, so the game is silent: ") + SDL_GetError());
    }
}

MixerAudio::~MixerAudio() {
    // The body of a destructor runs before the members go, so without this line the chunks would
    // be freed after the mixer has closed.
    chunks_.clear();
    if (open_) Mix_CloseAudio();
}

std::optional<Audio::Clip> MixerAudio::load(const std::filesystem::path& file) {
    if (!open_) return isSound(file) ? std::optional(Clip{}) : std::nullopt;
    SDL_RWops* reading = readingOf(file);
    if (reading == nullptr || !chunks_.emplace_back(Mix_LoadWAV_RW(reading, 1))) return std::nullopt;
    return static_cast<Clip>(chunks_.size() - 1);
}

void MixerAudio::play(Clip clip) {
    if (!open_) return;
    // With -1 SDL_mixer picks a free channel. When all 32 are busy, the sound that has played
    // longest is cut off for the new one.
    const int voice = Mix_GroupAvailable(-1) >= 0 ? -1 : Mix_GroupOldest(-1);
    Mix_PlayChannel(voice, chunks_.at(static_cast<std::size_t>(clip)).get(), 0);
}

}  // namespace glyphspin::sdl
