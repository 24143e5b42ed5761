/*
 * Checks how short date strings are read and refused, how days are added and counted, and how a
 * date is written out.
 */
#include <gtest/gtest.h>

#include "state/dates.h"

namespace glyphspin::test {
namespace {

TEST(Dates, TwoDigitYearsTurnAfterEighty) {
    // Year 80 is taken as 2080 and 81 as 1981; eight digits give the century outright.
    EXPECT_EQ(shortStringToDate("801231"), (ShortDate{2080, 12, 31}));
    EXPECT_EQ(shortStringToDate("810101"), (ShortDate{1981, 1, 1}));
    EXPECT_EQ(shortStringToDate("20130106"), shortStringToDate("130106"));
}

TEST(Dates, ImpossibleDatesAreRefused) {
    // 13o106 and -30106 have six characters but not six digits, and 130229 fails because 2013 has
    // no leap day.
    for (const char* text : {"", "13010", "131301", "130229", "130100", "13o106", "-30106"}) {
        EXPECT_FALSE(shortStringToDate(text)) << text;
    }
}

TEST(Dates, ArithmeticFollowsTheCalendar) {
    EXPECT_EQ(addDays({2013, 2, 28}, 1), (ShortDate{2013, 3, 1}));
    EXPECT_EQ(addDays({2012, 2, 28}, 1), (ShortDate{2012, 2, 29}));
    EXPECT_EQ(addDays({2013, 1, 1}, -1), (ShortDate{2012, 12, 31}));
    // Counted from the first date to the second, so an earlier second date gives a negative
    // number.
    EXPECT_EQ(dayDifference({2013, 2, 1}, {2013, 1, 1}), -31);
}

TEST(Dates, WrittenForms) {
    const ShortDate date{2005, 1, 6};
    EXPECT_EQ(textOf(date), "050106");
    EXPECT_EQ(longDate(date), "January 6, 2005");
    EXPECT_EQ(slashDate(date), "1/6/05");
}

}  // namespace
}  // namespace glyphspin::test
