#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/particles.h"
#include "state/constants/particles.h"

namespace glyphspin {

/// What tells one burst from another.
struct BurstLook {
    constants::particles::BurstPictures pictures;
    /// Ends the names of its particle types, so that two bursts can share an engine.
    std::string_view suffix;
    /// The older presets also define fire and smoke, which no burst uses.
    bool withFireAndSmoke = false;
};

inline constexpr BurstLook pfx_greenstars{constants::particles::greenstars, "_gs"};
inline constexpr BurstLook pfx_redx{constants::particles::redx, ""};
inline constexpr BurstLook pfx_greenstars_backup{pfx_greenstars.pictures, pfx_greenstars.suffix, true};
inline constexpr BurstLook pfx_redx_backup{pfx_redx.pictures, pfx_redx.suffix, true};

/// The particle types of a burst: a flash and two fireballs, then sparks, then smoke. No screen fires one.
class BurstPreset {
public:
    BurstPreset(ParticleEngine& engine, const BurstLook& look) : engine_(engine), look_(look) {}

    /// Loads the pictures and defines the types.
    void initialize();
    /// In place of whatever the emitter carried. It is left stopped.
    void attachExplosionHighPerformance(const std::string& emitterName);
    /// Lets the pictures go; the types stay until the engine is cleaned up.
    void cleanUp() { preloaded_.clear(); }

private:
    std::string typeName(std::string_view name) const {
        return std::string(name) + std::string(look_.suffix);
    }

    ParticleEngine& engine_;
    BurstLook look_;
    std::vector<std::shared_ptr<Image>> preloaded_;
};

}  // namespace glyphspin
