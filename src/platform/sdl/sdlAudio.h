#pragma once

#include <SDL_mixer.h>

#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/sdl/handles.h"

namespace glyphspin::sdl {

/// Checks that sounds can be loaded, and only notes which were played.
class SilentAudio : public Audio {
public:
    std::optional<Clip> load(const std::filesystem::path& file) override;
    void play(Clip clip) override;

    /// The names of the files played since the last call.
    std::vector<std::string> takePlayed() { return std::exchange(played_, {}); }

private:
    std::vector<std::string> files_;
    std::vector<std::string> played_;
};

/// Plays through the machine's audio device, and is silent when there is none.
class MixerAudio : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;

    std::optional<Clip> load(const std::filesystem::path& file) override;
    void play(Clip clip) override;

private:
    bool open_;
    std::vector<Handle<Mix_Chunk, Mix_FreeChunk>> chunks_;
};

}  // namespace glyphspin::sdl
