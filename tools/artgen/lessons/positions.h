#pragma once

#include <vector>

#include "board/letterGrid.h"
#include "state/gameRecords.h"

/// The positions that the game is taught on. None is that of a shipped puzzle, and the tests play them
/// through by the game's own rules.
namespace glyphspin::artgen::positions {

// A whole game on the big board.
inline constexpr CardOrder deal{29, 12, 22, 11, 4, 19, 23, 26, 5, 15, 17, 8, 32, 2, 25, 14};
inline const PlacedWord porter{"PORTER", {{8, 1}, {9, 2}, {8, 3}, {7, 3}, {6, 3}, {6, 4}}};
/// Meets the word before at a corner only.
inline const PlacedWord dream{"DREAM", {{8, 8}, {8, 7}, {8, 6}, {7, 6}, {7, 5}}};
/// Ends on a chip of the word before.
inline const PlacedWord period{"PERIOD", {{8, 11}, {8, 10}, {7, 11}, {6, 10}, {7, 9}, {8, 8}}};
inline const PlacedWord champion{"CHAMPION",
                                 {{5, 10}, {5, 11}, {4, 12}, {4, 13}, {5, 14}, {6, 15}, {5, 16}, {6, 16}}};
inline const PlacedWord recall{"RECALL", {{1, 5}, {2, 5}, {3, 4}, {4, 4}, {3, 5}, {2, 6}}};
/// Crosses the first chain with its last step.
inline const PlacedWord filter{"FILTER", {{5, 5}, {6, 5}, {6, 6}, {7, 7}, {7, 8}, {8, 9}}};
inline const PlacedWord biggest{"BIGGEST", {{9, 8}, {10, 7}, {10, 8}, {9, 9}, {10, 9}, {10, 10}, {11, 11}}};
inline const PlacedWord silence{"SILENCE", {{11, 7}, {12, 7}, {13, 8}, {14, 7}, {15, 6}, {16, 5}, {15, 5}}};
inline const std::vector<PlacedWord> across{porter, dream, period, champion};
inline const std::vector<PlacedWord> down{recall, filter, biggest, silence};

// The first-time animation.
inline const LetterGrid firstBoard{{6, 5},
                                   "TSPOLD"
                                   "IENAMY"
                                   "CORKET"
                                   "JALINS"
                                   "BOUREG"};
inline const PlacedWord spark{"SPARK", {{1, 2}, {1, 3}, {2, 4}, {3, 3}, {3, 4}}};
inline const PlacedWord journey{"JOURNEY", {{4, 1}, {5, 2}, {5, 3}, {5, 4}, {4, 5}, {3, 5}, {2, 6}}};

// The three rounds of Finder.
inline const LetterGrid finderRound1{{6, 6},
                                     "SATOLR"
                                     "HEDCAE"
                                     "KOYTLN"
                                     "LIHOMS"
                                     "ARESUD"
                                     "TWBNEY"};
inline const PlacedWord keyhole{"KEYHOLE", {{3, 1}, {2, 2}, {3, 3}, {4, 3}, {4, 4}, {3, 5}, {2, 6}}};
inline const LetterGrid finderRound2{{5, 8},
                                     "TDOLE"
                                     "RIAPM"
                                     "EUYOT"
                                     "LNEDS"
                                     "OTRWA"
                                     "NEILG"
                                     "SCAOE"
                                     "DRUMT"};
inline const PlacedWord daydream{"DAYDREAM",
                                 {{1, 2}, {2, 3}, {3, 3}, {4, 4}, {5, 3}, {6, 2}, {7, 3}, {8, 4}}};
inline const LetterGrid finderRound3{{4, 4},
                                     "CEAL"
                                     "NHKT"
                                     "ISAB"
                                     "DRMO"};
inline const PlacedWord chalkboard{
    "CHALKBOARD", {{1, 1}, {2, 2}, {1, 3}, {1, 4}, {2, 3}, {3, 4}, {4, 4}, {3, 3}, {4, 2}, {4, 1}}};

// Frenzy.
inline const LetterGrid frenzyBoard{{6, 6},
                                    "BRICOW"
                                    "ESTDNA"
                                    "MOHGEL"
                                    "PLAURT"
                                    "IYNESO"
                                    "CKDTAF"};
inline const PlacedWord bridge{"BRIDGE", {{1, 1}, {1, 2}, {1, 3}, {2, 4}, {3, 4}, {3, 5}}};
inline const PlacedWord stop{"STOP", {{2, 2}, {2, 3}, {3, 2}, {4, 1}}};
inline const PlacedWord trusted{"TRUSTED", {{4, 6}, {4, 5}, {4, 4}, {5, 5}, {6, 4}, {5, 4}, {6, 3}}};
inline const PlacedWord plane{"PLANE", {{4, 1}, {4, 2}, {4, 3}, {5, 3}, {5, 4}}};
inline const PlacedWord sofa{"SOFA", {{5, 5}, {5, 6}, {6, 6}, {6, 5}}};
inline const PlacedWord cow{"COW", {{1, 4}, {1, 5}, {1, 6}}};

// Word Skelby Frenzy.
inline const LetterGrid wsfBoard{{6, 6},
                                 "COWLIF"
                                 "HAPENO"
                                 "IRSBUX"
                                 "PEDTMA"
                                 "WOLFLK"
                                 "RINDYE"};
inline const PlacedWord castle{"CASTLE", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}};
inline const PlacedWord wolf{"WOLF", {{5, 1}, {5, 2}, {5, 3}, {5, 4}}};
inline const PlacedWord rind{"RIND", {{6, 1}, {6, 2}, {6, 3}, {6, 4}}};
inline const PlacedWord fox{"FOX", {{1, 6}, {2, 6}, {3, 6}}};

/// The word as it is traced from its last letter.
inline PlacedWord backwards(const PlacedWord& placed) {
    return {{placed.word.rbegin(), placed.word.rend()}, {placed.squares.rbegin(), placed.squares.rend()}};
}

}  // namespace glyphspin::artgen::positions
