/*
 * Walks the days from a collection's first date to its last, as allpuzzles.txt gives them, and
 * reads the file named after each.
 */
#include "content/shippedPuzzles.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "state/dates.h"
#include "support/folders.h"

namespace glyphspin::test {

std::vector<PuzzleFile> shippedPuzzles(const std::string& collection, std::string_view prefix) {
    const Folder puzzles(resourcesFolder() / "puzzles");
    const auto list = nlohmann::json::parse(puzzles.read("allpuzzles.txt").text.value());
    // at() throws on a missing key, so an unknown collection fails loudly.
    const auto dateOf = [&](const char* end) {
        return shortStringToDate(list.at(collection + end).get<std::string>()).value();
    };
    std::vector<PuzzleFile> files;
    // Both ends count: equal dates give one file.
    for (ShortDate date = dateOf("_first"); date <= dateOf("_last"); date = addDays(date, 1)) {
        const std::string name = fmt::format("{}{}.xml", prefix, textOf(date));
        files.push_back({name, puzzles.read(name).text.value_or("")});
    }
    return files;
}

}  // namespace glyphspin::test
