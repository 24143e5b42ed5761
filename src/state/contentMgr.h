#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "state/collections.h"
#include "state/dates.h"
#include "state/gameTypes.h"

namespace glyphspin {

/// The puzzle that a collection serves next.
struct NextPuzzleInfo {
    ShortDate shortdate;
    PuzzleFile file;
    /// Its place in the collection, from 1; 0 when the collection holds no puzzles.
    int puzznumber = 0;
    int qtypuzzles = 0;
    bool playedalready = false;
};

/// Serves every collection's puzzles in turn, remembers which were played, and counts finished board games.
class ContentMgr {
public:
    /// Is told the name of every milestone reached.
    using EventLog = std::function<void(std::string_view)>;

    /// Reads the progress files, and rebuilds those that no longer fit the shipped list of collections.
    ContentMgr(Folder documents, Folder resources, std::string_view version, EventLog logEvent = {});

    /// Gives the same puzzle until `recordPuzzlePlayed` is called. Missing files are skipped.
    NextPuzzleInfo returnNextPuzzleData(GameMode mode, GameSubtype subtype) const;
    void recordPuzzlePlayed(GameMode mode, GameSubtype subtype, ShortDate date);

    /// Where a saved game's puzzle stands now. As for a new game, a file of its name among the documents is
    /// played in place of the shipped one; when neither stands, the file as saved, to be reported unreadable.
    PuzzleFile findAgain(const PuzzleFile& saved) const;

    /// The text of a puzzle file. A failure is told on the console.
    [[nodiscard]] std::optional<std::string> returnXFileContents(const PuzzleFile& file) const;

    int returnMPGamesCompleted() const;
    /// Whether the new count reached its file. With the count the file keeps `endedSave`, the mark of the
    /// saved game that the count ends.
    bool incrementMPGameCompleted(std::string_view endedSave = {});
    /// The mark kept with the count; empty when there is none. Writes nothing.
    std::string lastEndedSave() const;

    /// Whether the file of this name among the documents is one of this store's.
    static bool ownsFile(std::string_view name);

private:
    FileContents read(const PuzzleFile& file) const;
    PuzzleFile locate(const Collection& collection, ShortDate date) const;

    void readUnchecked();
    bool readAndCheck(const JsonValue& shippedList);
    void rebuildAll(const JsonValue& shippedList);

    void write(const CollectionContent& content) const;
    bool writeMPGames(int count, std::string_view endedSave = {}) const;
    void logMilestone(std::size_t count, std::string_view what) const;

    Folder documents_;
    Folder resources_;
    std::string version_;
    EventLog logEvent_;
    std::vector<CollectionContent> contents_;
};

}  // namespace glyphspin
