#pragma once

#include "platform/particles.h"

namespace glyphspin {

/// A fall of confetti over the screen. It begins at once, and every piece goes when it is removed.
class Confetti : public ParticleEngine {
public:
    class Host {
    public:
        virtual ~Host() = default;

        /// The time is up and the pieces have gone. Told once, and not when the confetti is removed early.
        virtual void killConfettiObject() = 0;
    };

    Confetti(Platform& platform, Millis duration, Host& host);
    ~Confetti() override;

private:
    Task falling_;
};

}  // namespace glyphspin
