/*
 * Swipes a carousel of avatars and checks what it stores, draws and plays. One avatar takes 100
 * units of travel, and the ring joins 12 to 1.
 */
#include <gmock/gmock.h>

#include "controls/avatar_chooser.h"
#include "state/app.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The second player's, which starts on avatar 2.
struct Carousel : AppHarness {
    Carousel() {
        screen().add<AvatarChooser>(app(), PlayerId::P2, Box{0, 200, 320, 80}, [this] { ++grabs; });
    }

    void swipe(float dx) {
        // Centred on the box, so even a swipe of 300 stays inside it, from 10 to 310.
        const Point from{160 - dx / 2, 240};
        drag(from, from + Point{dx, 0});
    }
    int stored() const { return app().prefObject.getPref(pref::playerIcon(PlayerId::P2)); }

    int grabs = 0;
};

TEST(AvatarChooser, RestsOnTheNearestAvatarRoundTheRing) {
    Carousel carousel;
    // Each swipe starts where the last one came to rest. A tie goes to the higher number: from 3,
    // 50 reaches 2.5 and returns to 3, while 51 goes on to 2.
    const std::pair<float, int> swipes[] = {{-30, 2},  {-70, 3},   {50, 3},  {51, 2},  {-50, 3},
                                            {300, 12}, {280, 9},   {300, 6}, {300, 3}, {-300, 6},
                                            {-300, 9}, {-300, 12}, {-100, 1}};
    for (const auto& [dx, number] : swipes) {
        carousel.swipe(dx);
        // Lets the glide end, as a touch during it would be ignored.
        carousel.wait(300);
        EXPECT_EQ(carousel.stored(), number) << dx;
        EXPECT_EQ(carousel.peek().pictures.size(), 3U) << dx;
        EXPECT_EQ(carousel.sounds().back(), "thwack");
    }
}

TEST(AvatarChooser, IgnoresATouchDuringAGlideAndStoresNothingOnCancel) {
    Carousel carousel;
    EXPECT_THAT(carousel.sounds(), IsEmpty());
    carousel.swipe(-55);
    // Lands while the glide to 3 still runs; the finger stays down past its end, yet its later
    // moves count for nothing.
    carousel.down({100, 240});
    carousel.wait(300);
    carousel.move({200, 240});
    carousel.up({200, 240});
    EXPECT_EQ(carousel.grabs, 1);
    EXPECT_THAT(carousel.sounds(), ElementsAre("tap_light", "swish2", "thwack"));

    carousel.down({100, 240});
    carousel.move({200, 240});
    carousel.cancel();
    carousel.wait(300);
    EXPECT_EQ(carousel.stored(), 3);
    // No wait follows: the choice is stored on release, before the glide ends.
    carousel.swipe(-100);
    EXPECT_EQ(carousel.stored(), 4);
}

}  // namespace
}  // namespace glyphspin::test
