/*
 * Checks the figures worked out from the screen height and from play dates against small tables of
 * cases, and reads the settings file from the resources folder as it stands. The holders are built
 * directly, without a running game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/constantsHolder.h"
#include "support/folders.h"

namespace glyphspin::test {
namespace {

TEST(Constants, AScreenIsTallAbove540Units) {
    // 540 itself still counts as short; one unit more gives the 44 added units.
    for (const auto& [height, added] : {std::pair{540.0F, 0.0F}, {541.0F, 44.0F}}) {
        const ConstantsHolder constants({.actualContentSize = {320, height}}, {});
        EXPECT_EQ(constants.isIPhone5, added > 0);
        EXPECT_EQ(constants.iPhone5AddY, added);
    }
}

TEST(Constants, TheMiniCollectionNeedsAnEarlyPlayerAndADayInItsWindow) {
    // Neighbouring days stand on either side of a limit: a first play on 17 February still counts
    // and one on the 18th doesn't, and today may be the 22nd but not the 23rd.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"121225", "130105", false}, {"130106", "130106", true},  {"130217", "130222", true},
        {"130217", "130223", false}, {"130218", "130218", false},
    };
    ConstantsHolder constants({}, {});
    for (const auto& [firstPlay, today, active] : cases) {
        EXPECT_EQ(constants.decideMiniActive(shortStringToDate(firstPlay).value(),
                                             shortStringToDate(today).value()),
                  active)
            << firstPlay << " " << today;
    }

    // The same pair of dates was active above, so the missing start date alone turns it off.
    constants.miniStartDate.reset();
    EXPECT_FALSE(constants.decideMiniActive({2013, 1, 6}, {2013, 1, 6}));
    EXPECT_EQ(constants.miniName, "Not a Mini Collection");
}

TEST(Settings, TheShippedFileGivesEveryAddressAndNoKey) {
    const Settings settings = readSettings(Folder(resourcesFolder()));
    for (const std::string& address :
         {settings.glyphspinurl, settings.facebookurl, settings.rategameURL, settings.sponsorURL.url,
          settings.facebookbaseurl, settings.reachabilityhost}) {
        EXPECT_THAT(address, testing::HasSubstr(".example"));
    }
    EXPECT_THAT(settings.dictionarybaseurl, testing::EndsWith("Query="));
    EXPECT_EQ(settings.facebookAppID + settings.flurryKey, "");
}

}  // namespace
}  // namespace glyphspin::test
