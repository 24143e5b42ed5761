#pragma once

#include <optional>

#include "platform/backend.h"
#include "state/soundNames.h"

namespace glyphspin {

class Assets;
class PrefMgr;

/// Loads every sound effect once, and plays them while the player has sound switched on.
class SoundMgr {
public:
    SoundMgr(Assets& assets, Audio& audio, const PrefMgr& preferences);

    /// Every call starts a new playback. No sound, or one whose file could not be loaded, is silent.
    void play(std::optional<Sound> sound) const;

private:
    Audio& audio_;
    const PrefMgr& preferences_;
    EnumArray<Sound, std::optional<Audio::Clip>> clips_;
};

}  // namespace glyphspin
