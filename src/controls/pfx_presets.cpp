/*
 * Defines the particle types of an explosion in a particle engine and attaches them to a named
 * emitter. `initialize` goes first: it loads the pictures and registers the types under suffixed
 * names, and `attachExplosionHighPerformance` refers to them by those same names. The tables are
 * built from the look's set of pictures, so bursts share their motion and differ in artwork.
 */
#include "controls/pfx_presets.h"

#include "platform/platform.h"

namespace glyphspin {
namespace {

using constants::particles::BurstPictures;
using Shape = ParticleType::Shape;
using NamedTypes = std::vector<std::pair<std::string_view, ParticleType>>;

/// Every part of a burst leaves in any direction, turned any way.
ParticleType scattered(std::string_view picture, ParticleType type) {
    // These three fields are set after the caller's values, so a table entry that gave its own
    // would lose them.
    type.picture = picture;
    type.directionSpread = type.rotationVariation = 360;
    return type;
}

// clang-format off
NamedTypes explosionTypes(const BurstPictures& pictures) {
    // The smoke is the only part that is not additive, and it lives longest: 3000, against 2000
    // for the fireballs and sparks and 1000 for the flash. The names here must match those in
    // `attachExplosionHighPerformance`, since nothing but the text links the two.
    return {
        {"ExplosionSmoke", scattered(pictures.shapes2, {
            .speedVariation = 50, .rotationChange = 30,
            .opacity = {0, 0, 1.5F, -0.5F, 500}, .scale = {0.5F, 0.5F, 1, 0.01F, 500},
            .shape = Shape::Ring, .radius = 30, .life = 3000})},
        {"FireballSlow", scattered(pictures.shapes, {
            .speed = 50, .speedVariation = 25, .speedChange = -2, .rotationChange = 20,
            .opacity = {0, 0.25F, 2, -0.75F, 500}, .scale = {0.1F, 0.2F, 2, -0.01F, 1000},
            .shape = Shape::Ring, .radius = 5, .additive = true, .life = 2000, .colorChange = {-25, -50, -75}})},
        {"FireballBright", scattered(pictures.emblem, {
            .speed = 75, .speedVariation = 15, .speedChange = -2, .rotationChange = -20,
            .opacity = {1, 0.25F, 2, -3, 300}, .scale = {0.1F, 0.2F, 3, -0.01F, 500},
            .shape = Shape::Ring, .radius = 30, .additive = true, .life = 2000, .colorChange = {-25, -50, -75}})},
        {"ExplosionSparks", scattered(pictures.trails, {
            .size = {8, 32}, .speed = 200, .speedVariation = 150, .speedChange = -2, .turnsWithMotion = true,
            .opacity = {0.5F, 0.5F, 0, -1}, .scale = {1.5F, 0.5F, 1, -0.5F},
            .additive = true, .life = 2000})},
        {"ExplosionFlash", scattered(pictures.flare, {
            .size = {128, 128},
            .opacity = {1, 0, 1, -1}, .scale = {2, 0, 1, -1},
            .additive = true, .life = 1000})},
    };
}
// clang-format on

/// Something that drifts upwards from its emitter.
ParticleType rising(std::string_view picture, float speed, float growth, Millis life, bool glows) {
    // The last two opacity values follow the life: 3000 gives -0.5 and 1000, while 1000 gives -1.5
    // and 333. A type with a new life therefore needs no opacity of its own. The speed varies by
    // half of itself, so 60 goes with a variation of 30.
    return {.picture = std::string(picture),
            .directionSpread = 30,
            .speed = speed,
            .speedVariation = speed / 2,
            .rotationVariation = 360,
            .opacity = {0, 0, 2, -1500.0F / static_cast<float>(life), life / 3},
            .scale = {0.3F, 0.2F, growth},
            .additive = glows,
            .life = life};
}

NamedTypes fireAndSmokeTypes(const BurstPictures& pictures) {
    // The two heavy smokes share speed, growth and life; they differ in picture and in whether
    // they glow.
    return {{"LightSmoke", rising(pictures.cluster, 30, 0.3F, 3000, false)},
            {"Fire", rising(pictures.flare, 60, 0.4F, 1000, true)},
            {"FireSparks", rising(pictures.sparkles, 110, 0, 1500, true)},
            {"HeavySmokeBright", rising(pictures.shapes, 40, 0.6F, 4000, true)},
            {"HeavySmokeDark", rising(pictures.shapes2, 40, 0.6F, 4000, false)}};
}

}  // namespace

void BurstPreset::initialize() {
    const BurstPictures& pictures = look_.pictures;
    for (const std::string_view name : {pictures.shapes2, pictures.shapes, pictures.emblem, pictures.trails,
                                        pictures.flare, pictures.cluster, pictures.sparkles}) {
        // The shared pointers are held so that the images stay loaded between bursts, until
        // `cleanUp` drops them. A second call without `cleanUp` adds the same seven entries again.
        preloaded_.push_back(engine_.platform().assets.picture(std::string(name)));
    }
    // The suffix makes "ExplosionSmoke" into "ExplosionSmoke_gs" for the green stars and leaves it
    // as it is for the red cross. Two looks with the same suffix would define the same names in a
    // shared engine.
    for (const auto& [name, type] : explosionTypes(pictures)) engine_.defineType(typeName(name), type);
    if (!look_.withFireAndSmoke) return;
    for (const auto& [name, type] : fireAndSmokeTypes(pictures)) engine_.defineType(typeName(name), type);
}

void BurstPreset::attachExplosionHighPerformance(const std::string& emitterName) {
    // Clearing the emitter first keeps a repeated call from stacking a second explosion on the
    // first.
    engine_.detachAll(emitterName);
    engine_.attach(emitterName, {typeName("ExplosionSmoke"), 20, 500, 750});
    engine_.attach(emitterName, {typeName("FireballSlow"), 30, 400});
    engine_.attach(emitterName, {typeName("FireballBright"), 30, 400});
    engine_.attach(emitterName, {typeName("ExplosionSparks"), 100, 100, 100});
    engine_.attach(emitterName, {typeName("ExplosionFlash"), 50, 100});
}

}  // namespace glyphspin
