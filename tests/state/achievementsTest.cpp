/*
 * Checks the sums behind the achievements without a manager or a service. A ladder turns one
 * counter into percentages of several goals, whereas a tier is earned outright by the figures of a
 * single game. Finishing a game changes the record and returns the reports it gives rise to, so
 * the tests build a record up by calls and compare what the last one returns. The remaining tests
 * match a record against the service's list and write and read back both the record and the queue.
 */
#include <gmock/gmock.h>

#include <limits>

#include "state/achievements.h"
#include "state/jsonReader.h"

namespace glyphspin::test {
namespace {

using testing::IsEmpty;

/// Those at 100, without their common beginning.
std::vector<std::string> earnedIn(const Reports& reports) {
    std::vector<std::string> ids;
    for (const auto& [id, percentage] : reports) {
        // Cuts off the four characters of "grp.", so grp.finder_30k becomes finder_30k. An id
        // shorter than that would throw.
        if (percentage == 100) ids.push_back(id.substr(4));
    }
    return ids;
}

// With no points and one hint, a game moves only the ladder of games played, not the points tiers
// or the no-hint ladder.
AchievementRecord afterFinderGames(int games) {
    AchievementRecord record;
    while (games-- > 0) record.finderGameComplete(0, 1);
    return record;
}

TEST(AchievementsTest, ALadderReportsEveryRungAboveTheOneReached) {
    // Percentages are cut, not rounded: 10 of 15 is 66. A rung is reported for the last time at
    // 100, so game 16 reports two rungs and game 101 none.
    const std::pair<int, Reports> cases[] = {
        {10, {{"grp.finder_100pzl", 10}, {"grp.finder_50pzl", 20}, {"grp.finder_15pzl", 66}}},
        {15, {{"grp.finder_100pzl", 15}, {"grp.finder_50pzl", 30}, {"grp.finder_15pzl", 100}}},
        {16, {{"grp.finder_100pzl", 16}, {"grp.finder_50pzl", 32}}},
        {100, {{"grp.finder_100pzl", 100}}},
        {101, {}},
    };
    // Plays one game fewer beforehand, so the reports compared are those of the game the table
    // names.
    for (const auto& [game, reports] : cases)
        EXPECT_EQ(afterFinderGames(game - 1).finderGameComplete(0, 1), reports);
}

TEST(AchievementsTest, AGameEarnsOneTierAndEachOnlyOnce) {
    using Record = AchievementRecord;
    // Each row has a fresh record. 34,999 points earn 30k without 25k as well, and 60 seconds
    // still count as one minute while 61 earn two. Doubles and words must match exactly: six
    // doubles or nine words earn no such tier.
    const std::pair<Reports, std::vector<std::string>> cases[] = {
        {Record().finderGameComplete(24999, 1), {}},
        {Record().finderGameComplete(34999, 1), {"finder_30k"}},
        {Record().finderGameComplete(35000, 1), {"finder_35k"}},
        {Record().frenzyGameComplete(60, 1, 4), {"frenzy_4dbl", "frenzy_1min"}},
        {Record().frenzyGameComplete(61, 1, 5), {"frenzy_5dbl", "frenzy_2min"}},
        {Record().frenzyGameComplete(180, 1, 6), {"frenzy_3min"}},
        {Record().frenzyGameComplete(181, 1, 0), {}},
        {Record().challengeGameComplete(4, false), {}},
        {Record().challengeGameComplete(5, false), {"challenge_5w"}},
        {Record().challengeGameComplete(9, false), {}},
    };
    for (const auto& [reports, earned] : cases) EXPECT_EQ(earnedIn(reports), earned);

    Record record;
    // Called only to put the tier in the record, so that the same time can be seen to earn nothing
    // again.
    record.frenzyGameComplete(45, 1, 0);
    EXPECT_THAT(earnedIn(record.frenzyGameComplete(45, 1, 0)), IsEmpty());
}

TEST(AchievementsTest, TheNoHintAndAuthorLaddersMoveOnlyWhenDeserved) {
    using Record = AchievementRecord;
    // front() and back() pick out the ladder in question. One game is 5 per cent of 20, 10 of 10
    // and 6 of 15.
    EXPECT_EQ(Record().finderGameComplete(0, 0).back(), (Report{"grp.finder_20nh", 5}));
    EXPECT_EQ(Record().frenzyGameComplete(999, 0, 0).front(), (Report{"grp.frenzy_20nh", 5}));
    EXPECT_EQ(Record().frenzyGameComplete(999, 1, 0).front(), (Report{"grp.frenzy_100pzl", 1}));
    EXPECT_EQ(Record().challengeGameComplete(9, true).back(), (Report{"grp.challenge_10qvm", 10}));
    EXPECT_EQ(Record().challengeGameComplete(9, false).back(), (Report{"grp.challenge_15pzl", 6}));
}

TEST(AchievementsTest, TheComparisonKeepsWhicheverSideIsAhead) {
    AchievementRecord record = afterFinderGames(35);
    // The record's 35 games are ahead of 30, so the listed rung and the two smaller ones are
    // reported, and the unknown id is passed over. In the next call only the 15 rung is listed and
    // only that one is reported.
    EXPECT_EQ(record.compareGCAchievementsToLocal({{"grp.finder_100pzl", 30}, {"grp.unknown", 100}}),
              (Reports{{"grp.finder_100pzl", 35}, {"grp.finder_50pzl", 70}, {"grp.finder_15pzl", 100}}));
    EXPECT_EQ(record.compareGCAchievementsToLocal({{"grp.finder_15pzl", 80}}),
              (Reports{{"grp.finder_15pzl", 100}}));
    // Here the service is ahead, so nothing is reported and the counters rise instead: 90 per cent
    // of 30 is 27 and 50 per cent of 40 is 20.
    EXPECT_THAT(record.compareGCAchievementsToLocal({{"grp.finder_100pzl", 40},
                                                     {"grp.challenge_30qvm", 90},
                                                     {"grp.finder_40nh", 50},
                                                     {"grp.frenzy_1min", 100}}),
                IsEmpty());

    const JsonValue file = JsonValue::parse(record.json());
    EXPECT_EQ(file["grp.finder_pzl_counter"].integer(0, 100), 40);
    EXPECT_EQ(file["grp.challenge_qvm_counter"].integer(0, 100), 27);
    EXPECT_EQ(file["grp.finder_nh_counter"].integer(0, 100), 20);
    EXPECT_EQ(file["grp.frenzy_1min"].text(), "true");
    EXPECT_EQ(file["grp.frenzy_2min"].text(), "false");
}

TEST(AchievementsTest, WhateverTheServiceSaysTheRecordAndTheQueueReadBackAsWritten) {
    AchievementRecord record = afterFinderGames(3);
    ReportQueue queue;
    // These percentages lie outside 0 to 100. Passed on as they are, they could spoil the files,
    // since a queue that holds 101 is refused on reading.
    queue.merge(record.compareGCAchievementsToLocal({{"grp.finder_100pzl", std::numeric_limits<int>::max()},
                                                     {"grp.frenzy_100pzl", 2'000'000},
                                                     {"grp.challenge_30qvm", -50},
                                                     {"grp.finder_40nh", 101}}));
    const std::optional<AchievementRecord> back = AchievementRecord::read(JsonValue::parse(record.json()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->json(), record.json());
    EXPECT_EQ(ReportQueue::read(JsonValue::parse(queue.json())).reports(), queue.reports());
}

TEST(AchievementsTest, TheQueueMergesInPlaceAndDamagedFilesAreNotAdopted) {
    auto queue = ReportQueue::read(JsonValue::parse(R"({"idarray": ["A", "B"], "pctarray": [20, 40]})"));
    // B keeps its place and takes the new figure, while C joins at the end.
    queue.merge({{"B", 60}, {"C", 100}});
    EXPECT_EQ(queue.reports(), (Reports{{"A", 20}, {"B", 60}, {"C", 100}}));

    // Lists of unequal length and a percentage above 100 count as damage. The queue then reads as
    // empty and the record as none, so a caller can tell a missing record from a new one.
    for (const char* damaged : {"", "[]", R"({"idarray": ["A", "B"], "pctarray": [20]})",
                                R"({"idarray": ["A"], "pctarray": [101]})"}) {
        EXPECT_TRUE(ReportQueue::read(JsonValue::parse(damaged)).empty()) << damaged;
        EXPECT_FALSE(AchievementRecord::read(JsonValue::parse(damaged))) << damaged;
    }
}

}  // namespace
}  // namespace glyphspin::test
