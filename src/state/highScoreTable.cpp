/*
 * Lays out one mode's best games as rows of labels, or a message when there are none. The
 * constructor asks the score manager for entries that are already filtered, ordered and limited in
 * number, then has addRow place one row for each. Nothing of the scores is kept, so a later result
 * shows only in a new table. Labels go in at the dialogue layout's own coordinates, and the group
 * as a whole is moved to the caller's point at the end.
 */
#include "state/highScoreTable.h"

#include <fmt/core.h>

#include "platform/label.h"
#include "platform/utf8.h"
#include "state/constants/dialogueHighScoreRows.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

constexpr const auto& layout = constants::dialogue::hiscorebodytext;

// A Challenge row moves its date aside to make room for the result.
constexpr float challengeDateX = layout.x2 - 30;
constexpr float challengeResultX = layout.x2 + 52;
constexpr float gapAfterName = 4;
constexpr float emptyTextY = layout.basey + 20;

TextStyle cellStyle(std::string_view font, Align align) {
    return {font, layout.fontsize, layout.textcolor, align};
}

std::string_view emptyText(GameMode mode) {
    if (mode == GameMode::Frenzy) return "No Glyphspin Frenzy times have been recorded.";
    if (mode == GameMode::Finder) return "No Glyphspin Finder scores have been recorded.";
    return "No Glyphspin Challenge scores have been recorded.";
}

// Length is counted in decoded characters, not bytes, so an accented letter counts once. A Frenzy
// name of 18 characters stays whole; one of 19 keeps its first 16 and gains the dots.
std::string shortenedName(const HighScoreEntry& entry) {
    const std::size_t longest = entry.mode == GameMode::Challenge ? 14 : 18;
    if (utf8::decode(entry.name).size() <= longest) return entry.name;
    return utf8::firstCharacters(entry.name, longest - 2) + "...";
}

std::string_view challengeResult(const HighScoreEntry& entry) {
    if (entry.value == entry.authorPoints) return "Tie";
    return entry.value > entry.authorPoints ? "You Won" : "QVM Won";
}

}  // namespace

HighScoreTable::HighScoreTable(Platform& platform, const HighScoreMgr& scores, GameMode mode,
                               std::size_t rowCount, std::string_view font, Point topLeft)
    : Group(platform) {
    int rank = 0;
    for (const HighScoreEntry& entry : scores.best(mode, rowCount)) addRow(++rank, entry, font);
    // The rank goes up before each row, so it is still 0 here only when there was no entry.
    if (rank == 0) {
        // The blank line above gives the table the top edge that it has with rows.
        add<Label>("  ", cellStyle(font, Align::Left), Point{layout.x1, layout.basey});
        add<Label>(emptyText(mode), cellStyle(font, Align::Left), Point{layout.x1, emptyTextY});
    }
    // The bounds come from the labels, so this has to follow the last of them.
    setReferencePoint(localBounds().topLeft());
    setPosition(topLeft);
}

void HighScoreTable::addRow(int rank, const HighScoreEntry& entry, std::string_view font) {
    const float y = layout.basey + static_cast<float>(rank - 1) * layout.yspacing;
    const auto cell = [&](std::string_view text, float x, Align align) -> Label& {
        return add<Label>(text, cellStyle(font, align), Point{x, y});
    };
    const bool isChallenge = entry.mode == GameMode::Challenge;

    cell(fmt::format("{}.", rank), layout.x0, Align::Left);
    Label& name = cell(shortenedName(entry), layout.x1, Align::Left);
    const Label& date = cell(longDate(entry.date), isChallenge ? challengeDateX : layout.x2, Align::Center);
    // The date is centred, so its left edge depends on its text; the name can be given its width
    // only once the date label exists.
    name.setMaxWidth(date.bounds().x - gapAfterName - layout.x1);
    if (isChallenge) cell(challengeResult(entry), challengeResultX, Align::Center);
    cell(entry.mode == GameMode::Frenzy ? secondsToTime(entry.value) : addCommas(entry.value), layout.x3,
         Align::Right);
}

}  // namespace glyphspin
