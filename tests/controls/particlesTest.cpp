/*
 * Runs particle effects on simulated frames and checks how single particles change, how many are
 * alive at given moments and when the host is told of the end. The fixture is itself the Confetti
 * host and merely counts the calls. Its engine moves because the fixture calls advance() on each
 * frame.
 */
#include <gmock/gmock.h>

#include "controls/pfx_presets.h"
#include "controls/sfx_confetti.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

class ParticlesTest : public testing::Test, public Harness, public Confetti::Host {
protected:
    ParticlesTest() {
        engine.onFrame([this] { engine.advance(); });
        engine.createEmitter("burst", {.position = {160, 240}});
    }

    void killConfettiObject() override { ++kills; }

    ParticleEngine& engine = platform.stage().add<ParticleEngine>();
    int kills = 0;
};

TEST_F(ParticlesTest, AParticleFliesFallsFadesAndChangesColourAsItsTypeSays) {
    engine.defineType("one", {.picture = std::string(constants::particles::confettigfx),
                              .speed = 100,
                              .weight = 0.1F,
                              .opacity = {.outSpeed = -1, .outDelay = 500},
                              .life = 5000,
                              .colorChange = {0, -100, -300}});
    engine.createEmitter("right", {.direction = 90});
    engine.attach("right", {"one", 100, 10});
    engine.start("right");
    runFrame();
    wait(1000);
    // After one second at speed 100 the particle is 100 to the right. Opacity falls by 1 per
    // second after a delay of 500 ms, which gives 0.5. Green drops by 100 to 155, and blue, which
    // would drop by 300, stops at 0.
    const DrawItem drawn = engine.drawList().at(0);
    EXPECT_NEAR(drawn.state.transform.tx, 100, 1);
    EXPECT_NEAR(drawn.state.transform.ty, 49, 2);
    EXPECT_NEAR(drawn.state.alpha, 0.5, 0.03);
    EXPECT_EQ(drawn.color, (Color{255, 155, 0}));
    // At 1550 ms the opacity has been used up, so the particle is removed long before its life of
    // 5000 ms ends.
    wait(550);
    EXPECT_EQ(engine.particleCount(), 0U);
}

TEST_F(ParticlesTest, ABurstReplacesWhatTheEmitterCarriedAndRunsOnce) {
    for (const BurstLook& look : {pfx_greenstars, pfx_redx, pfx_greenstars_backup, pfx_redx_backup}) {
        BurstPreset preset(engine, look);
        preset.initialize();
        engine.start("burst");
        preset.attachExplosionHighPerformance("burst");
        wait(500);
        EXPECT_EQ(engine.particleCount(), 0U) << "attaching stops the emitter";

        engine.start("burst");
        wait(400);
        // The emitter is shared by all four looks, so a count of exactly 39 also shows that
        // nothing from the previous look is still attached.
        EXPECT_EQ(engine.particleCount(), 12 + 12 + 10 + 5U)
            << "fireballs, sparks and flash, and no smoke yet";
        wait(2100);
        EXPECT_EQ(engine.particleCount(), 10U) << "only the smoke";
        wait(2000);
        EXPECT_EQ(engine.particleCount(), 0U);
    }
    EXPECT_THAT(peek().problems, testing::IsEmpty());
}

TEST_F(ParticlesTest, ConfettiTellsItsHostOnceAtItsEndButNotWhenRemovedEarly) {
    auto& confetti = platform.stage().add<Confetti>(15000, *this);
    auto& early = platform.stage().add<Confetti>(15000, *this);
    wait(14950);
    // Removed 50 ms before its end, this one must stay silent, so the single call counted below
    // belongs to the other.
    early.remove();
    EXPECT_GT(confetti.particleCount(), 10U);
    EXPECT_EQ(kills, 0);
    wait(50);
    EXPECT_EQ(kills, 1);
    // This host does not remove the confetti when told to, so the reference is still valid here.
    EXPECT_EQ(confetti.particleCount(), 0U);
    wait(1000);
    EXPECT_EQ(kills, 1);
}

}  // namespace
}  // namespace glyphspin::test
