#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphspin {

class JsonValue;
struct AchievementLadder;

/// How far the player has come towards one achievement.
struct Report {
    std::string id;
    int percentage = 0;

    friend bool operator==(const Report&, const Report&) = default;
};

using Reports = std::vector<Report>;

/// Which achievements one player has earned, and the counters that lead to them. Every change answers the
/// reports that it calls for, in the order in which they are to be sent.
class AchievementRecord {
public:
    AchievementRecord();

    /// None unless the file holds a whole record.
    static std::optional<AchievementRecord> read(const JsonValue& file);
    std::string json() const;

    Reports finderGameComplete(int points, int hints);
    Reports frenzyGameComplete(int finalSeconds, int hints, int doubles);
    Reports challengeGameComplete(int wordCount, bool authorFlag);

    /// Takes over what the service is ahead in, and reports what it is behind in.
    Reports compareGCAchievementsToLocal(const Reports& service);

private:
    void earn(std::string_view id, Reports& reports);
    void climb(const AchievementLadder& ladder, Reports& reports);
    void compareCounter(const AchievementLadder& ladder, int percentage, Reports& reports);

    std::map<std::string_view, bool> earned_;
    std::map<std::string_view, int> counters_;
};

/// The reports that the service has not confirmed yet, in the order of sending.
class ReportQueue {
public:
    /// A damaged file gives an empty queue.
    static ReportQueue read(const JsonValue& file);
    std::string json() const;

    const Reports& reports() const { return reports_; }
    bool empty() const { return reports_.empty(); }

    /// An id that is already queued keeps its place and takes the new percentage.
    void merge(const Reports& reports);
    void confirm(std::string_view id);

private:
    Reports reports_;
};

}  // namespace glyphspin
