/*
 * Follows a burst for each of three pictures: nearly full size and opaque at 950 ms, fading at
 * 1150 ms and gone by 1280 ms, when the Ref that watches it turns false.
 */
#include <gmock/gmock.h>

#include "controls/sfx_spin_fade.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

TEST(SpinFadeTest, GrowsThenFadesThenRemovesItself) {
    using namespace constants::effects;
    AppHarness game;
    for (const std::string_view picture : {greenstarsgfx, greendoublegfx, redsparklesgfx}) {
        const Ref<SpinFade> burst = game.screen().add<SpinFade>(picture, Point{160, 240});
        game.wait(950);
        EXPECT_GT(burst->children().front()->scale(), 0.9F);
        EXPECT_EQ(burst->alpha(), 1);
        game.wait(200);
        EXPECT_LT(burst->alpha(), 0.6F);
        game.wait(130);
        EXPECT_FALSE(burst);
    }
    EXPECT_THAT(game.peek().problems, testing::IsEmpty());
}

}  // namespace
}  // namespace glyphspin::test
