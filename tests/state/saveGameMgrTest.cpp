/*
 * Saves games through one SaveGameMgr and checks what a newly built one accepts from the same
 * folder. The fixture fills five slots; tests then change the stored JSON or the folder and ask
 * which slots the next launch has lost. A launch also writes: it replaces the file of a game it
 * rejects with an empty slot, so tests that go on must put the old text back or save again.
 */
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "platform/utf8.h"
#include "sampleSaves.h"
#include "state/arrayUtils.h"
#include "state/prefMgr.h"
#include "state/saveGameMgr.h"

namespace glyphspin::test {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::ElementsAreArray;
using enum GameMode;

constexpr auto essential = GameSubtype::Essential;

// `store` keeps its games in memory, so edits made to the files show up in a new launch and not in
// `store`.
class SavedGames : public StoreTest {
protected:
    SavedGames() { saveOneOfEach(store); }

    // The version must stay the same from launch to launch, since a file with another version
    // empties every slot.
    SaveGameMgr launch() const { return {documents, "version1A"}; }

    // Board games have no collections, so their slot is named by the mode alone.
    static GameSubtype subtypeOf(GameMode mode) { return isBoardGame(mode) ? GameSubtype::None : essential; }
    static std::string fileOf(GameMode mode) { return SaveSlot{mode, subtypeOf(mode)}.fileName(); }
    // A missing file gives the text "<missing>", on which the parser throws, so the test fails
    // instead of going on with an empty value.
    Json stored(GameMode mode) const { return Json::parse(textOfFile(fileOf(mode))); }

    // The pointer is a JSON pointer: "/cardarray/0" replaces the first card, and "/cardarray/-"
    // appends a new one at the end.
    void edit(GameMode mode, const std::string& pointer, const Json& value) const {
        Json file = stored(mode);
        file[Json::json_pointer(pointer)] = value;
        documents.replace(fileOf(mode), file.dump());
    }

    /// The modes whose game is gone after a launch.
    std::vector<GameMode> lost() const {
        // The order here is the order of the result, and expectations with ElementsAre must follow
        // it.
        std::vector modes{Mps3, Challenge, Finder, Frenzy, Wsf};
        const SaveGameMgr next = launch();
        std::erase_if(modes, [&](GameMode mode) { return next.returnIfSavedGame(mode, subtypeOf(mode)); });
        return modes;
    }

    // The original text is put back at the end because the launch inside lost() overwrites the
    // rejected file; without that, the next case would start with two slots gone.
    void expectOnlyThisSlotIsEmptied(GameMode mode, const std::string& pointer, const Json& value) const {
        const std::string whole = textOfFile(fileOf(mode));
        edit(mode, pointer, value);
        EXPECT_THAT(lost(), ElementsAre(mode)) << textOf(mode) << " " << pointer << " = " << value;
        documents.replace(fileOf(mode), whole);
    }

    // launch() needs just the base class's folder, which exists by now. The constructor's body
    // then fills the slots.
    SaveGameMgr store = launch();
};

TEST_F(SavedGames, EveryKindOfGameComesBackAfterARestart) {
    const SaveGameMgr next = launch();
    EXPECT_EQ(next.returnSavedMPData(Mps3), boardGameSave);
    EXPECT_EQ(next.returnSavedChallengeData(essential), challengeSave);
    EXPECT_EQ(next.returnSavedFinderData(essential), finderSave);
    EXPECT_EQ(next.returnSavedFrenzyData(Frenzy, essential), frenzySave);
    EXPECT_EQ(next.returnSavedFrenzyData(Wsf, essential), frenzySave);
    // Another collection of the same mode is a slot of its own, and it stays empty.
    EXPECT_FALSE(next.returnSavedFinderData(GameSubtype::Movies1));
}

TEST_F(SavedGames, TheFilesKeepTheirFormat) {
    // The words are written twice, once in the order of play and once sorted by length into w3 to
    // w6. For a solo game the joined names start with the seat: "p1Ann".
    EXPECT_EQ(Json::parse(textOfFile("gly_wsf_essentialSave.txt")), R"({
        "saved": true, "gameid": "wsf", "gamenumber": 0, "saveversion": "version1A", "currplayer": "p1",
        "allnamestogether": "p1Ann",
        "puzzlefile": "puzzles/glyfrenzy130101.xml", "whichdirectory": "resource",
        "playerarray": {"pid": "p1", "pname": "Ann", "wordsarray": ["TOP", "POT"],
            "posarray": [["r1_c1", "r1_c2", "r1_c3"], ["r1_c3", "r1_c2", "r1_c1"]],
            "w3": ["TOP", "POT"], "w4": [], "w5": [], "w6": [],
            "hints": 2, "gridpct": 8, "doublewords": 1, "clocksecs": 3725}})"_json);

    MPGameSave twoPlayers = boardGameSave;
    // The sample has P3 to move, a seat a two-player game lacks. Zoë's data is still in the
    // struct, but nothing of it reaches the file.
    twoPlayers.currplayer = PlayerId::P2;
    store.saveMPGame(Mp2, twoPlayers);
    EXPECT_EQ(Json::parse(textOfFile("gly_mp2Save.txt")), R"({
        "saved": true, "gameid": "mp2", "gamenumber": 0, "saveversion": "version1A", "currplayer": "p2",
        "allnamestogether": "AnnBob",
        "cardarray": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 32],
        "p1array": {"pid": "p1", "pname": "Ann", "wordsarray": ["CAT"], "pointsarray": [0],
            "posarray": [["r16_c1", "r16_c2", "r16_c3"]], "numletters": 3, "numturns": 1, "clocksecs": 65},
        "p2array": {"pid": "p2", "pname": "Bob", "wordsarray": [], "pointsarray": [],
            "posarray": [], "numletters": 0, "numturns": 0, "clocksecs": 0},
        "p1ownerarray": [["r16_c1", "r16_c2", "r16_c3"]], "p2ownerarray": []})"_json);

    store.wipeOneGameSaveData(Finder, essential);
    // Wiping keeps the file and cuts it down to four fields, so a launch can tell an emptied slot
    // from a missing file.
    EXPECT_EQ(stored(Finder),
              R"({"saved": false, "gameid": "none", "gamenumber": 1, "saveversion": "version1A"})"_json);
}

TEST_F(SavedGames, AGameWhoseEndWasRecordedIsLetGoAtLaunchAndNoOtherIs) {
    const std::string recorded = store.recordMark(Frenzy, essential);
    ASSERT_THAT(recorded, testing::StartsWith("gly_frenzy_essentialSave.txt#"));
    EXPECT_EQ(store.recordMark(Finder, GameSubtype::Movies1), "") << "no saved game";

    // As the previous version wrote it: the same game is told by its mark all the same.
    Json old = stored(Challenge);
    // The edit goes to the file, so the mark is taken by a new launch; `store` still holds the
    // game with its number.
    old.erase("gamenumber");
    documents.replace(fileOf(Challenge), old.dump());
    const std::string oldRecorded = launch().recordMark(Challenge, essential);

    SaveGameMgr next = launch();
    // The empty mark is what recordMark returns for a slot without a game, and it must match
    // nothing.
    next.letGoOfRecorded({recorded, oldRecorded, ""});
    EXPECT_FALSE(next.returnIfSavedGame(Frenzy, essential));
    EXPECT_FALSE(next.returnIfSavedGame(Challenge, essential));
    // Letting go is itself written to the folder: lost() launches again and still finds the two
    // slots empty.
    EXPECT_THAT(lost(), ElementsAre(Challenge, Frenzy)) << "the others are kept";

    // The same moves again are another game, and one played on after its mark was taken is not yet recorded.
    next.saveFrenzyGame(Frenzy, essential, frenzySave);
    // This game is saved without words at first, so that the mark taken next belongs to an earlier
    // state than the one finally stored.
    next.saveFrenzyGame(Wsf, essential, {frenzySave.puzzle, {PlayerId::P1, "Ann", {}, 1}});
    const std::string wsfBefore = next.recordMark(Wsf, essential);
    next.saveFrenzyGame(Wsf, essential, frenzySave);
    // Neither mark fits what is stored now: Frenzy was saved anew after its mark, and Wsf has
    // moved on. Challenge is missing because it was let go above.
    launch().letGoOfRecorded({recorded, wsfBefore});
    EXPECT_THAT(lost(), ElementsAre(Challenge));
}

TEST_F(SavedGames, TheMiniCollectionIsNeverSaved) {
    store.saveFinderGame(GameSubtype::Mini, finderSave);
    EXPECT_FALSE(store.returnIfSavedGame(Finder, GameSubtype::Mini));
    // Wiping normally writes an empty slot, so it too has to skip this collection or the file
    // would appear.
    store.wipeOneGameSaveData(Finder, GameSubtype::Mini);
    EXPECT_FALSE(documents.exists("gly_finder_miniSave.txt"));
}

TEST_F(SavedGames, AGameIsOfferedOnlyToItsOwnPlayers) {
    PrefMgr prefs(documents, "test");
    prefs.setPref(pref::playerName(PlayerId::P1), "Ann");
    prefs.setPref(pref::playerName(PlayerId::P2), "Bob");
    // A solo game needs the default solo player to have the saved seat and name. Ann at P1 fits
    // the Challenge save, while Finder belongs to Bob at P2. The board game needs all three names,
    // and P3 isn't yet called Zoë.
    EXPECT_TRUE(store.returnIfSamePlayers(Challenge, essential, prefs));
    EXPECT_FALSE(store.returnIfSamePlayers(Finder, essential, prefs));
    EXPECT_FALSE(store.returnIfSamePlayers(Mps3, GameSubtype::None, prefs));

    // With P2 as the solo player the two solo answers swap, and naming P3 completes the board
    // game's players.
    prefs.setPref(pref::defaultSolPlayer, PlayerId::P2);
    prefs.setPref(pref::playerName(PlayerId::P3), "Zoë");
    EXPECT_FALSE(launch().returnIfSamePlayers(Challenge, essential, prefs));
    EXPECT_TRUE(launch().returnIfSamePlayers(Finder, essential, prefs));
    EXPECT_TRUE(launch().returnIfSamePlayers(Mps3, GameSubtype::None, prefs));
}

TEST_F(SavedGames, AMissingFileEmptiesOneSlotAndAnotherVersionAll) {
    documents.remove(fileOf(Finder));
    // The text "true" is accepted in place of the boolean, so Frenzy must not be among the lost.
    edit(Frenzy, "/saved", "true");
    EXPECT_THAT(lost(), ElementsAre(Finder));
    // The launch inside lost() has created the missing file again as an empty slot.
    EXPECT_EQ(stored(Finder)["saved"], false);

    edit(Challenge, "/saveversion", "version0");
    EXPECT_THAT(lost(), testing::SizeIs(5));
    // The board game's own file had the right version; it was emptied because of the one in
    // Challenge.
    EXPECT_EQ(stored(Mps3)["saved"], false);
}

// Flattening lists each leaf of the file under its pointer, empty lists included, so a new field
// is covered without a change here. An object is the wrong type for all of them.
TEST_F(SavedGames, AWrongTypeInAnyFieldEmptiesOnlyThatSlot) {
    for (const GameMode mode : {Mps3, Challenge, Finder, Frenzy, Wsf}) {
        // Kept in a variable because items() refers to the JSON it is called on, which has to
        // outlive the loop.
        const Json fields = stored(mode).flatten();
        for (const auto& field : fields.items())
            expectOnlyThisSlotIsEmptied(mode, field.key(), Json::object());
    }
}

// Lists that describe the same words must agree: a word without its direction or squares, PLAN on
// the six squares of PLANET, or a w3 with a word that wordsarray lacks all make the game
// unplayable.
TEST_F(SavedGames, AGameThatCannotBePlayedEmptiesOnlyThatSlot) {
    // Cards are whole numbers up to 32, and there are 16 of them, so 33, 1.5 and a seventeenth
    // card fail. Rows end at 16 on the board, and columns at 6 in Frenzy. With round 2 in
    // progress, an answer from round 3 can't exist. A puzzle path may not climb out with "..", be
    // absolute or end without a name.
    const std::tuple<GameMode, const char*, Json> cases[] = {
        {Mps3, "/cardarray/0", 33},
        {Mps3, "/cardarray/0", 1.5},
        {Mps3, "/cardarray/-", 1},
        {Mps3, "/currplayer", "p4"},
        {Mps3, "/p2array/pid", "p1"},
        {Mps3, "/p1array/clocksecs", -1},
        {Mps3, "/p1ownerarray/0/0", "r17_c1"},
        {Mps3, "/p1ownerarray/0", Json::array()},
        {Mps3, "/gameid", "mp2"},
        {Challenge, "/playerarray/worddirectarray", Json::array()},
        {Challenge, "/playerarray/worddirectarray/0", "OVER"},
        {Challenge, "/playerarray/totalpoints", 1e300},
        {Challenge, "/puzzlefile", "../glychallenge130101.xml"},
        {Challenge, "/puzzlefile", "puzzles/../settings.json"},
        {Challenge, "/puzzlefile", "/etc/passwd"},
        {Challenge, "/puzzlefile", "puzzles/"},
        {Challenge, "/whichdirectory", "BAD"},
        {Finder, "/roundnum", 4},
        {Finder, "/playerarray/roundarray/0", "r3"},
        {Finder, "/playerarray/answernumarray/0", 0},
        {Finder, "/playerarray/currmultiple", 6},
        {Finder, "/playerarray/wordsarray/0", "PLAN"},
        {Frenzy, "/playerarray/w3/-", "CAT"},
        {Frenzy, "/playerarray/posarray/0/0", "r1_c7"},
        {Wsf, "/playerarray/wordsarray/-", "CAT"},
    };
    for (const auto& [mode, pointer, value] : cases) expectOnlyThisSlotIsEmptied(mode, pointer, value);
}

TEST_F(SavedGames, FrenzyWordsMustFitTheirPanels) {
    FrenzyGameSave save = frenzySave;
    // Seven letters fit in Frenzy but not in Wsf, whose lists end at six.
    save.playerarray.game.words = {{"LETTERS", {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 6}}}};
    for (const GameMode mode : {Frenzy, Wsf}) store.saveFrenzyGame(mode, essential, save);
    EXPECT_THAT(lost(), ElementsAre(Wsf));

    // Three six-letter words are too much for Frenzy. Wsf isn't saved again, so it is still empty
    // from the launch before.
    save.playerarray.game.words.assign(3, {"PLANET", rowOf(1, 6)});
    store.saveFrenzyGame(Frenzy, essential, save);
    EXPECT_THAT(lost(), ElementsAre(Frenzy, Wsf));
}

TEST_F(SavedGames, AFailedWriteKeepsTheEarlierSave) {
    const ReadOnly blocked = blockWrites();
    store.wipeOneGameSaveData(Finder, essential);
    // The wipe couldn't be written, so the next launch finds the game as it was. Launching works
    // under the block because it has just to read.
    EXPECT_EQ(launch().returnSavedFinderData(essential), finderSave);
}

TEST_F(SavedGames, ExtremeFiguresAndNamesInEverySlotReadBackAsTheWriterLeftThem) {
    constexpr int huge = std::numeric_limits<int>::max();
    // Holds the characters that part entries or need escaping in JSON, and letters of two to four
    // bytes. The cut is counted in characters, so it can't split one of them.
    const std::string name = "Ann|Bob:Zoë,=\"{}[]\\ à l'€😀 and a name far too long";
    const std::string keptName = utf8::firstCharacters(name, maxNameLength);

    // What is given to the store, and what a new launch finds: a figure past the reader's limit is saved at
    // it.
    const auto boardGame = [&](GameMode mode, bool expected) {
        // One function builds both the input and the expected result, so the two differ just in
        // the figures and names chosen by `expected`.
        MPGameSave save = boardGameSave;
        // P2 has a seat in each of the four board modes, whereas the sample's P3 would be refused
        // with two players.
        save.currplayer = PlayerId::P2;
        for (const PlayerId seat : allPlayers) {
            MPPlayerSave& player = save.players[seat];
            // A seat the mode lacks isn't stored and reads back empty, so it is cleared on both
            // sides of the comparison.
            if (!contains(seatsOf(mode), seat)) {
                player = {};
                save.ownerarray[seat] = {};
                continue;
            }
            player.pname = expected ? keptName : name;
            player.clocksecs = expected ? 2'000'000 : huge;
        }
        return save;
    };
    const auto challenge = [&](bool expected) {
        ChallengeGameSave save = challengeSave;
        save.playerarray.pname = expected ? keptName : name;
        save.playerarray.game.words[0].points = expected ? 250'000 : huge;
        // The total has a limit of its own and isn't worked out again from the words, whose limit
        // is 250,000 each.
        save.playerarray.game.ttlPoints = expected ? 500'000'000 : huge;
        return save;
    };
    const auto finder = [&](bool expected) {
        FinderGameSave save = finderSave;
        save.playerarray.pname = expected ? keptName : name;
        for (FinderAnswerRecord& answer : save.playerarray.game.answers)
            answer.points = expected ? 250'000 : huge;
        save.playerarray.game.ttlPoints = expected ? 500'000'000 : huge;
        save.playerarray.game.hints = expected ? 100'000 : huge;
        // The largest double below 1 must survive the trip through text exactly; rounded to a few
        // digits it would come back as 1.
        save.timer = {expected ? 2'000'000 : huge, 1, std::nextafter(1.0, 0.0)};
        return save;
    };
    const auto frenzy = [&](bool expected) {
        FrenzyGameSave save = frenzySave;
        save.playerarray.pname = expected ? keptName : name;
        // One second past the limit, to test the edge itself; the other figures go far beyond it.
        save.playerarray.clocksecs = expected ? 2'000'000 : 2'000'001;
        save.playerarray.game.hints = expected ? 100'000 : huge;
        return save;
    };

    std::vector<std::pair<GameMode, GameSubtype>> slots;
    for (const GameMode mode : {Mp2, Mp3, Mps2, Mps3}) slots.emplace_back(mode, GameSubtype::None);
    for (const Collection& each : allCollections) {
        if (each.subtype != GameSubtype::Mini) slots.emplace_back(each.mode, each.subtype);
    }
    // Four board games and nine collections. The count fails if a collection is added or dropped,
    // so this list gets another look.
    ASSERT_EQ(slots.size(), 13U);
    for (const auto& [mode, subtype] : slots) {
        if (isBoardGame(mode)) store.saveMPGame(mode, boardGame(mode, false));
        if (mode == Challenge) store.saveChallengeGame(subtype, challenge(false));
        if (mode == Finder) store.saveFinderGame(subtype, finder(false));
        if (isFrenzyMode(mode)) store.saveFrenzyGame(mode, subtype, frenzy(false));
    }
    const SaveGameMgr next = launch();
    // The four kinds of save are brought to one type so that a single comparison serves all slots.
    // An empty slot gives no value, which equals no expected game.
    const auto readBack = [&](GameMode mode, GameSubtype subtype) -> std::optional<SavedGame> {
        if (isBoardGame(mode)) return next.returnSavedMPData(mode);
        if (mode == Challenge) return next.returnSavedChallengeData(subtype);
        if (mode == Finder) return next.returnSavedFinderData(subtype);
        return next.returnSavedFrenzyData(mode, subtype);
    };
    const auto expected = [&](GameMode mode) -> SavedGame {
        if (isBoardGame(mode)) return boardGame(mode, true);
        if (mode == Challenge) return challenge(true);
        if (mode == Finder) return finder(true);
        return frenzy(true);
    };
    for (const auto& [mode, subtype] : slots) {
        EXPECT_EQ(readBack(mode, subtype), expected(mode)) << concatenatedGameName(mode, subtype);
    }
}

TEST_F(SavedGames, EveryKindOfGameIsDescribed) {
    const std::string chips = "-- The placement of all chips on the board.";
    const std::string clock = "-- The clock's time of 1:02:05.";
    // The lines follow from the samples: 65 seconds read as 1:05, Bob's 0 as EXPIRED, and a third
    // player wraps onto an indented line. Finder names STONE and RIVER but not PLANET, which
    // belongs to round 1. Counts choose between singular and plural, as in "1 hint" and "2 Hints".
    // Mp2 was never saved, so it has no lines.
    const std::pair<GameMode, std::vector<std::string>> cases[] = {
        {Mps3,
         {chips, "-- The Players: Ann and Bob", "   and Zoë", "-- The Times: Ann (1:05) and Bob (EXPIRED)",
          "   and Zoë (5:00)", "-- Be ready Zoë!  It's your turn."}},
        {Challenge,
         {"-- The same exact boards and Quarle Venmark results.",
          "-- The single word you had placed: LETTERS.", "-- Your mid-game score of 1,800 points.",
          "-- You were connecting the Top & Bottom edges."}},
        {Finder,
         {"-- Round #2 was in progress. The clock read 1:15.", "-- 2 round #2 answers: STONE,RIVER",
          "-- You had used 1 hint so far in the game.", "-- Your score at this point was 6,500 points."}},
        {Frenzy,
         {chips, clock, "-- 1 Double Word and 0 Bonus Words made.",
          "-- 2 Hints Used and a total of 2 words have been made."}},
        {Wsf,
         {chips, clock, "-- 1 Double Word made and 2 Hints used.",
          "-- 2 words have been found and 12 words to go."}},
        {Mp2, {}},
    };
    for (const auto& [mode, lines] : cases) {
        EXPECT_THAT(store.returnSavedGameDescription(mode, subtypeOf(mode)), ElementsAreArray(lines));
    }
}

TEST(FinderSave, TheDescriptionAndTheRoundToResumeFollowTheRound) {
    FinderGameSave save = finderSave;
    // With round 2 just ended, play resumes in round 3, and the count covers the whole game: one
    // answer from round 1 and two from round 2.
    save.roundjustended = true;
    EXPECT_EQ(save.roundToResume(), FinderRound::R3);
    EXPECT_EQ(describeSavedGame(save, Finder)[0], "-- You completed Round #2. Round #3 was beginning.");
    EXPECT_EQ(describeSavedGame(save, Finder)[1], "-- To this point, you had found 3 correct answers.");

    // During a round just that round's answers count: PLANET alone in round 1, none in round 3.
    save.roundjustended = false;
    save.roundnum = FinderRound::R1;
    EXPECT_EQ(describeSavedGame(save, Finder)[1], "-- Your single round #1 answer was: PLANET");
    save.roundnum = FinderRound::R3;
    EXPECT_EQ(describeSavedGame(save, Finder)[1], "-- No correct answers had been recorded in this round.");
}

}  // namespace
}  // namespace glyphspin::test
