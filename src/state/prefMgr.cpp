/*
 * Keeps the preferences as text in one map, keyed by name, and mirrors that map in a single file
 * of name=value entries. A table of rules gives each preference its default and the kind of value
 * it may take. The constructor fills the map with the defaults, then lays the file's entries over
 * them. Entries from the file and values from the setters pass through adopt, which checks them
 * against the table; a setter then rewrites the whole file.
 */
#include "state/prefMgr.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/console.h"
#include "platform/utf8.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

enum class Kind { Flag, Count, Avatar, Minutes, Player, Date, Name, Text };

// The map in PrefMgr keeps `name` as a view, so it must point to text that outlives every PrefMgr;
// the string literals used here do.
struct Rule {
    std::string_view name;
    Kind kind;
    std::string_view byDefault;
};

// A key that is passed to getPref needs a row here, because the getters look it up with at(),
// which throws for an unknown name.
constexpr std::array<Rule, 34> rules{{
    {pref::seenFTInstructs.name, Kind::Flag, "false"},
    {pref::seenFTChallengeInstructs.name, Kind::Flag, "false"},
    {pref::seenFrenzyOverlay.name, Kind::Flag, "false"},
    {pref::seenWSFOverlay.name, Kind::Flag, "false"},
    {pref::seenChallengeOverlay.name, Kind::Flag, "false"},
    {pref::seenFinderOverlay(FinderRound::R1).name, Kind::Flag, "false"},
    {pref::seenFinderOverlay(FinderRound::R2).name, Kind::Flag, "false"},
    {pref::seenFinderOverlay(FinderRound::R3).name, Kind::Flag, "false"},
    {pref::seenMPOverlay.name, Kind::Flag, "false"},
    {pref::seenMPSOverlay.name, Kind::Flag, "false"},
    {pref::firstTimeGlobal.name, Kind::Flag, "true"},
    {pref::firstPlayDate.name, Kind::Date, ""},
    {pref::numberTimesOpened.name, Kind::Count, "0"},
    {pref::hideRateGameDialogue.name, Kind::Flag, "false"},
    {pref::soundEnabled.name, Kind::Flag, "true"},
    {pref::allowZoom.name, Kind::Flag, "true"},
    {pref::playerName(PlayerId::P1).name, Kind::Name, "Player #1"},
    {pref::playerName(PlayerId::P2).name, Kind::Name, "Player #2"},
    {pref::playerName(PlayerId::P3).name, Kind::Name, "Player #3"},
    {pref::playerIcon(PlayerId::P1).name, Kind::Avatar, "1"},
    {pref::playerIcon(PlayerId::P2).name, Kind::Avatar, "2"},
    {pref::playerIcon(PlayerId::P3).name, Kind::Avatar, "3"},
    {pref::speedGameMinutes.name, Kind::Minutes, "8"},
    {pref::boardGameMinutes.name, Kind::Minutes, "8"},
    {pref::defaultSolPlayer.name, Kind::Player, "p1"},
    {pref::lastFrenzyPuzzle.name, Kind::Text, ""},
    {pref::lastWSFPuzzle.name, Kind::Text, ""},
    {pref::lastChallengePuzzle.name, Kind::Text, ""},
    {pref::lastFinderPuzzle.name, Kind::Text, ""},
    {pref::useGameCenter.name, Kind::Flag, "false"},
    // Nothing reads these four, but they belong to the file's format.
    {"isFirstPlay", Kind::Flag, "true"},
    {"showFirstTime", Kind::Flag, "true"},
    {"first2Player", Kind::Flag, "true"},
    {"first3Player", Kind::Flag, "true"},
}};

// Leaves room for the addition in incrementTimesOpened: after 1,000,000,000 the next value,
// 1,000,000,001, still fits a 32-bit int and is then refused, so the count stays where it is.
constexpr int highestCount = 1'000'000'000;
/// The texts are names of puzzle files, which are never longer; a longer one might make the file too big to
/// read.
constexpr std::size_t longestText = 255;

std::string_view flagText(bool value) {
    return value ? "true" : "false";
}

// Goes by the prefix alone, so a new preference whose name begins with "seen" joins the first-time
// help and must be a flag.
bool isSeenFlag(std::string_view name) {
    return name.starts_with("seen");
}

bool isPossible(Kind kind, std::string_view text) {
    const std::optional<int> number = stripZeroesReturnNum(text);
    switch (kind) {
        case Kind::Flag: return text == flagText(true) || text == flagText(false);
        case Kind::Count: return number && *number <= highestCount;
        case Kind::Avatar: return number && *number >= 1 && *number <= avatarCount;
        // An empty optional equals no number, so text that is not a number fails here without a
        // check of its own.
        case Kind::Minutes: return number == 5 || number == 8 || number == 10;
        case Kind::Player: return fromText<PlayerId>(text).has_value();
        case Kind::Date: return shortStringToDate(text).has_value();
        case Kind::Name: return !returnTrueIfJustSpaces(text);
        case Kind::Text: return text.size() <= longestText;
    }
    return false;
}

}  // namespace

PrefMgr::PrefMgr(Folder documents, std::string_view version)
    : documents_(std::move(documents)), fileName_(fmt::format("gly_pref_{}.txt", version)) {
    for (const Rule& rule : rules) values_[rule.name] = rule.byDefault;
    if (restore()) return;
    console(std::string(33, '*') + " PREFS -- DOING initFirstTime");
    write();
}

bool PrefMgr::getPref(pref::Flag key) const {
    return values_.at(key.name) == flagText(true);
}

int PrefMgr::getPref(pref::Number key) const {
    return stripZeroesReturnNum(values_.at(key.name)).value_or(0);
}

std::string PrefMgr::getPref(pref::Text key) const {
    return values_.at(key.name);
}

PlayerId PrefMgr::getPref(PrefKey<PlayerId> key) const {
    return fromText<PlayerId>(values_.at(key.name)).value_or(PlayerId::P1);
}

std::optional<ShortDate> PrefMgr::getPref(PrefKey<std::optional<ShortDate>> key) const {
    return shortStringToDate(values_.at(key.name));
}

bool PrefMgr::setPref(pref::Flag key, bool value) {
    // The master switch is changed in the map alone, since the write in store saves both flags at
    // once. Setting a seen flag back to false leaves the switch as it is.
    if (value && isSeenFlag(key.name)) values_[pref::firstTimeGlobal.name] = flagText(false);
    return store(key.name, flagText(value));
}

bool PrefMgr::setPref(pref::Number key, int value) {
    return store(key.name, std::to_string(value));
}

bool PrefMgr::setPref(pref::Text key, std::string_view value) {
    return store(key.name, value);
}

bool PrefMgr::setPref(PrefKey<PlayerId> key, PlayerId value) {
    return store(key.name, textOf(value));
}

bool PrefMgr::setPref(PrefKey<std::optional<ShortDate>> key, ShortDate value) {
    return store(key.name, textOf(value));
}

void PrefMgr::incrementTimesOpened() {
    setPref(pref::numberTimesOpened, returnTimesOpened() + 1);
}

// The flags run opposite ways: showHelp true makes the seen flags "false" and the switch "true".
// The loop changes the map only, and the closing setPref writes everything in one go.
void PrefMgr::changeFirstInstructGlobal(bool showHelp) {
    for (auto& [name, text] : values_) {
        if (isSeenFlag(name)) text = flagText(!showHelp);
    }
    setPref(pref::firstTimeGlobal, showHelp);
}

void PrefMgr::printPrefs() const {
    const std::string dashes(50, '-');
    console(dashes);
    int number = 0;
    for (const auto& [name, text] : values_) console(fmt::format("PREF #{} : {} = {}", ++number, name, text));
    console(dashes);
}

bool PrefMgr::restore() {
    bool foundAny = false;
    for (const std::string& entry : split(documents_.read(fileName_).text.value_or(""), '|')) {
        // Cuts at the first equals sign, so a value may contain more of them: "playerName_p1=a=b"
        // gives the value "a=b". Of two valid entries with the same name, the later wins.
        const std::size_t equals = entry.find('=');
        if (equals != std::string::npos) foundAny |= adopt(entry.substr(0, equals), entry.substr(equals + 1));
    }
    return foundAny;
}

bool PrefMgr::adopt(std::string_view name, std::string_view text) {
    const auto rule = std::ranges::find(rules, name, &Rule::name);
    if (rule == rules.end()) return false;
    // "|" parts the entries of the file. A name is judged as it is kept, after the cut.
    const std::string safe = replaceAll(text, '|', '/');
    std::string value = rule->kind == Kind::Name ? utf8::firstCharacters(safe, maxNameLength) : safe;
    if (!isPossible(rule->kind, value)) return false;
    // The key comes from the rule and not from `name`, which may view a temporary string made in
    // restore.
    values_[rule->name] = std::move(value);
    return true;
}

// A refused value skips the write. After a failed write the map still holds the new value, and the
// next write that succeeds saves it.
bool PrefMgr::store(std::string_view name, std::string_view text) {
    return adopt(name, text) && write();
}

bool PrefMgr::write() const {
    std::vector<std::string> entries;
    entries.reserve(values_.size());
    for (const auto& [name, text] : values_) entries.push_back(fmt::format("{}={}", name, text));
    return documents_.replace(fileName_, join(entries, "|"));
}

}  // namespace glyphspin
