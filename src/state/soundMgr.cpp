/*
 * Loads a clip for each Sound at construction and plays clips on request.
 */
#include "state/soundMgr.h"

#include <fmt/core.h>

#include "platform/assets.h"
#include "state/prefMgr.h"

namespace glyphspin {

SoundMgr::SoundMgr(Assets& assets, Audio& audio, const PrefMgr& preferences)
    : audio_(audio), preferences_(preferences) {
    // The index doubles as the Sound's value, so the names must stand in the enum's order.
    for (std::size_t i = 0; i < clips_.values.size(); ++i) {
        clips_.values[i] = assets.sound(fmt::format("zz_{}_wav.wav", TextForms<Sound>::texts[i]));
    }
}

void SoundMgr::play(std::optional<Sound> sound) const {
    // The preference is read at each call, so a change counts from the next sound on.
    if (!sound || !preferences_.getPref(pref::soundEnabled)) return;
    if (const auto clip = clips_[*sound]) audio_.play(*clip);
}

}  // namespace glyphspin
