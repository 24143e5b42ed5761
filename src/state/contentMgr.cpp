/*
 * Keeps a record of played puzzles for each collection and picks the next one to serve.
 * Construction compares the progress files with the shipped list, then keeps them, renews single
 * ones or starts everything over; the later calls search the result in contents_. Picking a puzzle
 * changes nothing: only recordPuzzlePlayed moves a collection on, and it writes that collection's
 * file at once. Puzzle files are looked for among the documents first, then among the shipped
 * resources. The multiplayer count lives apart from contents_, in a file that is read anew
 * whenever it is needed.
 */
#include "state/contentMgr.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/console.h"
#include "state/arrayUtils.h"
#include "state/consoleFramed.h"
#include "state/jsonReader.h"

namespace glyphspin {
namespace {

constexpr std::string_view shippedListFile = "puzzles/allpuzzles.txt";
constexpr std::string_view listCopyFile = "gly_allpuzzles.txt";
constexpr std::string_view counterFile = "gly_mp_content.txt";

/// When more collections than this are missing or have new dates, everything starts over.
constexpr int mostSingleRebuilds = 5;
constexpr int highestGameCount = 1'000'000'000;

auto findContent(auto& contents, GameMode mode, GameSubtype subtype) {
    return std::ranges::find_if(contents, [&](const CollectionContent& content) {
        return content.collection.mode == mode && content.collection.subtype == subtype;
    });
}

}  // namespace

ContentMgr::ContentMgr(Folder documents, Folder resources, std::string_view version, EventLog logEvent)
    : documents_(std::move(documents)),
      resources_(std::move(resources)),
      version_(version),
      logEvent_(std::move(logEvent)) {
    const std::string listText = resources_.read(shippedListFile).text.value_or("");
    const JsonValue list = JsonValue::parse(listText);
    if (!list.isObject()) {
        console(fmt::format("PROBLEM could not read {}", shippedListFile));
        readUnchecked();
    } else if (!readAndCheck(list)) {
        documents_.replace(listCopyFile, listText);
        rebuildAll(list);
    }
}

NextPuzzleInfo ContentMgr::returnNextPuzzleData(GameMode mode, GameSubtype subtype) const {
    NextPuzzleInfo next;
    const auto content = findContent(contents_, mode, subtype);
    if (content == contents_.end()) return next;

    const std::vector<ShortDate> days = content->range.days();
    const auto lastPlayed = std::find(days.begin(), days.end(), content->lastplayed);
    // A collection not yet played, or one whose last day isn't in the range, starts at 0. After
    // the last of 10 days start is 10, which the remainder below turns into 0, so the round begins
    // again. With no days at all the loop doesn't run and puzznumber stays 0.
    const std::size_t start = lastPlayed == days.end() ? 0 : lastPlayed - days.begin() + 1;
    // Goes on while the file is Bad, for one round at most. If no file can be read, the last day
    // tried is returned with Directory::Bad.
    for (std::size_t tried = 0; tried < days.size() && next.file.indirectory == Directory::Bad; ++tried) {
        const std::size_t index = (start + tried) % days.size();
        next = {.shortdate = days[index],
                .file = locate(content->collection, days[index]),
                .puzznumber = static_cast<int>(index) + 1,
                .qtypuzzles = static_cast<int>(days.size()),
                .playedalready = contains(content->datesplayedarray, days[index])};
    }
    return next;
}

void ContentMgr::recordPuzzlePlayed(GameMode mode, GameSubtype subtype, ShortDate date) {
    const auto content = findContent(contents_, mode, subtype);
    if (content == contents_.end() || !contains(content->range.days(), date)) return;
    content->lastplayed = date;
    // A replay moves lastplayed but isn't added again, so the array's size counts different days
    // and a replay can't log a milestone twice.
    if (!contains(content->datesplayedarray, date)) {
        content->datesplayedarray.push_back(date);
        logMilestone(content->datesplayedarray.size(), concatenatedGameName(mode, subtype));
    }
    write(*content);
}

std::optional<std::string> ContentMgr::returnXFileContents(const PuzzleFile& file) const {
    FileContents contents = read(file);
    if (!contents.text) {
        consoleFramed(fmt::format("File Open Failed {}  File:{}   Directory:{}", contents.error,
                                  file.filename, textOf(file.indirectory)),
                      40);
    }
    return std::move(contents.text);
}

int ContentMgr::returnMPGamesCompleted() const {
    const JsonValue counter = JsonValue::read(documents_, counterFile);
    const int count = counter["numgames"].integer(0, highestGameCount);
    if (counter.valid()) return count;
    // A counter that isn't valid is written afresh as 0, without an endedsave mark, so this const
    // method can change the documents.
    writeMPGames(0);
    return 0;
}

bool ContentMgr::incrementMPGameCompleted(std::string_view endedSave) {
    const int count = std::min(returnMPGamesCompleted() + 1, highestGameCount);
    // Count and mark go out in one file, so whoever finds the mark there knows that its game is
    // already counted. Without a new mark the old one is dropped.
    const bool written = writeMPGames(count, endedSave);
    logMilestone(count, "multiplayer");
    return written;
}

std::string ContentMgr::lastEndedSave() const {
    return JsonValue::read(documents_, counterFile)["endedsave"].textIfAny().value_or("");
}

bool ContentMgr::ownsFile(std::string_view name) {
    return name == listCopyFile || name == counterFile ||
           std::ranges::any_of(allCollections,
                               [name](const Collection& each) { return progressFileName(each) == name; });
}

PuzzleFile ContentMgr::findAgain(const PuzzleFile& saved) const {
    std::string_view name = saved.filename;
    // A save may hold the shipped name, with its folder, or the bare name used among the
    // documents. Both are brought to the bare one before either place is searched.
    if (name.starts_with(puzzleFolder)) name.remove_prefix(puzzleFolder.size());
    const std::string shippedName = fmt::format("{}{}", puzzleFolder, name);
    // Unlike `locate`, a file among the documents that cannot be read is not passed over: the game that was
    // played on it waits until it can be read again.
    if (documents_.exists(name)) return {std::string(name), Directory::Documents};
    if (resources_.exists(shippedName)) return {shippedName, Directory::Resource};
    return saved;
}

FileContents ContentMgr::read(const PuzzleFile& file) const {
    // Has to come first, since the choice below takes whatever isn't Documents for a resource.
    if (file.indirectory == Directory::Bad) return {std::nullopt, "No such folder"};
    return (file.indirectory == Directory::Documents ? documents_ : resources_).read(file.filename);
}

PuzzleFile ContentMgr::locate(const Collection& collection, ShortDate date) const {
    const std::string name = fmt::format("{}{}.xml", collection.fileprefix, textOf(date));
    const std::string shippedName = fmt::format("{}{}", puzzleFolder, name);
    for (const PuzzleFile& file :
         {PuzzleFile{name, Directory::Documents}, PuzzleFile{shippedName, Directory::Resource}}) {
        // Reads the file instead of asking whether it exists, so an unreadable one among the
        // documents gives way to the shipped one.
        if (read(file).text) return file;
    }
    console("returnNextPuzzleData - PROBLEM NOT FOUND = " + textOf(date));
    return {shippedName, Directory::Bad};
}

/// With no list to check them against, the progress files are taken as they are and none is written.
void ContentMgr::readUnchecked() {
    for (const Collection& collection : allCollections) {
        const JsonValue file = JsonValue::read(documents_, progressFileName(collection));
        // A collection without usable progress gets no entry, and returnNextPuzzleData then gives
        // its empty answer.
        if (auto content = readProgress(file, collection)) contents_.push_back(std::move(*content));
    }
}

/// False when everything has to be rebuilt.
bool ContentMgr::readAndCheck(const JsonValue& shippedList) {
    int outdated = 0;
    for (const Collection& collection : allCollections) {
        const std::string fileName = progressFileName(collection);
        const JsonValue file = JsonValue::read(documents_, fileName);
        // A file without a managerVersion passes as current; a different version has everything
        // rebuilt.
        if (file["managerVersion"].textIfAny().value_or(version_) != version_) return false;

        const DateRange range = listedRange(shippedList, collection);
        auto content = readProgress(file, collection);
        if (content && content->range == range) {
            contents_.push_back(std::move(*content));
            continue;
        }

        if (content) console("NEED TO BUILD NEW CONTENT FILE FOR " + fileName);
        // Damage says nothing about the other collections, so it never leads to a full rebuild.
        const bool damaged = !content && documents_.exists(fileName);
        // A damaged file short-circuits the test and isn't counted. Of the others, five are
        // renewed singly; the sixth, or a listed range that lacks either end, gives up.
        if (!damaged && (++outdated > mostSingleRebuilds || !range.first || !range.last)) return false;
        write(contents_.emplace_back(CollectionContent::unplayed(collection, range)));
    }
    return true;
}

void ContentMgr::rebuildAll(const JsonValue& shippedList) {
    // readAndCheck may have given up halfway, leaving entries that would otherwise stand twice.
    contents_.clear();
    for (const Collection& collection : allCollections) {
        write(contents_.emplace_back(
            CollectionContent::unplayed(collection, listedRange(shippedList, collection))));
    }
    writeMPGames(0);
}

void ContentMgr::write(const CollectionContent& content) const {
    documents_.replace(progressFileName(content.collection), progressFileText(content, version_));
}

bool ContentMgr::writeMPGames(int count, std::string_view endedSave) const {
    nlohmann::json file{{"numgames", count}};
    if (!endedSave.empty()) file["endedsave"] = endedSave;
    return documents_.replace(counterFile, jsonText(file));
}

void ContentMgr::logMilestone(std::size_t count, std::string_view what) const {
    // Gives names such as Completed20multiplayer. An empty std::function would throw if called,
    // hence the first test.
    if (logEvent_ && (count == 20 || count == 40)) logEvent_(fmt::format("Completed{}{}", count, what));
}

}  // namespace glyphspin
