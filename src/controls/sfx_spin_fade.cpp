/*
 * Makes a short burst from three copies of a picture that scatter, grow and turn within a group,
 * which then fades as a whole and removes itself.
 */
#include "controls/sfx_spin_fade.h"

#include "platform/picture.h"
#include "platform/platform.h"

namespace glyphspin {
namespace {

constexpr int copies = 3;
constexpr Millis duration = 1000;
constexpr float beginScale = 0.2F;
constexpr float spin = 120;

float scatter(Random& random, float side) {
    const int whole = static_cast<int>(side);
    // Spreads the copies about a sixth of the side either way: a side of 60 gives 1 to 20 less 10,
    // so -9 to 10.
    const int offset = random.between(1, whole / 3) - whole / 6;
    return static_cast<float>(offset);
}

}  // namespace

SpinFade::SpinFade(Platform& platform, std::string_view picture, Point centre) : Group(platform) {
    using constants::effects::burstsize;
    setPosition(centre);
    for (int i = 0; i < copies; ++i) {
        auto& copy = add<Picture>(picture, burstsize);
        copy.setRotation(static_cast<float>(platform.random.between(0, 360)));
        copy.setPosition(
            {scatter(platform.random, burstsize.width), scatter(platform.random, burstsize.height)});
        copy.setScale(beginScale);
        const float turn = i % 2 == 0 ? -spin : spin;
        copy.tween({.time = duration, .scale = 1, .rotation = copy.rotation() + turn, .alpha = 0.6F});
    }
    // The delay equals the copies' own tween, so the fade starts once they are full size.
    tween({.time = duration / 4, .delay = duration, .alpha = 0.1F}, [this] { remove(); });
}

void killAnyExistingEffects(const Group& screen) {
    for (SpinFade* effect : screen.childrenOf<SpinFade>()) effect->remove();
}

}  // namespace glyphspin
