/*
 * Supplies one playable saved game of each kind, with figures that agree with each other, and a
 * helper that stores them all. Tests compare what they read back with these constants and copy
 * them to make variants, so a changed value here also changes expected files and descriptions.
 */
#pragma once

#include "state/saveGameMgr.h"
#include "storeFixture.h"

namespace glyphspin::test {

// The owned squares repeat those of Ann's CAT. Bob's clock is at 0 to give an expired time, and
// Zoë's name has a letter outside ASCII.
inline const MPGameSave boardGameSave{.cardarray = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 32},
                                      .currplayer = PlayerId::P3,
                                      .players = {{{{PlayerId::P1, "Ann", {{{"CAT", rowOf(16, 3)}}, 3}, 65},
                                                    {PlayerId::P2, "Bob", {}, 0},
                                                    {PlayerId::P3, "Zoë", {}, 300}}}},
                                      .ownerarray = {{{{rowOf(16, 3)}, {}, {}}}}};

inline const ChallengeGameSave challengeSave{
    {"puzzles/glychallenge130101.xml", Directory::Resource},
    {PlayerId::P1, "Ann", {{{"LETTERS", rowOf(9, 7), 1800, ChallengeStage::LeftRight}}, true, 1800}}};

// The points add up: 3000 + 2000 + 1500 = 6500. The player is P2, so the game doesn't belong to
// the default solo player.
inline const FinderGameSave finderSave{.puzzle = {"glyfinder130101.xml", Directory::Documents},
                                       .playerarray = {PlayerId::P2,
                                                       "Bob",
                                                       {{{4, "PLANET", 3000, 5, FinderRound::R1, rowOf(1, 6)},
                                                         {1, "STONE", 2000, 4, FinderRound::R2, rowOf(8, 5)},
                                                         {2, "RIVER", 1500, 3, FinderRound::R2, rowOf(7, 5)}},
                                                        6500,
                                                        1}},
                                       .roundnum = FinderRound::R2,
                                       .timer = {75, 3, 0.5}};

// POT runs back over the squares of TOP, and the pair goes with the one double word. The clock's
// 3725 seconds are 1:02:05.
inline const FrenzyGameSave frenzySave{
    {"puzzles/glyfrenzy130101.xml", Directory::Resource},
    {PlayerId::P1,
     "Ann",
     {.words = {{"TOP", rowOf(1, 3)}, {"POT", {{1, 3}, {1, 2}, {1, 1}}}}, .doubleWords = 1, .hints = 2},
     3725}};

/// Fills one slot of every kind.
inline void saveOneOfEach(SaveGameMgr& store) {
    // The board game has three players with clocks, so it goes into the three-player timed slot.
    store.saveMPGame(GameMode::Mps3, boardGameSave);
    store.saveChallengeGame(GameSubtype::Essential, challengeSave);
    store.saveFinderGame(GameSubtype::Essential, finderSave);
    store.saveFrenzyGame(GameMode::Frenzy, GameSubtype::Essential, frenzySave);
    store.saveFrenzyGame(GameMode::Wsf, GameSubtype::Essential, frenzySave);
}

}  // namespace glyphspin::test
