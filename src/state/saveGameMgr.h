#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "state/saveSlot.h"

namespace glyphspin {

class PrefMgr;

/// Keeps one game in progress for each board-game mode and each collection. The mini collection has no
/// slot: saving or wiping it does nothing. Every save and wipe rewrites its slot's file at once.
class SaveGameMgr {
public:
    /// A missing or damaged file empties its own slot; a file of another version empties them all.
    SaveGameMgr(Folder documents, std::string_view version);

    void saveMPGame(GameMode mode, const MPGameSave& save);
    void saveChallengeGame(GameSubtype subtype, const ChallengeGameSave& save);
    void saveFinderGame(GameSubtype subtype, const FinderGameSave& save);
    /// For both Frenzy modes.
    void saveFrenzyGame(GameMode mode, GameSubtype subtype, const FrenzyGameSave& save);

    void wipeOneGameSaveData(GameMode mode, GameSubtype subtype);

    /// What a game's record keeps of the saved game that it ends: the slot's file, told by its name and a
    /// fingerprint of its text. Empty when there is no saved game.
    std::string recordMark(GameMode mode, GameSubtype subtype) const;
    /// Wipes each saved game whose file is as one of the `marks` took it, as a stop between a record and the
    /// wipe that follows it leaves the game: it was recorded, and finishing it again would record it twice.
    void letGoOfRecorded(const std::vector<std::string>& marks);

    bool returnIfSavedGame(GameMode mode, GameSubtype subtype) const;
    /// Whether there is a saved game, and it belongs to whoever the preferences say is about to play.
    bool returnIfSamePlayers(GameMode mode, GameSubtype subtype, const PrefMgr& preferences) const;
    /// The lines of the resume prompt; none for an empty slot.
    std::vector<std::string> returnSavedGameDescription(GameMode mode, GameSubtype subtype) const;

    /// Copies, so a screen may save again while it is restoring.
    std::optional<MPGameSave> returnSavedMPData(GameMode mode) const;
    std::optional<ChallengeGameSave> returnSavedChallengeData(GameSubtype subtype) const;
    std::optional<FinderGameSave> returnSavedFinderData(GameSubtype subtype) const;
    std::optional<FrenzyGameSave> returnSavedFrenzyData(GameMode mode, GameSubtype subtype) const;

    /// Whether the last save or wipe reached its file; true until one has been tried.
    bool lastWriteSucceeded() const { return lastWriteSucceeded_; }

    /// Whether the file of this name among the documents is one of the slots'.
    bool ownsFile(std::string_view name) const;

private:
    /// Null when the slot is empty, or there is none.
    const SaveSlot* savedSlot(GameMode mode, GameSubtype subtype) const;
    template <class Save>
    std::optional<Save> savedData(GameMode mode, GameSubtype subtype) const;

    void put(SaveSlot slot);
    void write(const SaveSlot& slot);
    /// Empty when the file was neither read nor written whole.
    std::string_view onDisk(const std::string& name) const;

    Folder documents_;
    std::string saveVersion_;
    std::vector<SaveSlot> slots_;
    /// Each slot's file as it was read or last written, by name.
    std::map<std::string, std::string, std::less<>> onDisk_;
    bool lastWriteSucceeded_ = true;
};

}  // namespace glyphspin
