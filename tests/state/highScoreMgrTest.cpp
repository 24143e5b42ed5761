/*
 * Checks the high score manager against the exact text of its file, where colons part the fields
 * of an entry and commas part the entries. The shared manager writes, and a new one over the same
 * folder shows what a later launch would read. Some cases look at both, since the table in memory
 * must not run ahead of the file.
 */
#include <limits>

#include "state/highScoreMgr.h"
#include "storeFixture.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;

class HighScores : public StoreTest {
protected:
    // Reads through a new manager, so the names come from the file and not from the memory of
    // scores.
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
    // A write sorts the earlier entries by text, downward, and puts the new one last: finder
    // precedes challenge, while frenzy, which would sort first, stands at the end. Commas and
    // colons in a name become semicolons, as they would split the entry.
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

TEST_F(HighScores, TheMarkOfTheSaveThatAnEntryEndsIsKeptUntilTheNextWhereOlderReadersPassOverIt) {
    // As the previous version wrote it.
    documents.replace(fileName, "finder:00012000:130106:Bob");
    EXPECT_EQ(HighScoreMgr::lastEndedSave(documents), "");

    // The mark is written as one more entry at the end. Its first word names no mode, so reading
    // the scores skips it.
    HighScoreMgr(documents).newHighScoreFrenzyGame(95, day, "Ann", "gly_frenzy_essentialSave.txt#0123");
    EXPECT_EQ(
        textOfFile(fileName),
        "finder:00012000:130106:Bob,frenzy:000095:130106:Ann,EndedSave:gly_frenzy_essentialSave.txt#0123");
    EXPECT_EQ(HighScoreMgr::lastEndedSave(documents), "gly_frenzy_essentialSave.txt#0123");
    EXPECT_THAT(bestNames(GameMode::Frenzy), ElementsAre("Ann")) << "the mark is no entry";
    EXPECT_THAT(bestNames(GameMode::Finder), ElementsAre("Bob"));

    HighScoreMgr(documents).newHighScoreFinderGame(100, day, "Cy");
    EXPECT_EQ(HighScoreMgr::lastEndedSave(documents), "") << "a game with no save ends none";
}

TEST_F(HighScores, SayWhetherTheEntryWasWrittenAndShowOnlyWhatWas) {
    EXPECT_TRUE(scores.newHighScoreFinderGame(100, day, "Ann"));
    {
        const ReadOnly blocked = blockWrites();
        EXPECT_FALSE(scores.newHighScoreFinderGame(200, day, "Bob"));
        EXPECT_FALSE(scores.newHighScoreFrenzyGame(30, day, "Bob"));
    }
    // The refused entries must be missing from the manager's own table too, not just from the
    // file.
    EXPECT_THAT(scores.best(GameMode::Finder, 5),
                ElementsAre(HighScoreEntry{GameMode::Finder, 100, day, "Ann"}));
    EXPECT_THAT(scores.best(GameMode::Frenzy, 5), ElementsAre());
    EXPECT_THAT(bestNames(GameMode::Finder), ElementsAre("Ann"));
}

TEST_F(HighScores, TimesRankUpwardAndPointsDownward) {
    for (const auto& [value, date, name] :
         {std::tuple{95, day, "Bob"}, {100, day, "Di"}, {95, addDays(day, 1), "Abe"}, {95, day, "Ann"}}) {
        scores.newHighScoreFrenzyGame(value, date, name);
        scores.newHighScoreFinderGame(value, date, name);
    }
    // The smaller time ranks first, then the earlier date, then the name. Finder turns the whole
    // order round, so among equal points the later date leads.
    EXPECT_THAT(bestNames(GameMode::Frenzy), ElementsAre("Ann", "Bob", "Abe", "Di"));
    EXPECT_THAT(bestNames(GameMode::Finder, 3), ElementsAre("Di", "Abe", "Bob"));
}

TEST_F(HighScores, TiesGoByTheWholeEntryText) {
    // Entries are compared with their separators, downward: after Ann comes a colon, which sorts
    // above the space in Ann B. By name alone Ann B would lead.
    for (const char* name : {"Ann", "Ann B"}) scores.newHighScoreChallengeGame(900, day, name, 100);
    EXPECT_THAT(bestNames(GameMode::Challenge), ElementsAre("Ann", "Ann B"));
}

TEST_F(HighScores, MalformedEntriesAreSkippedAndTheOthersKept) {
    // The bad entries have no figures, a word for a figure, month 13, nothing at all, a mode that
    // keeps no scores, a number above the int range, or a challenge whose last figure is missing
    // or has four digits. The next write drops them from the file.
    documents.replace(fileName,
                      "finder,finder:many:130106:X,finder:00000100:131306:X,,wsf:00000100:130106:X,"
                      "finder:00000100:130106:Ann,finder:99999999999:130106:X,challenge:00000100:130106:X,"
                      "challenge:00000100:130106:X:0000");
    HighScoreMgr(documents).newHighScoreFinderGame(50, day, "Bob");
    EXPECT_EQ(textOfFile(fileName), "finder:00000100:130106:Ann,finder:00000050:130106:Bob");
}

TEST_F(HighScores, ExtremeFiguresNamesAndDatesReadBackAsTheyWereWritten) {
    constexpr int huge = std::numeric_limits<int>::max();
    const std::string name = "Lee, Ann: Jr | Zoë 😀 and more";
    // Twenty characters are kept, counted as characters and not bytes, so neither ë nor the emoji
    // is split.
    const std::string kept = "Lee; Ann; Jr | Zoë 😀";
    // Six digits would read this day and the next one below as 2080 and 1981, a century off.
    const ShortDate early{1980, 12, 31};
    const ShortDate late{2081, 1, 1};
    const ShortDate last{9999, 12, 31};
    scores.newHighScoreFrenzyGame(huge, early, name);
    // Figures below zero are stored as 0.
    scores.newHighScoreFrenzyGame(-5, late, name);
    scores.newHighScoreFinderGame(huge, last, name);
    scores.newHighScoreFinderGame(-1, day, name);
    scores.newHighScoreChallengeGame(huge, late, name, huge);
    scores.newHighScoreChallengeGame(-3, early, name, -4);

    using enum GameMode;
    const HighScoreMgr next(documents);
    EXPECT_THAT(next.best(Frenzy, 5), ElementsAre(HighScoreEntry{Frenzy, 0, late, kept},
                                                  HighScoreEntry{Frenzy, huge, early, kept}));
    EXPECT_THAT(next.best(Finder, 5),
                ElementsAre(HighScoreEntry{Finder, huge, last, kept}, HighScoreEntry{Finder, 0, day, kept}));
    EXPECT_THAT(next.best(Challenge, 5), ElementsAre(HighScoreEntry{Challenge, huge, late, kept, huge},
                                                     HighScoreEntry{Challenge, 0, early, kept, 0}));
}

TEST_F(HighScores, OnlyTheHundredBestOfAModeAreKept) {
    scores.newHighScoreFrenzyGame(300, day, "Cy");
    // Of these 101 scores the 1 falls out, and Bob's 0 finds no place. The limit is counted for
    // each mode, so Cy stays.
    for (int points = 1; points <= 101; ++points) scores.newHighScoreFinderGame(points, day, "Ann");
    scores.newHighScoreFinderGame(0, day, "Bob");
    const std::vector<HighScoreEntry> kept = HighScoreMgr(documents).best(GameMode::Finder, 200);
    ASSERT_EQ(kept.size(), 100U);
    EXPECT_EQ(kept.front().value, 101);
    EXPECT_EQ(kept.back().value, 2);
    EXPECT_THAT(bestNames(GameMode::Frenzy), ElementsAre("Cy"));
}

TEST_F(HighScores, AFailedWriteKeepsTheEarlierEntries) {
    scores.newHighScoreFinderGame(100, day, "Ann");
    const ReadOnly blocked = blockWrites();
    // The guard is still held while the file is read back, so the earlier text must have survived
    // the failed write.
    scores.newHighScoreFinderGame(200, day, "Bob");
    EXPECT_THAT(bestNames(GameMode::Finder), ElementsAre("Ann"));
}

}  // namespace
}  // namespace glyphspin::test
