/*
 * Shows timed banners on a harness screen and follows them through slide-in, rest and slide-out by
 * moving the clock in steps. show() returns a Ref that turns false once the banner is gone, so
 * tests can hold it past the banner's life. Showing a banner while another is up sends the older
 * one away, and both can be on screen for a moment.
 */
#include <gmock/gmock.h>

#include "controls/dialogue_timed.h"
#include "state/app.h"
#include "state/avatars.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum BannerKind;

constexpr Point rest{-7, 418};
constexpr Point onBanner{100, 450};

struct BannerTest : testing::Test, AppHarness {
    Ref<TimedBanner> show(const BannerMessage& message, Point at = rest, PlayerId player = PlayerId::P1) {
        return showTimedDialogue(app(), screen(), message, player, at);
    }
};

TEST_F(BannerTest, SlidesInRestsSlidesOutAndIsGone) {
    const auto banner = show({MustTouch, 1000});
    // The waits add up: at 150 ms the banner is on its way in, at 1250 ms it rests, at 1550 ms it
    // is on its way out but still exists, and at 1670 ms it is gone.
    wait(150);
    EXPECT_NEAR(banner->x(), -113, 13);
    wait(1100);
    EXPECT_EQ(banner->position(), rest);
    EXPECT_THAT(banners(), ElementsAre("musttouch"));
    wait(300);
    ASSERT_TRUE(banner);
    EXPECT_LT(banner->x(), -100);
    wait(120);
    EXPECT_THAT(banners(), IsEmpty());
}

TEST_F(BannerTest, ComesFromOutOfSightOnTheSideOfItsRestPoint) {
    struct Case {
        BannerKind kind;
        float restX;
        bool fromLeft;
    };
    // The side flips at a different x for each kind: between 259 and 260 for TooShort, between 199
    // and 200 for ChallengeTopBottom. The box is read without any wait, so it is the starting
    // place, which must lie wholly off the content area.
    for (const auto& [kind, restX, fromLeft] : {Case{TooShort, 259, true},
                                                {TooShort, 260, false},
                                                {ChallengeTopBottom, 199, true},
                                                {ChallengeTopBottom, 200, false}}) {
        const Box box = show({kind, 1000}, {restX, 100})->stageBounds();
        EXPECT_TRUE(fromLeft ? box.right() <= 0 : box.x >= contentWidth) << restX;
    }
}

TEST_F(BannerTest, ANewOneSendsTheOldAwayFromWhereItStandsInHalfTheTime) {
    const auto old = show({NotWord, 5000, "XQZ"});
    wait(150);
    const float halfway = old->x();
    show({Magic, 5000, "Clock frozen!", "Magic Word: WAND", "beginmagic"});
    wait(100);
    EXPECT_LT(old->x(), halfway);
    EXPECT_THAT(banners(), ElementsAre("notword", "beginmagic"));

    // The old banner has been leaving for 100 ms here. 70 ms later it must be gone, which holds
    // only if this call lets the running exit go on.
    old->prematureSlideOut();
    wait(70);
    EXPECT_THAT(banners(), ElementsAre("beginmagic")) << "A second early exit must not start it over";
}

TEST_F(BannerTest, ATouchSendsItAwayAndGoesNoFurtherAfterItsStart) {
    std::vector<TouchPhase> heard;
    auto& beneath = screen().add<Group>();
    beneath.setTouchArea(platform.device.screen());
    beneath.onTouch([&](const Touch& touch) { return heard.push_back(touch.phase), true; });
    // The rest time is far longer than the test, so only the touch can make the banner leave.
    const auto banner = show({ChallengeLeftRight, 150000});
    wait(400);

    tap(onBanner);
    // The start of the tap reaches the group beneath, but its end does not, although the group
    // accepts whatever it hears.
    EXPECT_THAT(heard, ElementsAre(TouchPhase::Began));
    wait(120);
    EXPECT_FALSE(banner);
}

TEST_F(BannerTest, YourTurnShowsTheChosenAvatarAndNoText) {
    app().prefObject.setPref(pref::playerIcon(PlayerId::P2), 7);
    show({YourTurn, 8000, "Ann"}, rest, PlayerId::P2);
    wait(400);
    EXPECT_THAT(peek().pictures, Contains(avatarPicture(PlayerId::P2, 7)));
    EXPECT_THAT(peek().texts, IsEmpty());
}

TEST_F(BannerTest, EveryKindHasItsPictureAndKeepsLongTextsOnIt) {
    for (const char* name : TextForms<BannerKind>::texts) {
        for (const PlayerId player : allPlayers) {
            // The names come from the same table that fromText() reads, so the result can be
            // dereferenced unchecked.
            const BannerKind kind = *fromText<BannerKind>(name);
            const auto banner = show({kind, 1000, "This Answer doesn't touch both grid edges. Try again!",
                                      "M _ _ U _ _ _ _ S _ _ N _ _ _ G "},
                                     rest, player);
            // Texts that ran past the picture would widen the bounds, so equality with the frame
            // size shows that even these long ones stay on it.
            EXPECT_EQ(banner->localBounds().size(), frameOf(kind).size) << name;
        }
    }
    EXPECT_THAT(peek().problems, IsEmpty());
}

}  // namespace
}  // namespace glyphspin::test
