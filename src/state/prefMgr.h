#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "state/dates.h"
#include "state/gameTypes.h"

namespace glyphspin {

/// The name of a preference, together with the type of its value.
template <class T>
struct PrefKey {
    std::string_view name;
};

namespace pref {

using Flag = PrefKey<bool>;
using Number = PrefKey<int>;
using Text = PrefKey<std::string>;

inline constexpr Flag seenFTInstructs{"seenFTInstructs"};
inline constexpr Flag seenFTChallengeInstructs{"seenFTChallengeInstructs"};
inline constexpr Flag seenFrenzyOverlay{"seenFrenzyOverlay"};
inline constexpr Flag seenWSFOverlay{"seenWSFOverlay"};
inline constexpr Flag seenChallengeOverlay{"seenChallengeOverlay"};
inline constexpr Flag seenMPOverlay{"seenMPOverlay"};
inline constexpr Flag seenMPSOverlay{"seenMPSOverlay"};
/// The switch that shows all first-time help. Seeing any of it turns the switch off.
inline constexpr Flag firstTimeGlobal{"firstTimeGlobal"};

inline constexpr PrefKey<std::optional<ShortDate>> firstPlayDate{"firstPlayDate"};
inline constexpr Number numberTimesOpened{"numberTimesOpened"};
inline constexpr Flag hideRateGameDialogue{"hideRateGameDialogue"};
inline constexpr Flag soundEnabled{"soundEnabled"};
inline constexpr Flag allowZoom{"allowZoom"};
inline constexpr Flag useGameCenter{"useGameCenter"};

/// 5, 8 or 10.
inline constexpr Number speedGameMinutes{"speedGameMinutes"};
inline constexpr Number boardGameMinutes{"boardGameMinutes"};
/// Who plays the one-player modes.
inline constexpr PrefKey<PlayerId> defaultSolPlayer{"defaultSolPlayer"};

inline constexpr Text lastFrenzyPuzzle{"lastFrenzyPuzzle"};
inline constexpr Text lastWSFPuzzle{"lastWSFPuzzle"};
inline constexpr Text lastChallengePuzzle{"lastChallengePuzzle"};
inline constexpr Text lastFinderPuzzle{"lastFinderPuzzle"};

constexpr Flag seenFinderOverlay(FinderRound round) {
    return {PerRound<const char*>{"seenFinderOverlay1", "seenFinderOverlay2", "seenFinderOverlay3"}[round]};
}

/// Never empty, and at most `maxNameLength` characters.
constexpr Text playerName(PlayerId player) {
    return {PerPlayer<const char*>{"playerName_p1", "playerName_p2", "playerName_p3"}[player]};
}

/// 1 to `avatarCount`.
constexpr Number playerIcon(PlayerId player) {
    return {PerPlayer<const char*>{"playerIcon_p1", "playerIcon_p2", "playerIcon_p3"}[player]};
}

}  // namespace pref

/// The player's settings and the one-time flags. Every change is written at once.
class PrefMgr {
public:
    /// A preference that the file lacks, or gives an impossible value, starts at its default.
    PrefMgr(Folder documents, std::string_view version);

    bool getPref(pref::Flag key) const;
    int getPref(pref::Number key) const;
    std::string getPref(pref::Text key) const;
    PlayerId getPref(PrefKey<PlayerId> key) const;
    std::optional<ShortDate> getPref(PrefKey<std::optional<ShortDate>> key) const;

    /// False when the value is impossible, which changes nothing, or when the file cannot be written.
    bool setPref(pref::Flag key, bool value);
    bool setPref(pref::Number key, int value);
    bool setPref(pref::Text key, std::string_view value);
    bool setPref(PrefKey<PlayerId> key, PlayerId value);
    bool setPref(PrefKey<std::optional<ShortDate>> key, ShortDate value);

    void incrementTimesOpened();
    int returnTimesOpened() const { return getPref(pref::numberTimesOpened); }

    /// Shows every first-time scene and overlay again, or suppresses them all.
    void changeFirstInstructGlobal(bool showHelp);

    void printPrefs() const;

    /// Whether the file of this name among the documents is this store's.
    bool ownsFile(std::string_view name) const { return name == fileName_; }

private:
    bool restore();
    bool adopt(std::string_view name, std::string_view text);
    bool store(std::string_view name, std::string_view text);
    bool write() const;

    Folder documents_;
    std::string fileName_;
    std::map<std::string_view, std::string> values_;
};

}  // namespace glyphspin
