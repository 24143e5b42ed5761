/*
 * Keeps the saved games in memory as a fixed set of slots and mirrors each slot in a file of its
 * own. The constructor fills the slots from the files; after that, saves and wipes alike go
 * through put, which finds the slot, numbers the game and writes the file. Questions about a saved
 * game go through savedSlot, which hides empty and unknown slots. onDisk_ remembers the text each
 * file last held, and the marks that tie a game's record to its file are made from that text, not
 * from the slot.
 */
#include "state/saveGameMgr.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "state/arrayUtils.h"
#include "state/jsonReader.h"
#include "state/prefMgr.h"

namespace glyphspin {
namespace {

std::vector<SaveSlot> emptySlots() {
    std::vector<SaveSlot> slots;
    for (const GameMode mode : {GameMode::Mp2, GameMode::Mp3, GameMode::Mps2, GameMode::Mps3}) {
        slots.push_back({mode, GameSubtype::None});
    }
    for (const Collection& collection : allCollections) {
        if (collection.subtype != GameSubtype::Mini) slots.push_back({collection.mode, collection.subtype});
    }
    return slots;
}

// Gives end() for a pair that has no slot, which callers must check.
auto findSlot(auto& slots, GameMode mode, GameSubtype subtype) {
    return std::ranges::find_if(
        slots, [&](const SaveSlot& slot) { return slot.mode == mode && slot.subtype == subtype; });
}

// Joins in seat order without a separator: "Ann" and "Bob" give "AnnBob". Saving and
// returnIfSamePlayers both build their text here, so the two can be compared.
std::string seatNames(GameMode mode, auto nameOfSeat) {
    std::string names;
    for (const PlayerId seat : seatsOf(mode)) names += nameOfSeat(seat);
    return names;
}

/// FNV-1a: the same text gives the same mark in every build and on every machine.
std::string markOf(const std::string& fileName, std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325U;
    for (const char byte : text) {
        // char is signed on some machines; without the cast a byte such as 0xC3 would set the
        // upper bits there and change the mark.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3U;
    }
    return fmt::format("{}#{:016x}", fileName, hash);
}

std::string idAndName(PlayerId player, const std::string& name) {
    return std::string(textOf(player)) + name;
}

SaveSlot onePlayerSlot(GameMode mode, GameSubtype subtype, const auto& save) {
    return {mode, subtype, save, idAndName(save.playerarray.pid, save.playerarray.pname)};
}

}  // namespace

SaveGameMgr::SaveGameMgr(Folder documents, std::string_view version)
    : documents_(std::move(documents)), saveVersion_(version), slots_(emptySlots()) {
    for (SaveSlot& slot : slots_) {
        const std::string text = documents_.read(slot.fileName()).text.value_or("");
        onDisk_[slot.fileName()] = text;
        const JsonValue file = JsonValue::parse(text);
        // A file without a version passes here and is then refused by slot.read, which costs only
        // its own slot. A different version empties them all, and put rewrites every file, so the
        // loop can stop.
        if (file["saveversion"].textIfAny().value_or(saveVersion_) != saveVersion_) {
            for (SaveSlot& empty : emptySlots()) put(std::move(empty));
            return;
        }
        // A failed read leaves the slot empty, so this replaces a missing or damaged file with
        // that of an empty slot.
        if (!slot.read(file)) write(slot);
    }
}

bool SaveGameMgr::ownsFile(std::string_view name) const {
    return std::ranges::any_of(slots_, [name](const SaveSlot& slot) { return slot.fileName() == name; });
}

void SaveGameMgr::saveMPGame(GameMode mode, const MPGameSave& save) {
    put({mode, GameSubtype::None, save,
         seatNames(mode, [&](PlayerId seat) { return save.players[seat].pname; })});
}

void SaveGameMgr::saveChallengeGame(GameSubtype subtype, const ChallengeGameSave& save) {
    put(onePlayerSlot(GameMode::Challenge, subtype, save));
}

void SaveGameMgr::saveFinderGame(GameSubtype subtype, const FinderGameSave& save) {
    put(onePlayerSlot(GameMode::Finder, subtype, save));
}

void SaveGameMgr::saveFrenzyGame(GameMode mode, GameSubtype subtype, const FrenzyGameSave& save) {
    put(onePlayerSlot(mode, subtype, save));
}

void SaveGameMgr::wipeOneGameSaveData(GameMode mode, GameSubtype subtype) {
    put({mode, subtype});
}

// Take the mark before the wipe: once the slot is empty the result is an empty string.
std::string SaveGameMgr::recordMark(GameMode mode, GameSubtype subtype) const {
    // The file as the next launch will find it: an older version's, or the last one before a failed write.
    const SaveSlot* slot = savedSlot(mode, subtype);
    return slot ? markOf(slot->fileName(), onDisk(slot->fileName())) : std::string();
}

void SaveGameMgr::letGoOfRecorded(const std::vector<std::string>& marks) {
    for (const SaveSlot& slot : slots_) {
        // The wipe assigns to the slot in place and never resizes slots_, so the loop may go on.
        if (slot.game && contains(marks, markOf(slot.fileName(), onDisk(slot.fileName()))))
            wipeOneGameSaveData(slot.mode, slot.subtype);
    }
}

bool SaveGameMgr::returnIfSavedGame(GameMode mode, GameSubtype subtype) const {
    return savedSlot(mode, subtype) != nullptr;
}

bool SaveGameMgr::returnIfSamePlayers(GameMode mode, GameSubtype subtype, const PrefMgr& preferences) const {
    const SaveSlot* slot = savedSlot(mode, subtype);
    if (!slot) return false;
    const auto currentName = [&](PlayerId player) { return preferences.getPref(pref::playerName(player)); };
    // Names are compared as they are now, so renaming a player makes this false for a game saved
    // under the old name.
    if (isBoardGame(mode)) return slot->allnamestogether == seatNames(mode, currentName);
    const PlayerId player = preferences.getPref(pref::defaultSolPlayer);
    return slot->allnamestogether == idAndName(player, currentName(player));
}

std::vector<std::string> SaveGameMgr::returnSavedGameDescription(GameMode mode, GameSubtype subtype) const {
    const SaveSlot* slot = savedSlot(mode, subtype);
    return slot ? describeSavedGame(slot->game.value(), mode) : std::vector<std::string>{};
}

template <class Save>
std::optional<Save> SaveGameMgr::savedData(GameMode mode, GameSubtype subtype) const {
    const SaveSlot* slot = savedSlot(mode, subtype);
    // get_if gives null when the slot holds another kind of save, so a mismatched mode yields
    // nothing instead of throwing.
    const Save* save = slot ? std::get_if<Save>(&slot->game.value()) : nullptr;
    return save ? std::optional(*save) : std::nullopt;
}

std::optional<MPGameSave> SaveGameMgr::returnSavedMPData(GameMode mode) const {
    return savedData<MPGameSave>(mode, GameSubtype::None);
}

std::optional<ChallengeGameSave> SaveGameMgr::returnSavedChallengeData(GameSubtype subtype) const {
    return savedData<ChallengeGameSave>(GameMode::Challenge, subtype);
}

std::optional<FinderGameSave> SaveGameMgr::returnSavedFinderData(GameSubtype subtype) const {
    return savedData<FinderGameSave>(GameMode::Finder, subtype);
}

std::optional<FrenzyGameSave> SaveGameMgr::returnSavedFrenzyData(GameMode mode, GameSubtype subtype) const {
    return savedData<FrenzyGameSave>(mode, subtype);
}

const SaveSlot* SaveGameMgr::savedSlot(GameMode mode, GameSubtype subtype) const {
    const auto slot = findSlot(slots_, mode, subtype);
    return slot != slots_.end() && slot->game ? &*slot : nullptr;
}

void SaveGameMgr::put(SaveSlot slot) {
    const auto place = findSlot(slots_, slot.mode, slot.subtype);
    if (place == slots_.end()) return;
    // The game let go makes way for another, whose record must not be taken for this one's.
    const bool lettingGo = place->game && !slot.game;
    // Wiping game 4 leaves the empty slot at 5, and the next game keeps 5 through all its saves.
    // After 999,999,999 comes 0.
    slot.gameNumber = lettingGo ? (place->gameNumber + 1) % saved::mostGameNumber : place->gameNumber;
    *place = std::move(slot);
    write(*place);
}

std::string_view SaveGameMgr::onDisk(const std::string& name) const {
    const auto found = onDisk_.find(name);
    return found == onDisk_.end() ? std::string_view() : found->second;
}

void SaveGameMgr::write(const SaveSlot& slot) {
    std::string text = slot.fileText(saveVersion_);
    lastWriteSucceeded_ = documents_.replace(slot.fileName(), text);
    // After a failed write the entry stays as it was, so marks go on describing the earlier text.
    if (lastWriteSucceeded_) onDisk_[slot.fileName()] = std::move(text);
}

}  // namespace glyphspin
