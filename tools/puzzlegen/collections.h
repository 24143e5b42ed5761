#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/dates.h"

namespace glyphspin::puzzlegen {

/// A run of puzzles, one for each day from `first` on. Puzzles are indexed from 0.
struct Collection {
    std::string_view name;
    std::string_view prefix;
    ShortDate first;
    int count;

    /// Six digits: year, month, day.
    std::string dateOf(int index) const;
    std::string fileOf(int index) const;
};

// Changing a range restarts every player's progress in that collection. Collections that share a prefix
// begin a year apart, which leaves them room to grow.
inline constexpr ShortDate year2012{2012, 1, 1};
inline constexpr ShortDate year2013{2013, 1, 1};

inline constexpr Collection finderMini{"finder_mini", "glyfmini", {2013, 1, 6}, 10};
inline constexpr Collection finderEssential{"finder_essential", "glyfinder", year2012, 40};
inline constexpr Collection finderCollection1{"finder_collection1", "glyfinder", year2013, 40};
inline constexpr Collection finderMovies1{"finder_movies1", "glyfmovie", year2012, 20};
inline constexpr Collection frenzyEssential{"frenzy_essential", "glyfrenzy", year2012, 60};
inline constexpr Collection frenzyCollection1{"frenzy_collection1", "glyfrenzy", year2013, 200};
inline constexpr Collection frenzyMagic1{"frenzy_magic1", "glymfrenzy", year2012, 30};
inline constexpr Collection wsfEssential{"wsf_essential", "wsfrenzysix", year2012, 60};
inline constexpr Collection challengeEssential{"challenge_essential", "glychallenge", year2012, 40};
inline constexpr Collection challengeCollection1{"challenge_collection1", "glychallenge", year2013, 40};

inline constexpr std::array collections{
    finderMini,        finderEssential, finderCollection1, finderMovies1,      frenzyEssential,
    frenzyCollection1, frenzyMagic1,    wsfEssential,      challengeEssential, challengeCollection1};

/// The card faces, from which the Challenge puzzles are dealt.
inline constexpr std::string_view cardFileName = "glyphspin_boards.xml";

}  // namespace glyphspin::puzzlegen
