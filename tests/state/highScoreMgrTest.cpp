#include "state/highScoreMgr.h"
#include "storeFixture.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;

class HighScores : public StoreTest {
protected:
    std::vector<std::string> bestNames(GameMode mode, std::size_t count = 5) const {
        std::vector<std::string> names;
        for (const HighScoreEntry& entry : HighScoreMgr(documents).best(mode, count))
            names.push_back(entry.name);
        return names;
    }

    const std::string fileName = "HS_Glyphspin_A.txt";
    const ShortDate day{2013, 1, 6};
    HighScoreMgr scores{documents};
};

TEST_F(HighScores, TheFileHoldsTheSortedEntriesAndThenTheNewOne) {
    scores.newHighScoreChallengeGame(1200, day, "Lee, Ann: Jr", 900);
    scores.newHighScoreFinderGame(12000, day, "Bob");
    scores.newHighScoreFrenzyGame(0, day, "Cy");
    EXPECT_EQ(
        textOfFile(fileName),
        "finder:00012000:130106:Bob,challenge:00001200:130106:Lee; Ann; Jr:00000900,frenzy:000000:130106:Cy");
    EXPECT_THAT(scores.best(GameMode::Challenge, 5),
                ElementsAre(HighScoreEntry{GameMode::Challenge, 1200, day, "Lee; Ann; Jr", 900}));

    scores.wipeAllHighScores();
    EXPECT_FALSE(documents.exists(fileName));
    EXPECT_THAT(scores.best(GameMode::Finder, 5), ElementsAre());
}

TEST_F(HighScores, TimesRankUpwardAndPointsDownward) {
    for (const auto& [value, date, name] :
         {std::tuple{95, day, "Bob"}, {100, day, "Di"}, {95, addDays(day, 1), "Abe"}, {95, day, "Ann"}}) {
        scores.newHighScoreFrenzyGame(value, date, name);
        scores.newHighScoreFinderGame(value, date, name);
    }
    EXPECT_THAT(bestNames(GameMode::Frenzy), ElementsAre("Ann", "Bob", "Abe", "Di"));
    EXPECT_THAT(bestNames(GameMode::Finder, 3), ElementsAre("Di", "Abe", "Bob"));
}

TEST_F(HighScores, TiesGoByTheWholeEntryText) {
    for (const char* name : {"Ann", "Ann B"}) scores.newHighScoreChallengeGame(900, day, name, 100);
    EXPECT_THAT(bestNames(GameMode::Challenge), ElementsAre("Ann", "Ann B"));
}

TEST_F(HighScores, MalformedEntriesAreSkippedAndTheOthersKept) {
    documents.replace(fileName,
                      "finder,finder:many:130106:X,finder:00000100:131306:X,,wsf:00000100:130106:X,"
                      "finder:00000100:130106:Ann,finder:99999999999:130106:X,challenge:00000100:130106:X,"
                      "challenge:00000100:130106:X:0000");
    HighScoreMgr(documents).newHighScoreFinderGame(50, day, "Bob");
    EXPECT_EQ(textOfFile(fileName), "finder:00000100:130106:Ann,finder:00000050:130106:Bob");
}

TEST_F(HighScores, AFailedWriteKeepsTheEarlierEntries) {
    scores.newHighScoreFinderGame(100, day, "Ann");
    const ReadOnly blocked = blockWrites();
    scores.newHighScoreFinderGame(200, day, "Bob");
    EXPECT_THAT(bestNames(GameMode::Finder), ElementsAre("Ann"));
}

}  // namespace
}  // namespace glyphspin::test
