/*
 * Runs a shower of particles for a set time. The constructor names an emitter and a particle type,
 * joins them by those names and starts the emitter; a task then advances the engine on each frame
 * until the time is up, clears it and tells the host.
 */
#include "controls/sfx_confetti.h"

#include "platform/console.h"
#include "state/constants/particles.h"

namespace glyphspin {
namespace {

constexpr const char* emitterName = "EOG_Confetti";
constexpr const char* typeName = "Confetti";

ParticleType confettiType() {
    return {.picture = std::string(constants::particles::confettigfx),
            .directionSpread = 45,
            .speed = 75,
            .speedVariation = 100,
            .weight = 0.02F,
            .rotationChange = 30,
            .opacity = {.start = 1, .inSpeed = 2, .outSpeed = -1, .outDelay = 3000},
            .scale = {.start = 0.25F, .variation = 1, .inSpeed = 0.25F},
            .shape = ParticleType::Shape::Line,
            .radius = 240,
            .removedOffScreen = true,
            .life = 8000};
}

}  // namespace

Confetti::Confetti(Platform& platform, Millis duration, Host& host) : ParticleEngine(platform) {
    createEmitter(emitterName, {.position = {300, 0}, .direction = 180, .looping = true});
    defineType(typeName, confettiType());
    attach(emitterName, {.type = typeName, .rate = 15, .emissionTime = 99999});
    start(emitterName);
    falling_ = onFrame([this, &host, ends = now() + duration] {
        if (now() < ends) return advance();
        // The task is cancelled before the host hears, so no later frame can tell it a second
        // time.
        falling_.cancel();
        cleanUp();
        host.killConfettiObject();
    });
}

Confetti::~Confetti() {
    console("confetti:remove ");
}

}  // namespace glyphspin
