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
#include "state/contentMgr.h"
#include "state/highScoreMgr.h"
#include "state/prefMgr.h"
#include "state/saveGameMgr.h"

namespace glyphspin::fuzz {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The documents folder, with the input under each of the names.
Folder documentsWith(std::string_view input, std::initializer_list<const char*> names) {
    Folder documents(environment("GLYPHSPIN_FUZZ_DOCUMENTS"));
    for (const char* name : names) std::ofstream(documents.pathOf(name), std::ios::binary) << input;
    return documents;
}

void askForHints(const std::optional<FrenzyPuzzle>& puzzle) {
    if (!puzzle) return;
    Random random(1);
    for (const int length : frenzyLengths) {
        if (const auto hint = returnHintInfo(length, *puzzle, {}, random))
            puzzle->letters.wordOn(hint->squares);
    }
    puzzle->magicWordsString();
}

void cards(std::string_view input) {
    Random random(1);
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
    PrefMgr prefs(documentsWith(input, {"gly_pref_version1A.txt"}), "version1A");
    prefs.incrementTimesOpened();
    prefs.getPref(pref::defaultSolPlayer);
    prefs.getPref(pref::firstPlayDate);
}

void saves(std::string_view input) {
    const SaveGameMgr store(
        documentsWith(input, {"gly_mp2Save.txt", "gly_mps3Save.txt", "gly_challenge_essentialSave.txt",
                              "gly_finder_essentialSave.txt", "gly_frenzy_essentialSave.txt",
                              "gly_wsf_essentialSave.txt"}),
        "version1A");
    for (const GameMode mode : {GameMode::Mp2, GameMode::Mps3})
        store.returnSavedGameDescription(mode, GameSubtype::None);
    for (const Collection& collection : allCollections)
        store.returnSavedGameDescription(collection.mode, collection.subtype);
}

void progress(std::string_view input) {
    ContentMgr content(documentsWith(input, {"gly_finder_essential_content.txt", "gly_mp_content.txt",
                                             "gly_allpuzzles.txt"}),
                       Folder(environment("GLYPHSPIN_FUZZ_RESOURCES")), "version1");
    const NextPuzzleInfo next = content.returnNextPuzzleData(GameMode::Finder, GameSubtype::Essential);
    content.recordPuzzlePlayed(GameMode::Finder, GameSubtype::Essential, next.shortdate);
    content.incrementMPGameCompleted();
}

void highScores(std::string_view input) {
    HighScoreMgr scores(documentsWith(input, {"HS_Glyphspin_A.txt"}));
    scores.newHighScoreFrenzyGame(90, {2025, 3, 14}, "Ann");
    for (const GameMode mode : {GameMode::Finder, GameMode::Frenzy, GameMode::Challenge})
        scores.best(mode, 5);
}

}  // namespace
}  // namespace glyphspin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace glyphspin::fuzz;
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
        }
            .at(environment("GLYPHSPIN_FUZZ_TARGET"));
    target({data, size});
    return 0;
}
