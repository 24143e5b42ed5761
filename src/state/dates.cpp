/*
 * Converts calendar days to and from the digits used in files, writes them in two readable forms,
 * and counts days between them. Text is split into numbers here, while std::chrono judges whether
 * a day exists and does the arithmetic across months and leap years.
 */
#include "state/dates.h"

#include <fmt/core.h>

#include <array>
#include <chrono>

#include "state/textUtils.h"

namespace glyphspin {
namespace {

namespace chrono = std::chrono;

/// Six digits name the hundred years from this one: yy from 81 is 19yy, and below it 20yy.
constexpr int firstSixDigitYear = 1981;

chrono::year_month_day calendarDay(ShortDate date) {
    return chrono::year{date.year} / date.month / date.day;
}

}  // namespace

std::optional<ShortDate> shortStringToDate(std::string_view text) {
    const auto digits = stripZeroesReturnNum(text);
    if (!digits || (text.size() != 6 && text.size() != 8)) return std::nullopt;
    // 130106 splits into 13, 1 and 6, and the 13 becomes 2013; 81 would become 1981. The
    // eight-digit 20130106 gives 2013 directly.
    ShortDate date{*digits / 10000, *digits / 100 % 100, *digits % 100};
    if (text.size() == 6) date.year += date.year >= firstSixDigitYear % 100 ? 1900 : 2000;
    // Turns away texts such as 130230, which have the right length but no place in the calendar.
    if (!calendarDay(date).ok()) return std::nullopt;
    return date;
}

std::string textOf(ShortDate date) {
    // Six digits would read back as another century.
    if (date.year < firstSixDigitYear || date.year >= firstSixDigitYear + 100)
        return fmt::format("{:04}{:02}{:02}", date.year, date.month, date.day);
    return fmt::format("{:02}{:02}{:02}", date.year % 100, date.month, date.day);
}

std::string longDate(ShortDate date) {
    static constexpr std::array months{"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
    // The month must be 1 to 12, as it indexes the array.
    return fmt::format("{} {}, {}", months[date.month - 1], date.day, date.year);
}

std::string slashDate(ShortDate date) {
    return fmt::format("{}/{}/{:02}", date.month, date.day, date.year % 100);
}

ShortDate addDays(ShortDate date, int days) {
    // Going through sys_days carries over month ends, so January 31 plus 1 day is February 1.
    const chrono::year_month_day later = chrono::sys_days{calendarDay(date)} + chrono::days{days};
    return {int{later.year()}, static_cast<int>(unsigned{later.month()}),
            static_cast<int>(unsigned{later.day()})};
}

int dayDifference(ShortDate from, ShortDate to) {
    return static_cast<int>(
        (chrono::sys_days{calendarDay(to)} - chrono::sys_days{calendarDay(from)}).count());
}

}  // namespace glyphspin
