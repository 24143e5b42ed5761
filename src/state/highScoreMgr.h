#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "state/dates.h"
#include "state/gameTypes.h"

namespace glyphspin {

/// One finished game of Frenzy, Finder or Challenge.
struct HighScoreEntry {
    GameMode mode = GameMode::Finder;
    /// Seconds in Frenzy, else points.
    int value = 0;
    ShortDate date;
    std::string name;
    /// Challenge only.
    int authorPoints = 0;

    friend bool operator==(const HighScoreEntry&, const HighScoreEntry&) = default;
};

/// The local list of finished one-player games. Make one when the list is needed; it reads the file then.
class HighScoreMgr {
public:
    explicit HighScoreMgr(Folder documents);

    /// Each writes the file at once, and says whether the entry reached it. One that did not is told on the
    /// console and is left out of `best`. With the entry the file keeps `endedSave`, the mark of the saved
    /// game that the entry ends, until the next entry.
    bool newHighScoreFrenzyGame(int seconds, ShortDate date, std::string_view name,
                                std::string_view endedSave = {});
    bool newHighScoreFinderGame(int points, ShortDate date, std::string_view name,
                                std::string_view endedSave = {});
    bool newHighScoreChallengeGame(int points, ShortDate date, std::string_view name, int authorPoints,
                                   std::string_view endedSave = {});

    /// The mark kept with the last entry; empty when there is none. Reads the file quietly.
    static std::string lastEndedSave(const Folder& documents);

    /// At most `count` entries of one mode, the best first.
    std::vector<HighScoreEntry> best(GameMode mode, std::size_t count) const;

    void wipeAllHighScores();

    /// Whether the file of this name among the documents is this store's.
    static bool ownsFile(std::string_view name);

private:
    /// `occasion` heads what the console is told when the file gives no entry.
    void readParseHSFile(std::string_view occasion = {});
    bool writeFileAddThisEntry(HighScoreEntry entry, std::string_view endedSave);

    Folder documents_;
    /// In the file's order: mode by mode, the lowest value first.
    std::vector<HighScoreEntry> entries_;
};

}  // namespace glyphspin
