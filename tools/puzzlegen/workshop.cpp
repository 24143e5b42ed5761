/*
 * Moves text between the content and puzzles folders, scores grids against the off-grid words, and
 * supplies a repeatable random source and a field splitter. Reading is strict for content, which
 * throws when unreadable, and lenient for kept puzzles, where an empty optional lets the caller
 * make the puzzle afresh.
 */
#include "puzzlegen/workshop.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "platform/files.h"
#include "state/textUtils.h"

namespace glyphspin::puzzlegen {

std::vector<std::string> Workshop::contentLines(std::string_view name) const {
    const FileContents file = readFile(contentFolder / name);
    if (!file.text) throw std::runtime_error(fmt::format("cannot read {}: {}", name, file.error));
    auto lines = fieldsOf(*file.text, '\n');
    // The lines are already trimmed here, so blank ones and an indented "#" go too.
    std::erase_if(lines, [](const std::string& line) { return line.empty() || line.starts_with('#'); });
    return lines;
}

void Workshop::write(std::string_view name, std::string_view text) const {
    if (!replaceFile(puzzlesFolder / name, text))
        throw std::runtime_error(fmt::format("cannot write {}", name));
}

std::optional<std::string> Workshop::keptText(std::string_view name) const {
    return readFile(puzzlesFolder / name).text;
}

int Workshop::offencesOn(const LetterGrid& letters) const {
    const auto offends = [this](const std::string& line) { return offGrid.offends(line); };
    return static_cast<int>(std::ranges::count_if(letters.straightLines(), offends));
}

Random randomFor(const Collection& collection, int index) {
    // FNV-1a, because std::hash differs from one library to the next.
    std::uint64_t seed = 0xcbf29ce484222325;
    // The cast stops bytes of 128 and above from sign-extending, which would make the seed depend
    // on whether the platform's char is signed.
    for (const char c : collection.fileOf(index))
        seed = (seed ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    return Random(seed);
}

std::vector<std::string> fieldsOf(std::string_view line, char separator) {
    std::vector<std::string> fields = split(line, separator);
    std::ranges::transform(fields, fields.begin(), trimLeadTrailSpaces);
    return fields;
}

}  // namespace glyphspin::puzzlegen
