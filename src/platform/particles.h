#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/displayObject.h"

namespace glyphspin {

/// A value that starts by chance, and changes at one pace until a delay after the birth and at another from
/// then on. Paces are per second; with no later pace the first goes on.
struct ParticleCurve {
    float start = 1;
    float variation = 0;
    float inSpeed = 0;
    float outSpeed = 0;
    Millis outDelay = 0;
};

/// How the particles of one kind look and move. Angles are degrees, clockwise from straight up; a variation
/// adds a random share of itself.
struct ParticleType {
    /// A line lies across the emitter's direction, and is twice the radius long.
    enum class Shape { Point, Ring, Line };

    std::string picture;
    Size size{64, 64};
    /// Half of it lies on either side of the emitter's direction.
    float directionSpread = 0;
    float speed = 0;
    float speedVariation = 0;
    /// The multiple of itself by which the speed changes in a second.
    float speedChange = 0;
    /// 1 falls as things do on earth.
    float weight = 0;
    float rotationVariation = 0;
    float rotationChange = 0;
    bool turnsWithMotion = false;
    /// A particle dies when it has faded or shrunk away.
    ParticleCurve opacity;
    ParticleCurve scale;
    Shape shape = Shape::Point;
    float radius = 0;
    bool removedOffScreen = false;
    bool additive = false;
    Millis life = 1000;
    /// Of red, green and blue per second, starting from white.
    std::array<float, 3> colorChange{};
};

/// Emits, moves and draws particles. Naming an emitter or a type that does not exist does nothing but say so
/// on the console.
class ParticleEngine : public DisplayObject {
public:
    struct Emitter {
        Point position;
        float direction = 0;
        /// Begins again when all its types have been emitted.
        bool looping = false;
    };

    struct Attachment {
        std::string type;
        /// Particles per second.
        float rate = 0;
        Millis emissionTime = 0;
        Millis delay = 0;
    };

    using DisplayObject::DisplayObject;

    void createEmitter(const std::string& name, const Emitter& emitter);
    void defineType(const std::string& name, ParticleType type);
    void attach(const std::string& emitter, Attachment attachment);
    /// Also stops the emitter.
    void detachAll(const std::string& emitter);
    void start(const std::string& emitter);
    /// The particles already emitted live on.
    void stop(const std::string& emitter);

    /// Moves everything on to the present. Whoever runs an effect calls it on every frame.
    void advance();
    /// Removes every emitter, type and particle.
    void cleanUp();

    std::size_t particleCount() const { return particles_.size(); }
    Box localBounds() const override { return {}; }

protected:
    void draw(Layers& layers, const DrawState& state) const override;

private:
    struct Kind : ParticleType {
        std::shared_ptr<Image> image;
    };

    struct Stream : Attachment {
        int emitted = 0;
    };

    struct Source : Emitter {
        std::vector<Stream> streams;
        std::optional<Millis> started;
    };

    struct Particle {
        std::shared_ptr<const Kind> kind;
        Millis born = 0;
        Point position;
        Point velocity;
        float rotation = 0;
        float opacity = 1;
        float scale = 1;
    };

    Source* find(const std::string& emitter);
    void begin(Source& source);
    void emit(Source& source);
    Particle newParticle(const Source& source, const std::shared_ptr<const Kind>& kind);
    void move(Particle& particle, float seconds) const;
    bool dead(const Particle& particle) const;

    std::map<std::string, Source> emitters_;
    std::map<std::string, std::shared_ptr<const Kind>> types_;
    std::vector<Particle> particles_;
    Millis advanced_ = now();
};

}  // namespace glyphspin
