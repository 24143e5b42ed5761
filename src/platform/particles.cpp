/*
 * Runs particle effects from named emitters and types. An emitter's streams add particles to one
 * list shared by all emitters, and `advance` moves that list, drops the dead and then emits new
 * ones; `draw` only reads it. A type must be defined before it is attached, and an emitter created
 * before it is attached to or started. Particles share ownership of their kind, so those in flight
 * keep their look when a type is defined anew.
 */
#include "platform/particles.h"

#include <numbers>

#include "platform/console.h"
#include "platform/platform.h"

namespace glyphspin {
namespace {

constexpr float gravity = 980;
constexpr float smallestScale = 0.001F;

float secondsOf(Millis time) {
    return static_cast<float>(time) / 1000;
}

Point towards(float direction, float distance) {
    // Straight up is negative y, so direction 0 points up, and 90 turns (0, -1) into (1, 0), to
    // the right.
    return Transform::rotation(direction)(Point{0, -distance});
}

float paceOf(const ParticleCurve& curve, Millis age) {
    return age < curve.outDelay || curve.outSpeed == 0 ? curve.inSpeed : curve.outSpeed;
}

Color tintAt(const std::array<float, 3>& change, float age) {
    const auto channel = [age](float pace) {
        // Clamped before the cast, because a float outside the byte's range has no defined result.
        // A pace of -100 gives 205 after half a second.
        return static_cast<std::uint8_t>(std::clamp(255 + pace * age, 0.0F, 255.0F));
    };
    return {channel(change[0]), channel(change[1]), channel(change[2])};
}

}  // namespace

void ParticleEngine::createEmitter(const std::string& name, const Emitter& emitter) {
    // An emitter that already has this name is replaced whole: its streams are lost and it stands
    // still until started.
    emitters_[name] = {emitter};
}

void ParticleEngine::defineType(const std::string& name, ParticleType type) {
    std::shared_ptr<Image> image = platform().assets.picture(type.picture);
    types_[name] = std::make_shared<Kind>(Kind{std::move(type), std::move(image)});
}

ParticleEngine::Source* ParticleEngine::find(const std::string& emitter) {
    if (emitters_.contains(emitter)) return &emitters_.at(emitter);
    console("PROBLEM no such emitter: " + emitter);
    return nullptr;
}

void ParticleEngine::attach(const std::string& emitter, Attachment attachment) {
    if (!types_.contains(attachment.type))
        return console("PROBLEM no such particle type: " + attachment.type);
    if (Source* source = find(emitter)) source->streams.push_back({std::move(attachment)});
}

void ParticleEngine::detachAll(const std::string& emitter) {
    // Cutting the source down to its Emitter part keeps the position, direction and looping, and
    // leaves the streams and the start time empty.
    if (Source* source = find(emitter)) *source = {static_cast<Emitter>(*source)};
}

void ParticleEngine::start(const std::string& emitter) {
    if (Source* source = find(emitter)) begin(*source);
}

void ParticleEngine::stop(const std::string& emitter) {
    if (Source* source = find(emitter)) source->started.reset();
}

void ParticleEngine::begin(Source& source) {
    source.started = now();
    // The counts must go back along with the start time, since `emit` compares them with the total
    // due since that start.
    for (Stream& stream : source.streams) stream.emitted = 0;
}

void ParticleEngine::cleanUp() {
    emitters_.clear();
    types_.clear();
    particles_.clear();
    changed();
}

void ParticleEngine::advance() {
    // Reads the time since the last call and sets the mark for the next one. `draw` also tells the
    // newly born by this mark.
    const float seconds = secondsOf(now() - std::exchange(advanced_, now()));
    if (!particles_.empty()) changed();
    // Emission comes after the moving, so that new particles are not carried along for time that
    // passed before their birth.
    for (Particle& particle : particles_) move(particle, seconds);
    std::erase_if(particles_, [this](const Particle& particle) { return dead(particle); });
    for (auto& [name, source] : emitters_) {
        if (source.started) emit(source);
    }
}

void ParticleEngine::emit(Source& source) {
    bool finished = true;
    for (Stream& stream : source.streams) {
        const Millis time = now() - *source.started - stream.delay;
        // This is the total due since the start, not the share of one frame, so rounding errors do
        // not add up: at 10 per second, 250 ms give 2.5, rounded to 3. During the delay the time
        // is negative and nothing is due. The cap lets a late call still emit the rest, and no
        // more.
        const auto due = std::lround(stream.rate * secondsOf(std::min(time, stream.emissionTime)));
        // The lookup cannot fail: `attach` admits only defined types, and types are removed only
        // together with all emitters.
        for (; stream.emitted < due; ++stream.emitted)
            particles_.push_back(newParticle(source, types_.at(stream.type)));
        finished = finished && time >= stream.emissionTime;
    }
    if (finished) source.started.reset();
    // The new round is timed from now, not from the moment the last one ended, so a late frame is
    // not made up for.
    if (finished && source.looping) begin(source);
}

ParticleEngine::Particle ParticleEngine::newParticle(const Source& source,
                                                     const std::shared_ptr<const Kind>& kind) {
    const auto upTo = [this](float most) { return most * static_cast<float>(platform().random.fraction()); };
    Point offset;
    if (kind->shape == ParticleType::Shape::Ring) offset = towards(upTo(360), kind->radius);
    // Across the direction, from one end to the other: with a radius of 10, a share of 20 less 10
    // lies between -10 and 10.
    if (kind->shape == ParticleType::Shape::Line)
        offset = towards(source.direction + 90, upTo(2 * kind->radius) - kind->radius);
    const float direction = source.direction + upTo(kind->directionSpread) - kind->directionSpread / 2;
    return {.kind = kind,
            .born = now(),
            .position = source.position + offset,
            .velocity = towards(direction, kind->speed + upTo(kind->speedVariation)),
            .rotation = upTo(kind->rotationVariation),
            .opacity = kind->opacity.start + upTo(kind->opacity.variation),
            .scale = kind->scale.start + upTo(kind->scale.variation)};
}

void ParticleEngine::move(Particle& particle, float seconds) const {
    const Kind& kind = *particle.kind;
    const Millis age = now() - particle.born;
    // The exponential makes the slowing independent of the frame rate: at -1, two steps of half a
    // second leave the same share of the speed as one step of a second.
    particle.velocity = particle.velocity * std::exp(kind.speedChange * seconds);
    particle.velocity.y += gravity * kind.weight * seconds;
    particle.position = particle.position + particle.velocity * seconds;
    // The arguments are swapped and y negated to measure clockwise from straight up: a velocity of
    // (1, 0) gives 90.
    particle.rotation = kind.turnsWithMotion ? std::atan2(particle.velocity.x, -particle.velocity.y) * 180 /
                                                   std::numbers::pi_v<float>
                                             : particle.rotation + kind.rotationChange * seconds;
    // Held at full, so that a fade-out begins to show when its delay is over.
    particle.opacity = std::min(particle.opacity + paceOf(kind.opacity, age) * seconds, 1.0F);
    particle.scale += paceOf(kind.scale, age) * seconds;
}

bool ParticleEngine::dead(const Particle& particle) const {
    const Kind& kind = *particle.kind;
    if (kind.removedOffScreen) {
        // Half the longer side as now scaled. The screen is widened by it, so that a particle is
        // not dropped as soon as its centre crosses the edge.
        const float reach = std::max(kind.size.width, kind.size.height) * particle.scale / 2;
        if (!platform().device.screen().inset(-reach).contains(toStage(particle.position))) return true;
    }
    return now() - particle.born >= kind.life || particle.opacity <= 0 || particle.scale < smallestScale;
}

void ParticleEngine::draw(Layers& layers, const DrawState& state) const {
    for (const Particle& particle : particles_) {
        const Kind& kind = *particle.kind;
        // One that has just been born has not yet been turned along its path.
        if (!kind.image || particle.born == advanced_) continue;
        // Read from the right: scaled and turned about its own centre, as the box lies around the
        // origin, and only then moved into place.
        const Transform place = Transform::translation(particle.position) *
                                Transform::rotation(particle.rotation) *
                                Transform::scaling(particle.scale, particle.scale);
        layers.content.push_back(
            {.state = {state.transform * place, state.alpha * particle.opacity, state.clip},
             .box = Box::around({}, kind.size),
             .image = kind.image,
             .color = tintAt(kind.colorChange, secondsOf(now() - particle.born)),
             .additive = kind.additive});
    }
}

}  // namespace glyphspin
