#include "state/highScoreMgr.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/console.h"
#include "platform/utf8.h"
#include "state/arrayUtils.h"
#include "state/consoleFramed.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

constexpr std::string_view writeFileName = "HS_Glyphspin_A.txt";
/// Of each mode, far more than the tables show; without a bound the file would one day grow past what is
/// read.
constexpr std::size_t mostKept = 100;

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

/// Drops the worst games of the mode beyond `mostKept`, and leaves the others in their order.
void keepTheBest(std::vector<HighScoreEntry>& entries, GameMode mode) {
    std::vector<std::size_t> ofMode;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].mode == mode) ofMode.push_back(i);
    }
    if (ofMode.size() <= mostKept) return;
    // The order of `best`: the fastest Frenzy first, else the most points.
    std::ranges::sort(ofMode, [&](std::size_t a, std::size_t b) {
        return mode == GameMode::Frenzy ? sortKey(entries[a]) < sortKey(entries[b])
                                        : sortKey(entries[b]) < sortKey(entries[a]);
    });
    std::vector<bool> dropped(entries.size());
    for (std::size_t i = mostKept; i < ofMode.size(); ++i) dropped[ofMode[i]] = true;
    std::vector<HighScoreEntry> kept;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!dropped[i]) kept.push_back(std::move(entries[i]));
    }
    entries = std::move(kept);
}

/// A piece of the file that no entry's mode begins, so that an older reader passes over it.
constexpr std::string_view endedSaveField = "EndedSave:";

std::string_view whyNoEntries(const std::optional<std::string>& text) {
    if (!text) return "readParseHSFile -- no file existed as yet ";
    if (text->size() <= 10) return "readParseHSFile -- file existed but empty";
    return "parseFileContents -- no individual lists with subentries\nparseFileContents returned false";
}

}  // namespace

HighScoreMgr::HighScoreMgr(Folder documents) : documents_(std::move(documents)) {
    readParseHSFile();
}

bool HighScoreMgr::newHighScoreFrenzyGame(int seconds, ShortDate date, std::string_view name,
                                          std::string_view endedSave) {
    return writeFileAddThisEntry({GameMode::Frenzy, seconds, date, std::string(name)}, endedSave);
}

bool HighScoreMgr::newHighScoreFinderGame(int points, ShortDate date, std::string_view name,
                                          std::string_view endedSave) {
    return writeFileAddThisEntry({GameMode::Finder, points, date, std::string(name)}, endedSave);
}

bool HighScoreMgr::newHighScoreChallengeGame(int points, ShortDate date, std::string_view name,
                                             int authorPoints, std::string_view endedSave) {
    return writeFileAddThisEntry({GameMode::Challenge, points, date, std::string(name), authorPoints},
                                 endedSave);
}

std::string HighScoreMgr::lastEndedSave(const Folder& documents) {
    for (const std::string& piece : split(documents.read(writeFileName).text.value_or(""), ',')) {
        if (piece.starts_with(endedSaveField)) return piece.substr(endedSaveField.size());
    }
    return {};
}

std::vector<HighScoreEntry> HighScoreMgr::best(GameMode mode, std::size_t count) const {
    std::vector<HighScoreEntry> found = entries_;
    std::erase_if(found, [&](const HighScoreEntry& entry) { return entry.mode != mode; });
    if (mode != GameMode::Frenzy) std::ranges::reverse(found);
    found.resize(std::min(count, found.size()));
    return found;
}

bool HighScoreMgr::ownsFile(std::string_view name) {
    return name == writeFileName;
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

bool HighScoreMgr::writeFileAddThisEntry(HighScoreEntry entry, std::string_view endedSave) {
    // ":" parts the fields and "," the entries.
    entry.name = utf8::firstCharacters(replaceAll(replaceAll(entry.name, ':', ';'), ',', ';'), maxNameLength);
    // A figure below 0 would be written with its sign among the padding, where the reader refuses it.
    entry.value = std::max(entry.value, 0);
    entry.authorPoints = std::max(entry.authorPoints, 0);
    std::vector<HighScoreEntry> entries = entries_;
    entries.push_back(entry);
    keepTheBest(entries, entry.mode);
    std::vector<std::string> texts;
    texts.reserve(entries.size());
    for (const HighScoreEntry& kept : entries) texts.push_back(entryText(kept));
    // In the same write as the entry, so that the entry is never without it.
    if (!endedSave.empty()) texts.push_back(std::string(endedSaveField).append(endedSave));
    const bool written = documents_.replace(writeFileName, join(texts, ","));
    if (!written) console(fmt::format("ERROR Writing New File: {}  {}", writeFileName, textOf(entry.mode)));
    // What the file holds, so that an entry that was not written is never shown.
    readParseHSFile("After a new score\n");
    return written;
}

}  // namespace glyphspin
