/*
 * Holds a finder puzzle of three rounds as XML, with the squares of its words, so that tests can
 * trace answers and near misses without working out coordinates. Squares are given as row and
 * column from 1, whereas the file numbers them along the rows: in the six-wide first round, 35 is
 * {6, 5}.
 */
#pragma once

#include <string_view>

#include "state/grid.h"

namespace glyphspin::test::sample {

/// Round 1 has a second T that ends PLANET short of the edge. Round 2 has its words in columns, the second
/// of which is no answer. Round 3 has a second N that cuts a corner.
inline constexpr std::string_view finderXml = R"(<puzzle>
  <r1_Width v="6"/><r1_Height v="6"/><r1_Grid v="PLANET,XXXXTU,LADDER,XXXXXN,KETCHI,XXXXUP"/>
  <r1_answer a="PLANET" d="LR" p="1,2,3,4,5,6" c="Mars, for one"/>
  <r1_answer a="LADDER" d="LR" p="13,14,15,16,17,18" c="It has rungs"/>
  <r1_answer a="TURNIP" d="TB" p="6,12,18,24,30,36" c="Root vegetable"/>
  <r1_answer a="KETCHUP" d="LR" p="25,26,27,28,29,35,36" c="Red sauce"/>
  <r2_Width v="5"/><r2_Height v="8"/><r2_Grid v="CENXT,OLAXE,LEPXA,APEXS,NHCXP,DAUXO,ENAXO,RTSXN"/>
  <r2_Clue v="In the kitchen"/>
  <r2_answer a="COLANDER" d="TB" p="1,6,11,16,21,26,31,36"/>
  <r2_answer a="TEASPOON" d="TB" p="5,10,15,20,25,30,35,40"/>
  <r2_answer a="SAUCEPAN" d="BT" p="38,33,28,23,18,13,8,3"/>
  <r3_Width v="4"/><r3_Height v="4"/><r3_Grid v="PAIN,XXNT,XXXB,HSUR"/>
  <r3_Clue v="Artist's tool"/>
  <r3_answer a="PAINTBRUSH" d="4C" p="1,2,3,4,8,12,16,15,14,13"/>
  <glyfinder/>
</puzzle>)";

// The first square is `from` itself, at offset 0, so `count` is the length of the word.
inline Squares straight(Square from, Direction direction, int count) {
    Squares squares;
    for (int i = 0; i < count; ++i) squares.push_back(step(from, direction, i));
    return squares;
}

inline Squares backwards(const Squares& squares) {
    return {squares.rbegin(), squares.rend()};
}

inline const Squares planet = straight({1, 1}, Direction::Right, 6);
inline const Squares planetShortOfEdge{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 5}};
inline const Squares ladder = straight({3, 1}, Direction::Right, 6);
inline const Squares turnip = straight({1, 6}, Direction::Down, 6);
inline const Squares ketchup{{5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {6, 5}, {6, 6}};

inline const Squares colander = straight({1, 1}, Direction::Down, 8);
// Reads ELEPHANT down the second column, a word that the file does not list as an answer.
inline const Squares elephant = straight({1, 2}, Direction::Down, 8);
// Starts in row 8, at the foot of the third column, as the word reads upwards.
inline const Squares saucepan = straight({8, 3}, Direction::Up, 8);
inline const Squares teaspoon = straight({1, 5}, Direction::Down, 8);

inline const Squares paintbrush{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4},
                                {3, 4}, {4, 4}, {4, 3}, {4, 2}, {4, 1}};
// Takes the N in {2, 3} where the answer takes the one in {1, 4}; the other nine squares are the
// same.
inline const Squares paintbrushCuttingCorner{{1, 1}, {1, 2}, {1, 3}, {2, 3}, {2, 4},
                                             {3, 4}, {4, 4}, {4, 3}, {4, 2}, {4, 1}};

}  // namespace glyphspin::test::sample
