/*
 * Derives the date and file name of a puzzle from its index, and lists the first and last date of
 * each collection for the game. Index 9 of finderMini falls on 130115, nine days after its first.
 */
#include "puzzlegen/collections.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "puzzlegen/families.h"
#include "puzzlegen/workshop.h"

namespace glyphspin::puzzlegen {

std::string Collection::dateOf(int index) const {
    return textOf(addDays(first, index));
}

std::string Collection::fileOf(int index) const {
    return fmt::format("{}{}.xml", prefix, dateOf(index));
}

void makeCollectionList(const Workshop& workshop) {
    nlohmann::ordered_json list;
    for (const Collection& collection : collections) {
        list[fmt::format("{}_first", collection.name)] = collection.dateOf(0);
        // Indexes start at 0, so the last puzzle is at count - 1.
        list[fmt::format("{}_last", collection.name)] = collection.dateOf(collection.count - 1);
    }
    workshop.write("allpuzzles.txt", list.dump(2) + '\n');
}

}  // namespace glyphspin::puzzlegen
