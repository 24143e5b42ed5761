#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace glyphspin {

/// A day of the calendar. Files hold it as six digits, yymmdd, which covers the years 1981 to 2080, and other
/// years as eight, yyyymmdd.
struct ShortDate {
    int year = 2000;
    int month = 1;
    int day = 1;

    friend constexpr auto operator<=>(ShortDate, ShortDate) = default;
};

/// Reads yymmdd or yyyymmdd; none for anything that is not a real date.
std::optional<ShortDate> shortStringToDate(std::string_view text);

/// "130106"; "20990106" for a year that six digits would not give back.
std::string textOf(ShortDate date);
/// "January 6, 2013".
std::string longDate(ShortDate date);
/// "1/6/13".
std::string slashDate(ShortDate date);

/// `days` may be negative.
ShortDate addDays(ShortDate date, int days);
/// Positive when `to` is the later one.
int dayDifference(ShortDate from, ShortDate to);

/// Both ends count.
constexpr bool isDayBetweenTwoDates(ShortDate day, ShortDate first, ShortDate last) {
    return first <= day && day <= last;
}

}  // namespace glyphspin
