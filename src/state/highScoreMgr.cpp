#include "state/highScoreMgr.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

#include "platform/console.h"
#include "platform/utf8.h"
#include "state/arrayUtils.h"
#include "state/consoleFramed.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

constexpr std::string_view writeFileName = "HS_Glyphspin_A.txt";

/// In the order of the file.
constexpr std::array scoredModes{GameMode::Frenzy, GameMode::Finder, GameMode::Challenge};

std::size_t digitsOf(GameMode mode) {
    return mode == GameMode::Frenzy ? 6 : 8;
}

std::string entryText(const HighScoreEntry& entry) {
    const auto padded = [&](int value) { return padLeadCharacters('0', digitsOf(entry.mode), value); };
    std::vector<std::string> fields{std::string(textOf(entry.mode)), padded(entry.value), textOf(entry.date),
                                    entry.name};
    if (entry.mode == GameMode::Challenge) fields.push_back(padded(entry.authorPoints));
    return join(fields, ":");
}

std::optional<HighScoreEntry> parseEntry(const std::string& text) {
    // The added ":" keeps an empty last field.
    const std::vector<std::string> fields = split(text + ":", ':');
    const auto mode = fields.empty() ? std::nullopt : fromText<GameMode>(fields[0]);
    if (!mode || !contains(scoredModes, *mode)) return std::nullopt;
    const bool hasAuthor = mode == GameMode::Challenge;
    if (fields.size() != (hasAuthor ? 5U : 4U)) return std::nullopt;

    // A number with too few digits was cut short.
    const auto number = [&](const std::string& field) {
        return field.size() < digitsOf(*mode) ? std::nullopt : stripZeroesReturnNum(field);
    };
    const auto value = number(fields[1]);
    const auto date = shortStringToDate(fields[2]);
    const auto authorPoints = hasAuthor ? number(fields[4]) : 0;
    if (!value || !date || !authorPoints) return std::nullopt;
    return HighScoreEntry{*mode, *value, *date, utf8::repaired(fields[3]), *authorPoints};
}

auto sortKey(const HighScoreEntry& entry) {
    return std::tuple(std::ranges::find(scoredModes, entry.mode), entry.value, entryText(entry));
}

std::string_view whyNoEntries(const std::optional<std::string>& text) {
    if (!text) return "readParseHSFile -- no file existed as yet ";
    if (text->size() <= 10) return "readParseHSFile -- file existed but empty";
    return "parseFileContents -- no individual lists with subentries\nparseFileContents returned false";
}

}  // namespace

HighScoreMgr::HighScoreMgr(Folder documents) : documents_(std::move(documents)) {
    readParseHSFile();
}

void HighScoreMgr::newHighScoreFrenzyGame(int seconds, ShortDate date, std::string_view name) {
    writeFileAddThisEntry({GameMode::Frenzy, seconds, date, std::string(name)});
}

void HighScoreMgr::newHighScoreFinderGame(int points, ShortDate date, std::string_view name) {
    writeFileAddThisEntry({GameMode::Finder, points, date, std::string(name)});
}

void HighScoreMgr::newHighScoreChallengeGame(int points, ShortDate date, std::string_view name,
                                             int authorPoints) {
    writeFileAddThisEntry({GameMode::Challenge, points, date, std::string(name), authorPoints});
}

std::vector<HighScoreEntry> HighScoreMgr::best(GameMode mode, std::size_t count) const {
    std::vector<HighScoreEntry> found = entries_;
    std::erase_if(found, [&](const HighScoreEntry& entry) { return entry.mode != mode; });
    if (mode != GameMode::Frenzy) std::ranges::reverse(found);
    found.resize(std::min(count, found.size()));
    return found;
}

void HighScoreMgr::wipeAllHighScores() {
    documents_.remove(writeFileName);
    readParseHSFile();
}

void HighScoreMgr::readParseHSFile(std::string_view occasion) {
    const std::optional<std::string> text = documents_.read(writeFileName).text;
    entries_.clear();
    for (const std::string& piece : split(text.value_or(""), ',')) {
        if (auto entry = parseEntry(piece)) entries_.push_back(std::move(*entry));
    }
    std::ranges::sort(entries_, {}, sortKey);

    if (!entries_.empty()) return;
    consoleFramed(std::string(occasion).append(whyNoEntries(text)), 36);
}

void HighScoreMgr::writeFileAddThisEntry(HighScoreEntry entry) {
    // ":" parts the fields and "," the entries.
    entry.name = replaceAll(replaceAll(entry.name, ':', ';'), ',', ';');
    std::string text;
    for (const HighScoreEntry& earlier : entries_) text += entryText(earlier) + ",";
    if (!documents_.replace(writeFileName, text + entryText(entry))) {
        console(fmt::format("ERROR Writing New File: {}  {}", writeFileName, textOf(entry.mode)));
    }
    readParseHSFile("After a new score\n");
}

}  // namespace glyphspin
