/*
 * Turns a player's progress in a collection into JSON text and back, and looks up a collection's
 * date range in a shared list. Writing and reading mirror each other: the list of days that
 * progressFileText derives from the range is derived again by readProgress and compared, so a
 * change to one side must be made to the other. concatenatedGameName supplies both the list's keys
 * and the file names.
 */
#include "state/collections.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "state/jsonReader.h"

namespace glyphspin {
namespace {

// A missing date is written as empty text, which readDateOrEmpty turns back into none.
std::string dateText(const std::optional<ShortDate>& date) {
    return date ? textOf(*date) : "";
}

std::vector<std::string> dateTexts(const std::vector<ShortDate>& dates) {
    std::vector<std::string> texts;
    texts.reserve(dates.size());
    for (const ShortDate date : dates) texts.push_back(textOf(date));
    return texts;
}

ShortDate readDate(const JsonValue& value) {
    return value.textAs(shortStringToDate);
}

std::optional<ShortDate> readDateOrEmpty(const JsonValue& value) {
    if (value.text().empty()) return std::nullopt;
    return readDate(value);
}

}  // namespace

std::string concatenatedGameName(GameMode mode, GameSubtype subtype) {
    if (subtype == GameSubtype::None) return std::string(textOf(mode));
    return fmt::format("{}_{}", textOf(mode), textOf(subtype));
}

std::vector<ShortDate> DateRange::days() const {
    std::vector<ShortDate> days;
    // A progress file lists every day, and one for thousands of years would be too big to read back.
    if (!first || !last || dayDifference(*first, *last) > mostDays) return days;
    // Both ends count, so a difference of exactly mostDays still passes and gives 36,526 dates.
    for (ShortDate day = *first; day <= *last; day = addDays(day, 1)) days.push_back(day);
    return days;
}

DateRange listedRange(const JsonValue& list, const Collection& collection) {
    const std::string name = concatenatedGameName(collection.mode, collection.subtype);
    const auto dateUnder = [&](const std::string& key) {
        return shortStringToDate(list[key].textIfAny().value_or(""));
    };
    return {dateUnder(name + "_first"), dateUnder(name + "_last")};
}

// Built from mode and subtype, not from fileprefix, because Frenzy Essential and Frenzy
// Collection1 share the prefix "glyfrenzy" and would end up in one file.
std::string progressFileName(const Collection& collection) {
    return fmt::format("gly_{}_content.txt", concatenatedGameName(collection.mode, collection.subtype));
}

std::string progressFileText(const CollectionContent& content, std::string_view version) {
    return jsonText({{"fileprefix", content.collection.fileprefix},
                     {"first", dateText(content.range.first)},
                     {"last", dateText(content.range.last)},
                     {"lastplayed", dateText(content.lastplayed)},
                     {"datesplayedarray", dateTexts(content.datesplayedarray)},
                     {"managerVersion", version},
                     {"allfilesarray", dateTexts(content.range.days())}});
}

std::optional<CollectionContent> readProgress(const JsonValue& file, const Collection& collection) {
    CollectionContent content{
        .collection = collection,
        .range = {readDateOrEmpty(file["first"]), readDateOrEmpty(file["last"])},
        .lastplayed = shortStringToDate(file["lastplayed"].text()),
        .datesplayedarray = file["datesplayedarray"].list(readDate),
    };
    file.require(file["fileprefix"].text() == collection.fileprefix);
    // Some version must be present, but which one it is makes no difference here.
    file.require(!file["managerVersion"].text().empty());
    // The days are worked out afresh from the two dates just read, so a range changed without its
    // list is refused. A range too long to list must come with an empty list.
    file.require(file["allfilesarray"].list(readDate) == content.range.days());
    if (!file.valid()) return std::nullopt;
    return content;
}

}  // namespace glyphspin
