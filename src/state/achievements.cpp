/*
 * Turns finished games into progress reports and keeps a queue of those not yet confirmed. Fixed
 * tables list the goals; the record holds a flag for each goal and a count for each ladder. A game
 * raises counts through climb and sets flags through earn, both adding to one list of reports.
 * Comparing with the service's figures only moves flags and counts upwards, and lists what the
 * service lacks.
 */
#include "state/achievements.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>

#include "state/jsonReader.h"

namespace glyphspin {

/// An achievement, and the figure that earns it.
struct AchievementGoal {
    int threshold;
    std::string_view id;
};

/// A counter and the achievements on its way, top rung first.
struct AchievementLadder {
    std::string_view counter;
    // The order matters, since climb stops at the first rung reached. The list must not be empty,
    // as front() is taken for the top rung.
    std::span<const AchievementGoal> rungs;
};

namespace {

using Goal = AchievementGoal;
using Goals = std::span<const Goal>;
using Ladder = AchievementLadder;

constexpr int complete = 100;
// Caps the counters in climb and bounds them in read, so that a written count can be read back. It
// also keeps 100 * count in progress within 100000000, which fits a 32-bit int.
constexpr int highestCount = 1000000;

// One game is matched against one goal of each of these lists: the first that it meets.
constexpr Goal finderPoints[] = {
    {35000, "grp.finder_35k"}, {30000, "grp.finder_30k"}, {25000, "grp.finder_25k"}};
// Less is better here, so the shortest time comes first: 90 seconds misses 60, meets 120 and earns
// only grp.frenzy_2min.
constexpr Goal frenzySeconds[] = {
    {60, "grp.frenzy_1min"}, {120, "grp.frenzy_2min"}, {180, "grp.frenzy_3min"}};
constexpr Goal frenzyDoubles[] = {{4, "grp.frenzy_4dbl"}, {5, "grp.frenzy_5dbl"}};
constexpr Goal challengeWords[] = {
    {8, "grp.challenge_8w"}, {7, "grp.challenge_7w"}, {6, "grp.challenge_6w"}, {5, "grp.challenge_5w"}};
constexpr Goals tiers[] = {finderPoints, frenzySeconds, frenzyDoubles, challengeWords};

constexpr Goal finderPuzzleRungs[] = {
    {100, "grp.finder_100pzl"}, {50, "grp.finder_50pzl"}, {15, "grp.finder_15pzl"}};
constexpr Goal finderNoHintRungs[] = {{40, "grp.finder_40nh"}, {20, "grp.finder_20nh"}};
constexpr Goal frenzyPuzzleRungs[] = {
    {100, "grp.frenzy_100pzl"}, {50, "grp.frenzy_50pzl"}, {15, "grp.frenzy_15pzl"}};
constexpr Goal frenzyNoHintRungs[] = {{20, "grp.frenzy_20nh"}};
constexpr Goal challengePuzzleRungs[] = {
    {100, "grp.challenge_100pzl"}, {50, "grp.challenge_50pzl"}, {15, "grp.challenge_15pzl"}};
constexpr Goal challengeAuthorRungs[] = {{30, "grp.challenge_30qvm"}, {10, "grp.challenge_10qvm"}};

constexpr Ladder finderPuzzles{"grp.finder_pzl_counter", finderPuzzleRungs};
constexpr Ladder finderNoHints{"grp.finder_nh_counter", finderNoHintRungs};
constexpr Ladder frenzyPuzzles{"grp.frenzy_pzl_counter", frenzyPuzzleRungs};
constexpr Ladder frenzyNoHints{"grp.frenzy_nh_counter", frenzyNoHintRungs};
constexpr Ladder challengePuzzles{"grp.challenge_pzl_counter", challengePuzzleRungs};
constexpr Ladder challengeAuthor{"grp.challenge_qvm_counter", challengeAuthorRungs};
constexpr Ladder ladders[] = {finderPuzzles, finderNoHints,    frenzyPuzzles,
                              frenzyNoHints, challengePuzzles, challengeAuthor};

/// The id of the first goal for which `meets(figure, threshold)` holds; empty when there is none.
template <class Comparison>
std::string_view firstMet(Goals goals, int figure, Comparison meets) {
    // The search keeps to the list's order, so with >= or <= the strictest goal must come first. A
    // game of 36000 points earns the 35000 goal and not the two below it.
    const auto met =
        std::ranges::find_if(goals, [&](const Goal& goal) { return meets(figure, goal.threshold); });
    return met == goals.end() ? std::string_view() : met->id;
}

Report progress(const Goal& rung, int count) {
    // Integer division rounds down, so 7 of 15 gives 700 / 15 = 46; min holds a count beyond the
    // threshold at 100.
    return {std::string(rung.id), std::min(complete, complete * count / rung.threshold)};
}

}  // namespace

// Enters every known id and counter name, which read, json and the lookups with at() rely on. The
// keys are views of the tables' string literals, so they outlive the record.
AchievementRecord::AchievementRecord() {
    for (const Goals goals : tiers) {
        for (const Goal& goal : goals) earned_[goal.id] = false;
    }
    for (const Ladder& ladder : ladders) {
        counters_[ladder.counter] = 0;
        for (const Goal& rung : ladder.rungs) earned_[rung.id] = false;
    }
}

std::optional<AchievementRecord> AchievementRecord::read(const JsonValue& file) {
    AchievementRecord record;
    // Only the keys entered by the constructor are looked up. The flags are texts, not JSON
    // booleans, to match what json writes.
    for (auto& [id, earned] : record.earned_) earned = file[id].text() == "true";
    for (auto& [counter, count] : record.counters_) count = file[counter].integer(0, highestCount);
    return file.valid() ? std::optional(record) : std::nullopt;
}

std::string AchievementRecord::json() const {
    nlohmann::json file;
    for (const auto& [id, earned] : earned_) file[std::string(id)] = earned ? "true" : "false";
    for (const auto& [counter, count] : counters_) file[std::string(counter)] = count;
    return jsonText(file);
}

Reports AchievementRecord::finderGameComplete(int points, int hints) {
    Reports reports;
    climb(finderPuzzles, reports);
    if (hints == 0) climb(finderNoHints, reports);
    earn(firstMet(finderPoints, points, std::greater_equal()), reports);
    return reports;
}

Reports AchievementRecord::frenzyGameComplete(int finalSeconds, int hints, int doubles) {
    Reports reports;
    earn(firstMet(frenzyDoubles, doubles, std::equal_to()), reports);
    earn(firstMet(frenzySeconds, finalSeconds, std::less_equal()), reports);
    if (hints == 0) climb(frenzyNoHints, reports);
    climb(frenzyPuzzles, reports);
    return reports;
}

Reports AchievementRecord::challengeGameComplete(int wordCount, bool authorFlag) {
    Reports reports;
    climb(challengePuzzles, reports);
    earn(firstMet(challengeWords, wordCount, std::equal_to()), reports);
    if (authorFlag) climb(challengeAuthor, reports);
    return reports;
}

void AchievementRecord::earn(std::string_view id, Reports& reports) {
    // An empty id means that firstMet found nothing. The exchange sets the flag and yields its old
    // value, so a goal earned before is not reported again.
    if (!id.empty() && !std::exchange(earned_.at(id), true)) reports.push_back({std::string(id), complete});
}

// Counts one game, then reports from the top rung down to the first one reached, which is earned.
// When finderPuzzles goes from 14 to 15, that gives 15% for the 100 rung, 30% for the 50 rung and
// 100% for the 15 rung. At 16 the last one is already earned and adds no report.
void AchievementRecord::climb(const Ladder& ladder, Reports& reports) {
    int& count = counters_.at(ladder.counter);
    count = std::min(count + 1, highestCount);
    for (const Goal& rung : ladder.rungs) {
        if (count >= rung.threshold) return earn(rung.id, reports);
        reports.push_back(progress(rung, count));
    }
}

Reports AchievementRecord::compareGCAchievementsToLocal(const Reports& service) {
    Reports reports;
    for (const auto& [id, percentage] : service) {
        // Unknown ids are skipped and not inserted: a new key would be a view of the service's
        // string, which the record may outlive.
        const auto known = earned_.find(id);
        if (known == earned_.end()) continue;
        if (known->second && percentage != complete) reports.push_back({id, complete});
        if (percentage == complete) known->second = true;
        for (const Ladder& ladder : ladders) {
            // Only the top rung can stand for the whole counter, since a lower one stays at 100%
            // however far the count goes on.
            if (ladder.rungs.front().id == id) compareCounter(ladder, percentage, reports);
        }
    }
    return reports;
}

// With a top rung of 40, a service figure of 50% stands for 20 games. A local count of 30 then
// reports 75% for that rung and 100% for the 20 rung, while a local count of 10 is raised to 20
// without a report.
void AchievementRecord::compareCounter(const Ladder& ladder, int percentage, Reports& reports) {
    int& count = counters_.at(ladder.counter);
    // The service's figure is taken only as far as a counter can be written and read back.
    const int serviceCount = std::clamp(percentage, 0, complete) * ladder.rungs.front().threshold / complete;
    if (serviceCount < count && percentage != complete) {
        for (const Goal& rung : ladder.rungs) reports.push_back(progress(rung, count));
    }
    count = std::max(count, serviceCount);
}

ReportQueue ReportQueue::read(const JsonValue& file) {
    const auto ids = file["idarray"].list([](const JsonValue& id) { return id.text(); });
    const auto percentages =
        file["pctarray"].list([](const JsonValue& share) { return share.integer(0, complete); });
    ReportQueue queue;
    // The arrays are paired by index, so differing lengths discard the whole queue.
    if (!file.valid() || ids.size() != percentages.size()) return queue;
    for (std::size_t i = 0; i < ids.size(); ++i) queue.reports_.push_back({ids[i], percentages[i]});
    return queue;
}

std::string ReportQueue::json() const {
    nlohmann::json file{{"idarray", nlohmann::json::array()}, {"pctarray", nlohmann::json::array()}};
    for (const auto& [id, percentage] : reports_) {
        file["idarray"].push_back(id);
        file["pctarray"].push_back(percentage);
    }
    return jsonText(file);
}

void ReportQueue::merge(const Reports& reports) {
    // Taken once, before the loop: a batch for an empty queue is appended without a search, so an
    // id that occurs twice in it is queued twice.
    const bool wasEmpty = empty();
    for (const Report& report : reports) {
        const auto queued = wasEmpty ? reports_.end() : std::ranges::find(reports_, report.id, &Report::id);
        if (queued == reports_.end()) {
            reports_.push_back(report);
        } else {
            *queued = report;
        }
    }
}

void ReportQueue::confirm(std::string_view id) {
    std::erase_if(reports_, [id](const Report& report) { return report.id == id; });
}

}  // namespace glyphspin
