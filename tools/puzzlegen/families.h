#pragma once

#include <array>
#include <string_view>

namespace glyphspin::puzzlegen {

struct Workshop;

/// The puzzle files that one generator writes.
struct Family {
    std::string_view name;
    void (*make)(const Workshop&);
};

void makeCollectionList(const Workshop& workshop);
void makeCards(const Workshop& workshop);
void makeFinderPuzzles(const Workshop& workshop);
void makeChallenges(const Workshop& workshop);
void makeFrenzy(const Workshop& workshop);
void makeSkelbyFrenzy(const Workshop& workshop);

/// In the order in which they are made.
inline constexpr std::array families{
    Family{"list", makeCollectionList},  Family{"cards", makeCards},   Family{"finder", makeFinderPuzzles},
    Family{"challenge", makeChallenges}, Family{"frenzy", makeFrenzy}, Family{"wsf", makeSkelbyFrenzy},
};

}  // namespace glyphspin::puzzlegen
