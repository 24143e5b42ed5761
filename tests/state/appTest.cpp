/*
 * Checks launches against the files they find and leave behind. The StartUp tests fill a folder
 * with one launch, then launch again on it or on another folder that holds damaged files or
 * obstacles, and compare the files as whole texts. A launch has two steps, making the harness and
 * calling start(), and some of the checks need only the first. The dates are fixed, so that
 * separate runs can be expected to write the same text. Word lists, sounds and analytics are
 * tested at the end.
 */
#include <fmt/core.h>
#include <sys/stat.h>

#include <map>

#include "sampleSaves.h"
#include "state/app.h"
#include "state/highScoreMgr.h"
#include "state/sceneNames.h"
#include "support/child.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class StartUp : public StoreTest {
protected:
    Launch on(LocalTime date = {2013, 2, 1}) const { return {.date = date, .documents = temp.path()}; }
    static Launch in(const std::filesystem::path& folder) {
        return {.date = {2013, 2, 1}, .documents = folder};
    }

    // Maps each name to its whole text, so one comparison finds a changed file as well as one
    // added or lost.
    std::map<std::string, std::string> allFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
            const std::string name = entry.path().filename();
            files[name] = textOfFile(name);
        }
        return files;
    }

    void fillEveryStore() const { fillEveryStore(temp.path()); }
    // Runs a complete launch on the folder and closes it on return. One puzzle is played from each
    // collection, the multiplayer count becomes 1 and Ann gets one Finder score, which later tests
    // look for.
    static void fillEveryStore(const std::filesystem::path& folder) {
        const AppHarness game(in(folder));
        App& app = game.app();
        app.start();
        app.prefObject.setPref(pref::playerName(PlayerId::P1), "Ann");
        saveOneOfEach(app.saveObject);
        for (const Collection& each : allCollections) {
            const NextPuzzleInfo next = app.contentMgr.returnNextPuzzleData(each.mode, each.subtype);
            app.contentMgr.recordPuzzlePlayed(each.mode, each.subtype, next.shortdate);
        }
        app.contentMgr.incrementMPGameCompleted();
        HighScoreMgr(game.platform.documents).newHighScoreFinderGame(100, app.todayShortDate(), "Ann");
    }

    /// Every store's files, and those of the achievements and the posted picture.
    static void writeEveryKindOfFile(const std::filesystem::path& folder) {
        fillEveryStore(folder);
        // A second launch on the same folder, so the preferences end with two openings counted.
        AppHarness game(in(folder));
        App& app = game.app();
        app.start();
        app.Constants.environment = "simulator";
        // Comes before the finished game, because the achievements' files are named after the
        // player.
        app.achievementsObject.getPlayerIdentity();
        app.achievementsObject.finderGameComplete(100, 1);
        EXPECT_TRUE(game.platform.captureJpeg(game.platform.stage(), "facebookgraphic.jpg"));
    }

    const std::string prefFile = "gly_pref_version1A.txt";
};

TEST_F(StartUp, TheSplashCoversTheScreenForTwoSeconds) {
    for (const auto& [size, picture] :
         {std::pair{normalScreen, "Default.png"}, {tallScreen, "Default-568h@2x.png"}}) {
        AppHarness game({.size = size});
        // A bare Scene answers to the landing screen's name, so the test sees the change of scene
        // without needing the real screen. It is added before start(), which sets that change
        // going.
        game.platform.scenes().add(scene::landingscreen,
                                   [&] { return std::make_unique<Scene>(game.platform); });
        game.app().start();
        // Looks 50 before the two seconds are up and, after the next wait, 50 past them. The word
        // lists must be loaded while the splash still shows.
        game.wait(1950);
        EXPECT_THAT(game.peek().pictures, ElementsAre(picture));
        EXPECT_EQ(game.platform.stage().localBounds(), game.platform.device.screen());
        EXPECT_EQ(game.peek().scene, "");
        EXPECT_TRUE(game.app().dictionary.inDictionary("ZEBRA"));

        game.wait(100);
        EXPECT_EQ(game.peek().scene, scene::landingscreen);
        EXPECT_FALSE(game.showsPicture(picture));
        EXPECT_THAT(game.peek().problems, IsEmpty());
    }
}

TEST_F(StartUp, TheFirstLaunchWritesEveryFileAndTheSecondKeepsThem) {
    fillEveryStore();
    auto before = allFiles();
    // The preferences, 13 slots, 10 collections, their list, the counter, the high scores and the lock.
    EXPECT_THAT(before, SizeIs(28));

    const AppHarness game(on({2013, 2, 20}));
    game.app().start();
    EXPECT_EQ(game.app().prefObject.getPref(pref::firstPlayDate), (ShortDate{2013, 2, 1}));
    EXPECT_TRUE(game.app().GBL.miniActive);

    const std::string counted = "numberTimesOpened=1";
    // The count of openings is the one difference allowed between the launches. If the text were
    // not found, replace would throw and the test would fail.
    before[prefFile].replace(before[prefFile].find(counted), counted.size(), "numberTimesOpened=2");
    EXPECT_EQ(allFiles(), before);
}

TEST_F(StartUp, NothingAtAFilesNameOrBesideItStopsOrTurnsTheGamesWrites) {
    writeEveryKindOfFile(temp.path());
    const auto written = allFiles();
    // The stores' 27, the lock, the two of the achievements, and the picture.
    ASSERT_THAT(written, SizeIs(31));

    // The order matters, because the trace below uses the kind's number to pick its words.
    enum class Kind { Pipe, Link, Folder };
    const std::pair<std::string_view, Kind> cases[] = {
        // The temporary file's name as it once was, and the file's own name.
        {".tmp", Kind::Pipe},
        {".tmp", Kind::Link},
        {".tmp", Kind::Folder},
        {"", Kind::Pipe},
    };
    for (const auto& [ending, kind] : cases) {
        SCOPED_TRACE(fmt::format("{} at every name{}",
                                 std::array{"a pipe", "a link", "a folder"}[static_cast<int>(kind)], ending));
        const TempFolder hostile;
        const TempFolder outside;
        const std::filesystem::path secret = outside.path() / "secret";
        ASSERT_TRUE(replaceFile(secret, "outside"));
        // Puts an obstacle in the way of each file the game writes, the lock and the picture
        // included.
        for (const auto& [name, text] : written) {
            const std::filesystem::path at = hostile.path() / (name + std::string(ending));
            if (kind == Kind::Pipe) mkfifo(at.c_str(), 0600);
            if (kind == Kind::Link) std::filesystem::create_symlink(secret, at);
            if (kind == Kind::Folder) std::filesystem::create_directory(at);
        }

        // Opening a pipe to write blocks until someone reads it. In a child process such a hang
        // fails this one case instead of stopping the whole run.
        Child child([&](const Child::Tell&) { writeEveryKindOfFile(hostile.path()); });
        if (!child.endsWithin(std::chrono::seconds(60))) {
            ADD_FAILURE() << "the game hangs";
            continue;
        }
        // A write that followed a link would have landed in this file outside the folder.
        EXPECT_EQ(readFile(secret).text, "outside");
        for (const auto& [name, text] : written) {
            // symlink_status does not follow links, so a link left at the name fails here even if
            // it leads to a regular file.
            EXPECT_TRUE(
                std::filesystem::is_regular_file(std::filesystem::symlink_status(hostile.path() / name)))
                << name;
            // Not EXPECT_EQ, which would print the whole picture.
            EXPECT_TRUE(readFile(hostile.path() / name).text == text) << name;
        }
    }
}

TEST_F(StartUp, ALaunchRemovesWhatWritesCutShortLeftOfItsOwnFilesAndNothingElse) {
    writeEveryKindOfFile(temp.path());
    const auto written = allFiles();
    // The shape of a leftover is the file's full name, a dot, eight lowercase hex digits and .tmp.
    const std::string leftover = ".0123abcd.tmp";
    for (const auto& [name, text] : written) ASSERT_TRUE(documents.replace(name + leftover, "cut short"));
    // Each of these misses that shape in one way: a name the game does not write, no hex digits,
    // capital digits, a wrong extension, or a hyphen in the player's id.
    const std::string others[] = {"notes.deadbeef.tmp", "notes.txt" + leftover,
                                  // Near the game's own names, but none that it writes.
                                  prefFile + ".tmp", "HS_Glyphspin_A.txt.0123ABCD.tmp",
                                  "ach_G123.json" + leftover, "pending_G-123.txt" + leftover};
    for (const std::string& name : others) ASSERT_TRUE(documents.replace(name, "theirs"));

    // Making the app is enough for the removal, as start() is not called here.
    const AppHarness game(on());
    for (const auto& [name, text] : written) EXPECT_FALSE(documents.exists(name + leftover)) << name;
    for (const std::string& name : others) EXPECT_EQ(textOfFile(name), "theirs") << name;
}

TEST_F(StartUp, ADamagedFileCostsNoOtherItsData) {
    fillEveryStore();
    const auto whole = allFiles();
    // c_str() gives all the entries one type, which the braced list needs, and each is then copied
    // into a string.
    for (const std::string name : {prefFile.c_str(), "gly_mps3Save.txt", "gly_finder_essential_content.txt",
                                   "gly_mp_content.txt", "gly_allpuzzles.txt", "HS_Glyphspin_A.txt"}) {
        // Built anew for each file, because the cut keeps the first half of that file's own text.
        const std::pair<const char*, std::string> damages[] = {
            {"empty", ""},
            {"cut short", whole.at(name).substr(0, whole.at(name).size() / 2)},
            {"wrong types",
             R"({"saved": [], "saveversion": 1, "managerVersion": {}, "first": 0, "numgames": "1"})"},
            {"binary", std::string("\xFF\0=|,:\x80{\"", 9)},
            {"deeply nested", std::string(50'000, '[') + std::string(50'000, ']')},
            {"huge", std::string(maxFileSize + 1, '7')},
        };
        for (const auto& [what, text] : damages) {
            SCOPED_TRACE(name + ", " + what);
            documents.replace(name, text);
            // Each damage gets a launch of its own, since files are read as the app is made and
            // started.
            const AppHarness game(on());
            App& app = game.app();
            app.start();
            // Only the damaged store may fall back to its default. The count is 0 if its own file
            // was hit and still 1 in the other cases, and the scores and the name below follow the
            // same rule.
            EXPECT_EQ(app.contentMgr.returnMPGamesCompleted(), name == "gly_mp_content.txt" ? 0 : 1);
            EXPECT_EQ(app.contentMgr.returnNextPuzzleData(GameMode::Finder, GameSubtype::Essential)
                          .file.indirectory,
                      Directory::Resource);
            EXPECT_THAT(HighScoreMgr(documents).best(GameMode::Finder, 5),
                        SizeIs(name.starts_with("HS") ? 0 : 1));
            EXPECT_TRUE(name == prefFile || app.player1.name() == "Ann");
            for (const auto& [other, contents] : whole) {
                // The preferences are left out because each launch counts itself there.
                EXPECT_TRUE(other == name || other == prefFile || textOfFile(other) == contents) << other;
            }
            // Puts the file back, so the next damage meets a whole set again.
            documents.replace(name, whole.at(name));
        }
    }
}

TEST_F(StartUp, WordListsLoadOneOnEveryFrameAndAMissingOneIsTold) {
    // Works on a copy, so that a list can be taken away without touching the real resources.
    std::filesystem::copy(resourcesFolder() / "dictionary", documents.pathOf("dictionary"));
    documents.remove("dictionary/C.txt");
    AppHarness game({.resources = temp.path()});
    const Dictionary& dictionary = game.app().dictionary;

    // The first frame loads only the list for A, so words in B are not known yet.
    game.runFrame();
    EXPECT_TRUE(dictionary.inDictionary("APPLE"));
    EXPECT_FALSE(dictionary.inDictionary("BEACH"));

    // Time enough for the remaining lists. A missing one does not stop those after it: Z is
    // loaded, and the alert names C.
    game.wait(500);
    EXPECT_TRUE(dictionary.inDictionary("ZEBRA"));
    EXPECT_FALSE(dictionary.inDictionary("CAT"));
    EXPECT_EQ(game.peek().alert.value().title, "Dictionary Error!");
    EXPECT_THAT(game.peek().alert.value().message, testing::EndsWith("File:C.txt"));
    // Once the lists are done, the loader must no longer listen for frames.
    EXPECT_EQ(game.peek().live.listeners, 0);
}

TEST(Sounds, PlayOnlyWhileSwitchedOn) {
    AppHarness game;
    App& app = game.app();
    app.prefObject.setPref(pref::soundEnabled, false);
    app.sounds.play(Sound::click);
    app.prefObject.setPref(pref::soundEnabled, true);
    // Numbers are held to the range of the recordings: 2 plays wordmade_3 and 12 plays wordmade_8.
    // A thump of 4 plays nothing, so five calls with the sound on give four sounds.
    app.sounds.play(wordmadeSound(2));
    app.sounds.play(wordmadeSound(12));
    app.sounds.play(updinksSound(6));
    app.sounds.play(thumpSound(3));
    app.sounds.play(thumpSound(4));
    EXPECT_THAT(game.sounds(), ElementsAre("wordmade_3", "wordmade_8", "updinks_6", "thump3"));
}

TEST(Analytics, EventsAreLoggedOnlyOnceTheWrapperExists) {
    const AppHarness game;
    App& app = game.app();
    testing::internal::CaptureStderr();
    // Dropped, because flurry is still empty. The event is not kept for later either: after the
    // emplace only the second one appears.
    app.logEvent("BeginMPGame");
    app.flurry.emplace(app.Constants.flurryKey);
    app.logEvent("ViewBoardGame");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Analytics event: ViewBoardGame\n");
}

}  // namespace
}  // namespace glyphspin::test
