/*
 * Sets preferences through one PrefMgr and reads them through a new one on the same folder, which
 * stands for a restart. Some tests go below that and read or plant the text itself, entries of the
 * form key=value parted by '|'. Between them they pin down what is refused, what is altered on the
 * way in, and which default replaces a bad value.
 */
#include "state/prefMgr.h"
#include "state/textUtils.h"
#include "storeFixture.h"

namespace glyphspin::test {
namespace {

using testing::Contains;
using testing::SizeIs;

class Preferences : public StoreTest {
protected:
    // Each call builds a new manager that knows just what the folder holds, so a value seen
    // through it was really written.
    PrefMgr launch() const { return {documents, "version1A"}; }

    // Must carry the same version as launch(), or the tests would read and plant a file the
    // manager doesn't use.
    const std::string fileName = "gly_pref_version1A.txt";
    const pref::Text firstName = pref::playerName(PlayerId::P1);
};

TEST_F(Preferences, EveryChangeIsInTheFileAtOnce) {
    PrefMgr prefs = launch();
    prefs.setPref(pref::soundEnabled, false);
    prefs.setPref(pref::playerIcon(PlayerId::P2), 12);
    prefs.setPref(pref::defaultSolPlayer, PlayerId::P3);

    const auto entries = split(textOfFile(fileName), '|');
    // Three settings were changed, yet all 34 entries are written. The date was never set, so its
    // entry has a key and nothing after the '='.
    EXPECT_THAT(entries, SizeIs(34));
    for (const char* entry :
         {"soundEnabled=false", "playerIcon_p2=12", "defaultSolPlayer=p3", "firstPlayDate="}) {
        EXPECT_THAT(entries, Contains(entry));
    }
    EXPECT_FALSE(launch().getPref(pref::soundEnabled));
    EXPECT_EQ(launch().getPref(pref::playerIcon(PlayerId::P2)), 12);
    EXPECT_EQ(launch().getPref(pref::defaultSolPlayer), PlayerId::P3);
}

TEST_F(Preferences, AnyNameComesBackTheSameAfterARestart) {
    // Names are cut to 20 characters, not bytes: 19 digits and one two-byte é fit, the second é
    // goes. A '|' would end the entry, so it becomes '/', while a later '=' may stay. A byte that
    // isn't valid UTF-8 becomes U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        // Blank once cut to length, so it is refused and the default stays.
        {"                    Bo", "Player #1"},
        {"true", "true"},
        {"a=b", "a=b"},
        {"x|allowZoom=false", "x/allowZoom=false"},
        {"1234567890123456789éé", "1234567890123456789é"},
        {"Zo\xEB", "Zo\uFFFD"},
    };
    // The file carries over from case to case, so the refused name has to come first for the
    // default to be what remains.
    for (const auto& [typed, stored] : cases) {
        PrefMgr prefs = launch();
        prefs.setPref(firstName, typed);
        EXPECT_EQ(prefs.getPref(firstName), stored);
        EXPECT_EQ(launch().getPref(firstName), stored);
    }
}

TEST_F(Preferences, AnyDateCountOrTextComesBackTheSameAfterARestart) {
    PrefMgr prefs = launch();
    // The years lie on both sides of 1981 and 2080 and far beyond, so a century lost in storage
    // would show: 2099 must not return as 1999.
    for (const ShortDate date : {ShortDate{1981, 1, 1},
                                 {2080, 12, 31},
                                 {1980, 12, 31},
                                 {2081, 1, 1},
                                 {2099, 2, 28},
                                 {1, 1, 1},
                                 {9999, 12, 31}}) {
        EXPECT_TRUE(prefs.setPref(pref::firstPlayDate, date));
        EXPECT_EQ(launch().getPref(pref::firstPlayDate), date) << textOf(date);
    }

    EXPECT_TRUE(prefs.setPref(pref::numberTimesOpened, 1'000'000'000));
    prefs.incrementTimesOpened();
    // The count stops at 1,000,000,000, so one more opening leaves it there.
    EXPECT_EQ(launch().returnTimesOpened(), 1'000'000'000);

    EXPECT_TRUE(prefs.setPref(pref::lastFrenzyPuzzle, "glyfrenzy130101.xml|x=y"));
    EXPECT_EQ(launch().getPref(pref::lastFrenzyPuzzle), "glyfrenzy130101.xml/x=y");
    // No puzzle file has such a name, and with it the file would be too big to read back.
    prefs.setPref(firstName, "Ann");
    EXPECT_FALSE(prefs.setPref(pref::lastWSFPuzzle, std::string(maxFileSize, 'x')));
    EXPECT_EQ(launch().getPref(firstName), "Ann");
    EXPECT_EQ(launch().getPref(pref::lastWSFPuzzle), "");
}

TEST_F(Preferences, AMissingOrImpossibleValueReadsAsItsDefault) {
    // Bob's name is the one good value here, and it must survive its bad neighbours. The rest are
    // out of range, of the wrong form, without '=', without a key or unknown. The icon's default
    // depends on the player: 13 reads as 1 for P1, and 0 reads as 2 for P2.
    documents.replace(fileName,
                      "playerName_p2=Bob|playerName_p1=|playerIcon_p1=13|playerIcon_p2=0|speedGameMinutes=7|"
                      "defaultSolPlayer=p4|firstPlayDate=131399|numberTimesOpened=-3|soundEnabled=no|"
                      "allowZoom|=x|unknown=1");
    PrefMgr prefs = launch();
    EXPECT_EQ(prefs.getPref(pref::playerName(PlayerId::P2)), "Bob");
    EXPECT_EQ(prefs.getPref(firstName), "Player #1");
    EXPECT_EQ(prefs.getPref(pref::playerIcon(PlayerId::P1)), 1);
    EXPECT_EQ(prefs.getPref(pref::playerIcon(PlayerId::P2)), 2);
    EXPECT_EQ(prefs.getPref(pref::speedGameMinutes), 8);
    EXPECT_EQ(prefs.getPref(pref::defaultSolPlayer), PlayerId::P1);
    EXPECT_FALSE(prefs.getPref(pref::firstPlayDate));
    EXPECT_EQ(prefs.returnTimesOpened(), 0);
    EXPECT_TRUE(prefs.getPref(pref::soundEnabled));
    EXPECT_TRUE(prefs.getPref(pref::allowZoom));

    // A refused value returns false and leaves the current one in place.
    EXPECT_FALSE(prefs.setPref(pref::speedGameMinutes, 6));
    EXPECT_EQ(prefs.getPref(pref::speedGameMinutes), 8);
}

// Marking one overlay as seen turns the first-time switch off, while marking it unseen leaves the
// switch on. In the other direction, changeFirstInstructGlobal sets the seen flags to the opposite
// of the switch.
TEST_F(Preferences, TheFirstTimeSwitchFollowsAndRulesTheSeenFlags) {
    PrefMgr prefs = launch();
    prefs.setPref(pref::seenMPOverlay, false);
    EXPECT_TRUE(prefs.getPref(pref::firstTimeGlobal));
    prefs.setPref(pref::seenMPOverlay, true);
    EXPECT_FALSE(launch().getPref(pref::firstTimeGlobal));

    for (const bool showHelp : {true, false}) {
        prefs.changeFirstInstructGlobal(showHelp);
        EXPECT_EQ(launch().getPref(pref::firstTimeGlobal), showHelp);
        EXPECT_NE(launch().getPref(pref::seenMPOverlay), showHelp);
        EXPECT_NE(launch().getPref(pref::seenFinderOverlay(FinderRound::R3)), showHelp);
    }
}

TEST_F(Preferences, AFailedWriteLeavesTheOldFileWhole) {
    PrefMgr prefs = launch();
    prefs.setPref(firstName, "Ann");
    const ReadOnly blocked = blockWrites();
    EXPECT_FALSE(prefs.setPref(firstName, "Bob"));
    // The new name holds in memory for this session even though the write failed; a restart finds
    // the old one.
    EXPECT_EQ(prefs.getPref(firstName), "Bob");
    EXPECT_EQ(launch().getPref(firstName), "Ann");
}

}  // namespace
}  // namespace glyphspin::test
