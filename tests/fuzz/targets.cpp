// libFuzzer targets for everything that reads a file. GLYPHSPIN_FUZZ_TARGET names the one to run.

#include <cstdlib>
#include <fstream>
#include <map>

#include "board/xml.h"
#include "board/xml_challenge.h"
#include "finder/xml_finder.h"
#include "frenzy/xml_frenzy.h"
#include "frenzy/xml_wsf.h"
#include "platform/random.h"
#include "state/achievements.h"
#include "state/contentMgr.h"
#include "state/highScoreMgr.h"
#include "state/jsonReader.h"
#include "state/prefMgr.h"
#include "state/saveGameMgr.h"

namespace glyphspin::fuzz {
namespace {

// An unset variable comes back as empty text, since a std::string must not be built from a null
// pointer.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The documents folder, with the input under the name.
Folder documentsWith(std::string_view input, const std::string& name) {
    // The stream is a temporary that closes at the end of its statement, so the input is wholly on
    // the disk before a store opens the folder. Binary mode keeps each byte as the fuzzer chose
    // it.
    Folder documents(environment("GLYPHSPIN_FUZZ_DOCUMENTS"));
    std::ofstream(documents.pathOf(name), std::ios::binary) << input;
    return documents;
}

/// A store has to read back whatever it has accepted and written.
void require(bool condition) {
    // Unlike assert, this also stops a build with NDEBUG, and libFuzzer keeps the input on which
    // the process aborts.
    if (!condition) std::abort();
}

// Input that the parser refuses ends here. The seed is fixed, so an input that fails once fails
// again when it is replayed alone.
void askForHints(const std::optional<FrenzyPuzzle>& puzzle) {
    if (!puzzle) return;
    Random random(1);
    for (const int length : frenzyLengths) {
        // The hint's squares are looked up in the puzzle's own letters, which puts to use a hint
        // drawn from odd input.
        if (const auto hint = returnHintInfo(length, *puzzle, {}, random))
            puzzle->letters.wordOn(hint->squares);
    }
    puzzle->magicWordsString();
}

void cards(std::string_view input) {
    Random random(1);
    // The generator starts afresh for each input, so the cards dealt do not depend on the inputs
    // before it.
    if (const auto board = parseGLYBoardXML(input, dealRandomCards(random))) board->letters.cards(faceGrid);
}

void challenge(std::string_view input) {
    std::ignore = parseChallengeXML(input);
}

void finder(std::string_view input) {
    std::ignore = parseFinderXML(input);
}

void frenzy(std::string_view input) {
    askForHints(parseFrenzyXML(input));
}

void wsf(std::string_view input) {
    askForHints(parseSkelbyFrenzyXML(input));
}

void preferences(std::string_view input) {
    // The name ends in the version that both managers are given below.
    const Folder documents = documentsWith(input, "gly_pref_version1A.txt");
    PrefMgr prefs(documents, "version1A");
    prefs.incrementTimesOpened();
    // Built on the same folder after the change, so it knows only what the first manager has left
    // on the disk.
    const PrefMgr again(documents, "version1A");
    for (const PlayerId player : allPlayers)
        require(again.getPref(pref::playerName(player)) == prefs.getPref(pref::playerName(player)));
    require(again.getPref(pref::defaultSolPlayer) == prefs.getPref(pref::defaultSolPlayer));
    require(again.getPref(pref::firstPlayDate) == prefs.getPref(pref::firstPlayDate));
}

/// A slot takes only a file that names its mode, so the input chooses the slot.
void saves(std::string_view input) {
    const JsonValue file = JsonValue::parse(input);
    // A missing or unknown mode falls back to Mp2, so every input has a slot to be tried in.
    const GameMode mode = fromText<GameMode>(file["gameid"].textIfAny().value_or("")).value_or(GameMode::Mp2);
    SaveSlot slot{mode, isBoardGame(mode) ? GameSubtype::None : GameSubtype::Essential};
    const SaveGameMgr store(documentsWith(input, slot.fileName()), "version1A");
    store.returnSavedGameDescription(slot.mode, slot.subtype);

    // A refusal is a fair answer. Only a file that was accepted must survive being written out and
    // read again.
    if (!slot.read(file)) return;
    SaveSlot again{slot.mode, slot.subtype};
    // The read has to come first: it fills the game that the right side compares.
    require(again.read(JsonValue::parse(slot.fileText("version1A"))) && again.game == slot.game);
}

void progress(std::string_view input) {
    const Folder resources(environment("GLYPHSPIN_FUZZ_RESOURCES"));
    // Without the other collections' files everything would be rebuilt, and the input never read.
    static const ContentMgr firstLaunch(documentsWith("", "gly_mp_content.txt"), resources, "version1");

    constexpr Collection collection{GameMode::Finder, GameSubtype::Essential, "glyfinder"};
    // The same bytes serve as the collection's progress file and, in the next line, as the content
    // file. Both must lie in the folder before the manager is built.
    documentsWith(input, progressFileName(collection));
    ContentMgr content(documentsWith(input, "gly_mp_content.txt"), resources, "version1");
    const NextPuzzleInfo next = content.returnNextPuzzleData(collection.mode, collection.subtype);
    content.recordPuzzlePlayed(collection.mode, collection.subtype, next.shortdate);
    content.incrementMPGameCompleted();
}

void highScores(std::string_view input) {
    HighScoreMgr scores(documentsWith(input, "HS_Glyphspin_A.txt"));
    // Counted before the Frenzy score is added, because that score must leave the Finder table
    // alone, whatever the input put there.
    const std::size_t finderScores = scores.best(GameMode::Finder, 1000).size();
    scores.newHighScoreFrenzyGame(90, {2025, 3, 14}, "Ann");
    require(scores.best(GameMode::Finder, 1000).size() == finderScores);
    require(!scores.best(GameMode::Frenzy, 1).empty());
}

/// The input is tried as the record, and as the queue of reports.
void achievements(std::string_view input) {
    ReportQueue queue = ReportQueue::read(JsonValue::parse(input));
    const auto read = AchievementRecord::read(JsonValue::parse(input));
    // When the input is no record, an empty one takes its place, so the steps below run either
    // way.
    AchievementRecord record = read.value_or(AchievementRecord());
    queue.merge(record.compareGCAchievementsToLocal(queue.reports()));
    queue.merge(record.finderGameComplete(20000, 0));
    queue.merge(record.frenzyGameComplete(60, 0, 3));
    queue.merge(record.challengeGameComplete(6, true));
    // By now the record and the queue mix what was read with what the finished games added, and
    // both must still be readable.
    require(AchievementRecord::read(JsonValue::parse(record.json())).has_value());
    require(ReportQueue::read(JsonValue::parse(queue.json())).reports() == queue.reports());
}

}  // namespace
}  // namespace glyphspin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace glyphspin::fuzz;
    // The name is looked up once, on the first input, and only the function pointer outlives the
    // map. An unset or misspelt name makes at() throw, which ends the run at once.
    static const auto target =
        std::map<std::string, void (*)(std::string_view)>{
            {"cards", cards},
            {"challenge", challenge},
            {"finder", finder},
            {"frenzy", frenzy},
            {"wsf", wsf},
            {"preferences", preferences},
            {"saves", saves},
            {"progress", progress},
            {"highscores", highScores},
            {"achievements", achievements},
        }
            .at(environment("GLYPHSPIN_FUZZ_TARGET"));
    target({data, size});
    return 0;
}
