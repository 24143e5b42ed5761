/*
 * Runs the puzzle progress through repeated launches, with one folder for the player's documents
 * and one for the shipped resources. The fixture ships ten collections of four puzzles and a list
 * of their first and last dates. A typical case plays, alters the list or a progress file, and
 * launches a new manager, so what it sees has come through the files. Progress is compared as one
 * string, with a digit for each collection and then the count of board games.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "state/contentMgr.h"
#include "storeFixture.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;

constexpr auto finder = GameMode::Finder;
constexpr auto essential = GameSubtype::Essential;

/// Every collection holds four puzzles, across the end of February.
class Collections : public StoreTest {
protected:
    Collections() {
        std::filesystem::create_directory(resources.pathOf("puzzles"));
        for (const Collection& collection : allCollections) {
            list[keyOf(collection, "_first")] = "130227";
            list[keyOf(collection, "_last")] = "130302";
            for (const char* date : {"130227", "130228", "130301", "130302"}) {
                resources.replace("puzzles/" + std::string(collection.fileprefix) + date + ".xml", "shipped");
            }
        }
        shipList();
    }

    static std::string keyOf(const Collection& collection, const char* end) {
        return concatenatedGameName(collection.mode, collection.subtype) + end;
    }

    void shipList() const { resources.replace("puzzles/allpuzzles.txt", list.dump()); }

    // The last day moves from 2 to 3 March, with no puzzle file for the added day; the list alone
    // marks the range as changed.
    void shipLongerCollections(int count) {
        for (int i = 0; i < count; ++i) list[keyOf(allCollections[i], "_last")] = "130303";
        shipList();
    }

    ContentMgr launch(std::string_view version = "version1") {
        return {documents, resources, version,
                [this](std::string_view event) { events.emplace_back(event); }};
    }

    void playOneOfEverything() {
        // This manager is gone when the method returns, so the next launch has to find the plays
        // on disk. With the first day of each range played, an untouched collection then reads 2.
        ContentMgr content = launch();
        for (const Collection& each : allCollections)
            content.recordPuzzlePlayed(each.mode, each.subtype, {2013, 2, 27});
        content.incrementMPGameCompleted();
    }

    /// The number of every collection's next puzzle after a launch, then the board games completed.
    std::string progress(std::string_view version = "version1") {
        const ContentMgr content = launch(version);
        std::string numbers;
        for (const Collection& each : allCollections) {
            // A collection that has no puzzle to offer adds a 0, so the digits keep their places.
            numbers += std::to_string(content.returnNextPuzzleData(each.mode, each.subtype).puzznumber);
        }
        return numbers + " " + std::to_string(content.returnMPGamesCompleted());
    }

    // Members are built in this order, and resources takes its path from shipped, which must
    // therefore come first.
    TempFolder shipped;
    Folder resources{shipped.path()};
    nlohmann::json list;
    std::vector<std::string> events;
};

TEST_F(Collections, PuzzlesAreServedInTurnAndRoundAgain) {
    // A launch before each play proves that the turn is kept on disk; the fifth comes back to
    // puzzle 1.
    for (const int number : {1, 2, 3, 4, 1}) {
        ContentMgr content = launch();
        const NextPuzzleInfo next = content.returnNextPuzzleData(finder, essential);
        EXPECT_EQ(next.puzznumber, number);
        EXPECT_EQ(next.qtypuzzles, 4);
        EXPECT_EQ(content.returnXFileContents(next.file), "shipped");
        content.recordPuzzlePlayed(finder, essential, next.shortdate);
    }
    // The replayed 27 February is now the last one played, so the next is the 28th, which was
    // played on the first round.
    EXPECT_TRUE(launch().returnNextPuzzleData(finder, essential).playedalready);
    EXPECT_FALSE(launch().returnNextPuzzleData(GameMode::Wsf, essential).playedalready);
    // Five plays leave four dates played: a repeated date is not entered twice.
    EXPECT_EQ(nlohmann::json::parse(textOfFile("gly_finder_essential_content.txt")), R"({
        "fileprefix": "glyfinder", "first": "130227", "last": "130302", "lastplayed": "130227",
        "datesplayedarray": ["130227", "130228", "130301", "130302"], "managerVersion": "version1",
        "allfilesarray": ["130227", "130228", "130301", "130302"]})"_json);
}

TEST_F(Collections, TheDocumentsComeFirstAndMissingFilesAreSkipped) {
    const ContentMgr content = launch();
    // Asked anew at each call, so the one manager must notice files that come and go after its
    // launch.
    const auto next = [&] { return content.returnNextPuzzleData(finder, essential).file; };
    documents.replace("glyfinder130227.xml", "own");
    EXPECT_EQ(next(), (PuzzleFile{"glyfinder130227.xml", Directory::Documents}));
    EXPECT_EQ(content.returnXFileContents(next()), "own");

    documents.remove("glyfinder130227.xml");
    resources.remove("puzzles/glyfinder130227.xml");
    EXPECT_EQ(next(), (PuzzleFile{"puzzles/glyfinder130228.xml", Directory::Resource}));

    std::filesystem::remove_all(resources.pathOf("puzzles"));
    EXPECT_EQ(next().indirectory, Directory::Bad);
    EXPECT_FALSE(content.returnXFileContents(next()));
}

TEST_F(Collections, UpToFiveChangedRangesAreRebuiltAlone) {
    playOneOfEverything();
    // The five changed collections restart at 1; the others stay at 2 and the board game count
    // survives.
    shipLongerCollections(5);
    EXPECT_EQ(progress(), "1111122222 1");
}

TEST_F(Collections, ASixthChangedRangeRebuildsEverythingButOnlyOnce) {
    playOneOfEverything();
    shipLongerCollections(6);
    EXPECT_EQ(progress(), "1111111111 0");
    // The new list was copied to the documents, so the following launch finds no change and leaves
    // the new plays alone.
    EXPECT_EQ(textOfFile("gly_allpuzzles.txt"), list.dump());
    playOneOfEverything();
    EXPECT_EQ(progress(), "2222222222 1");
}

TEST_F(Collections, AnotherVersionRebuildsEverything) {
    playOneOfEverything();
    EXPECT_EQ(progress("version2"), "1111111111 0");
}

TEST_F(Collections, DamagedFilesAreRebuiltAloneHoweverManyThereAre) {
    playOneOfEverything();
    // This parses as JSON but lacks most fields. Seven is above the five that changed ranges
    // allow, yet the remaining three collections keep their 2.
    for (int i = 0; i < 7; ++i) documents.replace(progressFileName(allCollections[i]), R"({"first": 3})");
    EXPECT_EQ(progress(), "1111111222 1");
    documents.replace("gly_mp_content.txt", R"({"numgames": "many"})");
    EXPECT_EQ(progress(), "1111111222 0");
}

TEST_F(Collections, AnUnreadableListLeavesTheProgressAlone) {
    playOneOfEverything();
    // With the shipped list cut short there is no range to rebuild from, so the damaged collection
    // offers nothing and its file stays as it was.
    documents.replace(progressFileName(allCollections[0]), "damaged");
    resources.replace("puzzles/allpuzzles.txt", "{\"finder_mini_fi");
    EXPECT_EQ(progress(), "0222222222 1");
    EXPECT_EQ(textOfFile(progressFileName(allCollections[0])), "damaged");
}

TEST_F(Collections, AReversedUnlistedOrOverlongRangeHoldsNoPuzzles) {
    // The first day is still 27 February, so this range ends before it begins.
    list["finder_mini_last"] = "130101";
    list.erase("frenzy_essential_first");
    // Its progress file would be too big to read back.
    list["challenge_essential_first"] = "10000101";
    list["challenge_essential_last"] = "30000101";
    shipList();
    playOneOfEverything();
    EXPECT_EQ(progress(), "0020222222 1");
    EXPECT_EQ(launch().returnNextPuzzleData(finder, GameSubtype::Mini).file.indirectory, Directory::Bad);
}

TEST_F(Collections, ProgressAcrossTheEdgesOfTheHundredYearsOfSixDigitsIsKept) {
    // Six digits reach from 1981 to 2080. The first range begins two days before that span and the
    // second ends two days after it, so dates on both sides must keep their century.
    const std::pair<const Collection&, DateRange> ranges[] = {
        {allCollections[1], {ShortDate{1980, 12, 30}, ShortDate{1981, 1, 2}}},
        {allCollections[2], {ShortDate{2080, 12, 30}, ShortDate{2081, 1, 2}}},
    };
    for (const auto& [collection, range] : ranges) {
        list[keyOf(collection, "_first")] = textOf(*range.first);
        list[keyOf(collection, "_last")] = textOf(*range.last);
        for (const ShortDate day : range.days())
            resources.replace(fmt::format("puzzles/{}{}.xml", collection.fileprefix, textOf(day)), "shipped");
    }
    shipList();
    // The third round serves 1 January, which lies across the edge in both ranges.
    for (int played = 0; played < 3; ++played) {
        ContentMgr content = launch();
        for (const auto& [collection, range] : ranges) {
            const NextPuzzleInfo next = content.returnNextPuzzleData(collection.mode, collection.subtype);
            EXPECT_EQ(next.puzznumber, played + 1);
            EXPECT_EQ(next.file.indirectory, Directory::Resource);
            content.recordPuzzlePlayed(collection.mode, collection.subtype, next.shortdate);
        }
    }
}

TEST_F(Collections, AnUnknownLastPuzzleServesTheFirst) {
    playOneOfEverything();
    const std::string name = progressFileName(allCollections[0]);
    auto file = nlohmann::json::parse(textOfFile(name));
    // Reads as 1 January 1999, outside the range. The dates played are kept, so the first puzzle
    // is offered as one already played.
    file["lastplayed"] = "990101";
    documents.replace(name, file.dump());
    EXPECT_EQ(progress(), "1222222222 1");
    EXPECT_TRUE(launch().returnNextPuzzleData(finder, GameSubtype::Mini).playedalready);
}

TEST_F(Collections, TheCountOfBoardGamesKeepsTheMarkOfTheSaveThatItsLastGameEnded) {
    ContentMgr content = launch();
    // As the previous version wrote it.
    documents.replace("gly_mp_content.txt", R"({"numgames":3})");
    // The manager was launched before this file was written, so the 3 is read when it is needed
    // and becomes 4.
    EXPECT_EQ(content.lastEndedSave(), "");
    EXPECT_TRUE(content.incrementMPGameCompleted("gly_mp2Save.txt#0123"));
    EXPECT_EQ(textOfFile("gly_mp_content.txt"), R"({"endedsave":"gly_mp2Save.txt#0123","numgames":4})");
    EXPECT_EQ(launch().lastEndedSave(), "gly_mp2Save.txt#0123");
    // Without a save name the earlier mark is dropped, not carried on.
    content.incrementMPGameCompleted();
    EXPECT_EQ(textOfFile("gly_mp_content.txt"), R"({"numgames":5})");
}

TEST_F(Collections, TheTwentiethAndFortiethAreLoggedOnce) {
    // Leaves room for the 41 days played, which end on 8 April.
    list["finder_essential_last"] = "130501";
    shipList();
    ContentMgr content = launch();
    for (int day = 0; day < 41; ++day) {
        // The second recording of a day must not count again or repeat an event.
        for (int twice = 0; twice < 2; ++twice)
            content.recordPuzzlePlayed(finder, essential, addDays({2013, 2, 27}, day));
        content.incrementMPGameCompleted();
    }
    EXPECT_THAT(events, ElementsAre("Completed20finder_essential", "Completed20multiplayer",
                                    "Completed40finder_essential", "Completed40multiplayer"));
}

}  // namespace
}  // namespace glyphspin::test
